// Music cultivation, played as a player plays it: study and advance the musician, buy talent
// points, drag skills into a new order, open the zither and upgrade instruments and zither parts;
// the sandbox answers with its sample musician.
#include <gtest/gtest.h>

#include <algorithm>

#include "common/GameBuyCommonLayer.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "game/generals/GeneralsTestSupport.h"
#include "general/music/GameContentDialog.h"
#include "general/music/GameMusicTheoryLayer.h"
#include "general/music/GameMusicUpdateDialog.h"
#include "general/music/GameTaiGuUpdateDialog.h"
#include "general/music/MusiciansSkillSprite.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIOption.h"
#include "ui/UIProgressBar.h"

namespace game::test {
namespace {

// The player's way in: the activity strip of the main screen, then "乐理".
void openMusic(GameTest& t) {
    openFromActivityStrip(t, "乐理");
}

// The music window when it is on top, so that the player can tap what it shows; null under the
// message box of a refused reply, which the player answers first.
GameMusicTheoryLayer* musicOnTop(GameTest& t) {
    // The expectation records a failure but does not stop the caller, and the cast gives null when
    // another layer is on top, so callers check the result before using it.
    EXPECT_FALSE(t.findAll<GameMusicTheoryLayer>().empty()) << "the music window did not open";
    return dynamic_cast<GameMusicTheoryLayer*>(GameLayerManager::getTopLayer());
}

const TourRow musicRow{{"music", openMusic, nullptr, enterMainScreen}};
const TourRow zitherRow{{"music-zither",
                         [](GameTest& t) {
                             openMusic(t);
                             // The zither is a second view of the music window, which therefore
                             // has to be open before the request goes out.
                             GameMusicTheoryLayer::requestTaiGuYiQinInfo();
                             t.advance(0.5);
                         },
                         nullptr, enterMainScreen}};
const TourRow instrumentRow{
    {"music-instrument",
     [](GameTest& t) {
         openMusic(t);
         GameMusicTheoryLayer* music = musicOnTop(t);
         if (!music) return;
         // An empty DTO stands in when the musician has no instruments, so the dialog still opens
         // and instruments[0] is not read from an empty list.
         InstrumentDto none;
         const auto& instruments = music->musician().instruments;
         GameLayerManager::addLayer(
             GameMusicUpdateDialog::create("", instruments.empty() ? none : instruments[0]), false);
         t.advance(0.5);
     },
     [](GameTest& t) {
         // Two layers lie over the main screen, the upgrade dialog and the music window beneath
         // it, so the top one is removed twice.
         GameLayerManager::removeToplayer(false);
         GameLayerManager::removeToplayer(false);
     },
     enterMainScreen}};

const TourRow zitherPartRow{{"music-zither-part",
                             [](GameTest& t) {
                                 openMusic(t);
                                 if (!musicOnTop(t)) return;
                                 GameMusicTheoryLayer::requestTaiGuYiQinInfo();
                                 t.advance(0.5);
                                 // Checked a second time because the zither's reply can be refused
                                 // as well, which would leave a message box on top and no parts to
                                 // show.
                                 GameMusicTheoryLayer* music = musicOnTop(t);
                                 if (!music) return;
                                 PianoDto none;
                                 const auto& parts = music->zither().parts;
                                 GameLayerManager::addLayer(
                                     GameTaiGuUpdateDialog::create("", parts.empty() ? none : parts[0]),
                                     false);
                                 t.advance(0.5);
                             },
                             [](GameTest& t) {
                                 GameLayerManager::removeToplayer(false);
                                 GameLayerManager::removeToplayer(false);
                             },
                             enterMainScreen}};

// A musician reply with the given stage, stars and experience; the rest as the samples have it.
Body musicianBody(int stage, int stars, int exp, int expNeeded) {
    Body b;
    b.i32(stage).i32(stars).str("琴师").str("musician").str("下一阶").i32(30).i32(exp).i32(expNeeded);
    for (int v : {1, 2, 3, 4, 5, 6, 7}) b.i32(v);
    b.i32(5).i32(37).i32(3).i32(8).str("35%").i32(4).i32(60).i32(50).i32(0).i32(20).i32(30);
    // The 2 is the count of the skill records that follow, each an id and four strings. A record
    // added or taken out needs the count changed with it, or the reader loses its place in the
    // rest of the body.
    b.i32(2)
        .i32(8)
        .str("甲")
        .str("skill_a")
        .str("二")
        .str("三")
        .i32(9)
        .str("乙")
        .str("skill_b")
        .str("二")
        .str("三");
    return b.i32(0);
}

// Opens the music window directly over a connected session and keeps a pointer to it. The window
// asks for the musician as it opens, so a test starts with one such request already counted.
class Music : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // Enough gold for a talent point at 50; the test about buying one lowers it later.
        GameLayerManager::instance()->m_userData.m_gold = 1000;
        GameLayerManager::addLayer(GameMusicTheoryLayer::create(), false);
        advance(0.5);
        music = findAll<GameMusicTheoryLayer>().at(0);
    }
    // A caption that cannot be tapped ends this helper but not the test that called it; the
    // streamed caption tells which press failed.
    void press(std::string_view caption) {
        ASSERT_TRUE(tap(caption)) << caption;
        advance(0.3);
    }
    // The canned reply has to be in place before the request goes out, otherwise the sandbox would
    // answer with its sample musician.
    void showMusician(const Body& body) {
        server.reply(msg::kMusicianInfo, body);
        GameMusicTheoryLayer::requestMusicianInfo();
        advance(0.3);
    }
    void drag(engine::Node* from, engine::Vec2 to) {
        auto& touches = engine::Director::instance().touchDispatcher();
        // A node's position is in its parent's coordinates, so it is the parent that turns it into
        // the world point where the touch starts.
        engine::Touch touch(1, from->parent()->convertToWorldSpace(from->position()));
        touches.touchBegan(&touch);
        // One jump is enough for a move. Begin, move and end follow one another with no frame
        // between, and time passes only after the drop.
        touch.moveTo(to);
        touches.touchMoved(&touch);
        touches.touchEnded(&touch);
        advance(0.3);
    }
    engine::Vec2 worldOf(engine::Node* node) { return node->parent()->convertToWorldSpace(node->position()); }
    GameMusicTheoryLayer* music = nullptr;
};

TEST_F(Music, ShowsTheMusicianHisInstrumentsAndTalentPoints) {
    EXPECT_EQ(server.count(msg::kMusicianInfo), 1);
    EXPECT_EQ(music->mode(), GameMusicTheoryLayer::kMusicianMode);
    for (const char* text : {"2阶6星", "琴师柳如烟", "下一阶:三阶琴师", "340/500", "可升级", "已领悟",
                             "未领悟", "进修", "一键进修"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_TRUE(showsText("天赋点数：<font color='#FFFF00'>4</font>"));
    // Stops the test before the next line if the row holds fewer than three skills.
    ASSERT_NE(music->skillIcon(2), nullptr);
    EXPECT_EQ(music->skillIcon(0)->getSkillDto().id, 3);
}

TEST_F(Music, StudyAndAdvanceSendTheCheckBoxAndACountOfOne) {
    press("进修");
    // The body is the check box's state followed by the count, which is 1 for a single study.
    EXPECT_EQ(server.lastRequest(msg::kMusicStudy), Body().boolean(false).i32(1));
    advance(0.3);
    EXPECT_TRUE(showsText("进修成功"));
    // Opening the window sent the first request and the finished study the second.
    EXPECT_EQ(server.count(msg::kMusicianInfo), 2) << "the musician is asked again";

    UICheckBox* box = findAll<UICheckBox>().at(0);
    tapNode(*this, box);
    EXPECT_TRUE(music->checkBoxOn());
    press("进修");
    EXPECT_EQ(server.lastRequest(msg::kMusicStudy), Body().boolean(true).i32(1));
    advance(0.3);
    // The box is searched for again, because the redraw after the study may have replaced the one
    // that was tapped.
    EXPECT_TRUE(findAll<UICheckBox>().at(0)->isOn()) << "the box keeps its state over redraws";

    // Ten stars with 0 of 500 experience: the bar leaves the experience aside and shows 30/60, and
    // the button changes from study to advance.
    showMusician(musicianBody(2, 10, 0, 500));
    EXPECT_TRUE(showsText("祝福值:"));
    EXPECT_TRUE(showsText("30/60")) << "at ten stars the bar shows the blessing";
    press("进阶");
    // The box ticked for studying still counts here, so the advance sends true as well.
    EXPECT_EQ(server.lastRequest(msg::kMusicAdvance), Body().boolean(true).i32(1));
    advance(0.3);
    EXPECT_TRUE(showsText("进阶成功，获得2点天赋"));
}

TEST_F(Music, TheLastStageWithTenStarsOffersNothingMore) {
    // Stage 5 with ten stars is the end of the road, so neither the single nor the one-key advance
    // may be on offer.
    showMusician(musicianBody(5, 10, 0, 0));
    EXPECT_TRUE(showsText("已满阶"));
    EXPECT_FALSE(labelShowing("进阶"));
    EXPECT_FALSE(labelShowing("一键进阶"));
    bool maxShown = false;
    // The picture for the last stage is recognised by being on screen and 400 wide, so a change of
    // its size has to be followed here.
    for (engine::Sprite* s : findAll<engine::Sprite>())
        maxShown |= s->isVisibleOnScreen() && s->contentSize().width == 400;
    EXPECT_TRUE(maxShown);
}

// With a need of zero there is no ratio to work out, so the bar is taken as full: 0/0 reads as 100
// percent and not as an empty bar.
TEST_F(Music, AnExperienceNeedOfZeroShowsAFullBar) {
    showMusician(musicianBody(1, 3, 0, 0));
    UIProgressBar* bar = findAll<UIProgressBar>().at(0);
    EXPECT_FLOAT_EQ(bar->percentage(), 100);
    EXPECT_TRUE(showsText("0/0"));
}

TEST_F(Music, OneKeyStudyAsksHowManyTimes) {
    press("一键进修");
    auto choosers = findAll<GameBuyCommonLayer>();
    ASSERT_EQ(choosers.size(), 1u);
    EXPECT_EQ(choosers[0]->options(),
              (std::vector<std::string>{"10 次", "30 次", "50 次", "100 次", "300 次"}));
    // The index counts from zero through the options above: 0 is 10, 1 is 30, 2 is 50, so 3 is
    // 100, and that number goes out as the count.
    music->onOneKeyCallBack(3);
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kMusicStudy), Body().boolean(false).i32(100));
    advance(0.3);
    EXPECT_TRUE(findAll<GameBuyCommonLayer>().empty()) << "the chooser is closed";
    // The valid choices end at 4. An index of 7 has to be turned away before it is used to look up
    // a number, and the count of requests stays at 1.
    music->onOneKeyCallBack(7);
    EXPECT_EQ(server.count(msg::kMusicStudy), 1) << "no such choice";
}

TEST_F(Music, ATalentPointIsBoughtForGoldAfterAsking) {
    music->addTianFuCallBack(nullptr, 0);
    advance(0.3);
    ASSERT_FALSE(findAll<GameDialog>().empty());
    // The newest dialog is at the back of the list, so back() reads the question just asked.
    EXPECT_EQ(findAll<GameDialog>().back()->text(),
              "是否花费<font color='#FFFF00'>50元宝</font>元宝购买1天赋点?");
    press("确定");
    EXPECT_EQ(server.count(msg::kMusicBuyTalent), 1);
    advance(0.3);
    EXPECT_TRUE(showsText("购买天赋成功"));

    // One short of the price of 50. A box with "确定" still comes up, but confirming it sends
    // nothing, so the gold has to be compared on the client.
    GameLayerManager::instance()->m_userData.m_gold = 49;
    music->addTianFuCallBack(nullptr, 0);
    advance(0.3);
    press("确定");
    EXPECT_EQ(server.count(msg::kMusicBuyTalent), 1);
}

TEST_F(Music, DraggingASkillOntoAnotherSwapsThemAndSendsTheOrder) {
    MusiciansSkillSprite* first = music->skillIcon(0);
    MusiciansSkillSprite* third = music->skillIcon(2);
    // Both places are noted before the drag, since afterwards the icons have changed them.
    engine::Vec2 firstAt = first->position(), thirdAt = third->position();
    drag(first, worldOf(third));
    // The skills start as 3, 1, 2. Swapping the first and the third gives 2, 1, 3, sent as ids
    // joined by bars.
    EXPECT_EQ(server.lastRequest(msg::kMusicSkillOrder), Body().str("2|1|3"));
    EXPECT_EQ(first->position(), thirdAt);
    EXPECT_EQ(third->position(), firstAt);
    // The dragged icon has to be at the scale of 0.9 after the drop, whatever the drag did to it.
    EXPECT_FLOAT_EQ(first->scale(), 0.9f);
    advance(0.3);
    EXPECT_TRUE(showsText("技能顺序已更新"));

    // No icon lies at this point, so there is nothing to swap with.
    drag(music->skillIcon(1), engine::Vec2(700, 600));
    EXPECT_EQ(server.count(msg::kMusicSkillOrder), 1) << "dropped on nothing: put back, nothing sent";
}

TEST_F(Music, TouchingASkillShowsItsTip) {
    engine::Touch touch(1, worldOf(music->skillIcon(1)));
    // The tip belongs to the start of the touch, so it is read while the finger is still down.
    engine::Director::instance().touchDispatcher().touchBegan(&touch);
    ASSERT_NE(music->tip(), nullptr);
    EXPECT_NE(music->tip()->text().find("十面埋伏"), std::string::npos);
    // The touch lives on this function's stack, so it is ended before the test returns and the
    // dispatcher is not left with an open touch.
    engine::Director::instance().touchDispatcher().touchEnded(&touch);
}

TEST_F(Music, TheZitherShowsItsPartsAndExplainsTheLockedOnes) {
    music->onZitherButton(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(music->mode(), GameMusicTheoryLayer::kZitherMode);
    EXPECT_EQ(music->zither().parts.size(), 5u);
    auto* right = music->rightPanel()->getChildByTag(GameMusicTheoryLayer::kRightTag);
    UIButtonObject* locked = nullptr;
    // The tag alone may not be enough, as other kinds of children can carry the same number; the
    // cast keeps the search to buttons.
    for (auto& child : right->children()) {
        auto* b = dynamic_cast<UIButtonObject*>(child.get());
        if (b && b->tag() == 2) locked = b;
    }
    ASSERT_NE(locked, nullptr);
    EXPECT_FALSE(locked->isHighlight());
    // Called directly with the locked button as the sender, which tells the window which part to
    // explain.
    music->updateTaiGuPanel(locked, 0);
    ASSERT_NE(music->tip(), nullptr);
    const std::string& text = music->tip()->text();
    EXPECT_NE(text.find("琴徽（0/10）"), std::string::npos);
    // The condition is in yellow and its state in red. The whole marked-up string is compared, so
    // a changed colour or bracket fails as well.
    EXPECT_NE(text.find("<font color='#FFFF00'>古琴达到5级</font>(<font color='#FF0000'>未完成</font>)\n"),
              std::string::npos);
    music->onBackButton(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(music->mode(), GameMusicTheoryLayer::kMusicianMode);
}

TEST_F(Music, AnInstrumentUpgradeRedrawsTheWindowBelowWhileTheDialogStays) {
    // Called with no sender, which the window has to bear; the dialog itself is added by hand on
    // the next line.
    music->onItemClick(nullptr, 0);
    GameLayerManager::addLayer(GameMusicUpdateDialog::create("", music->musician().instruments.at(0)), false);
    advance(0.3);
    auto* dialog = findAll<GameMusicUpdateDialog>().at(0);
    EXPECT_TRUE(showsText("3级"));
    // Counted just before the upgrade, so the check below sees just the request that the upgrade
    // causes.
    int infos = server.count(msg::kMusicianInfo);
    press("升 级");
    EXPECT_EQ(server.lastRequest(msg::kMusicUpgradeInstrument), Body().i32(11));
    advance(0.3);
    EXPECT_TRUE(showsText("升级乐器成功"));
    EXPECT_EQ(server.count(msg::kMusicianInfo), infos + 1);
    // The same dialog object takes the new level, from 3 to 4, while the window under it is
    // redrawn from its own fresh answer.
    EXPECT_EQ(dialog->instrument().level, 4);
    EXPECT_TRUE(showsText("4级"));
    EXPECT_EQ(GameLayerManager::getTopLayer(), dialog);
}

TEST_F(Music, AnInstrumentThatMayNotBeUpgradedSendsNothing) {
    GameLayerManager::addLayer(GameMusicUpdateDialog::create("", music->musician().instruments.at(2)), false);
    advance(0.3);
    auto* dialog = findAll<GameMusicUpdateDialog>().at(0);
    auto* image = dynamic_cast<UIButtonObject*>(dialog->part(GameMusicUpdateDialog::kImageTag));
    auto* upgrade = dynamic_cast<UIButtonObject*>(dialog->part(GameMusicUpdateDialog::kUpgradeTag));
    EXPECT_FALSE(image->isEnabled()) << "not learnt yet";
    EXPECT_FALSE(upgrade->isEnabled());
    // Calls the handler directly, past the disabled button. The handler has to check for itself
    // that the instrument may be upgraded, or the request would go out here.
    dialog->updateCallBack(upgrade, 0);
    EXPECT_EQ(server.count(msg::kMusicUpgradeInstrument), 0);
}

TEST_F(Music, AZitherPartUpgradeAsksForTheZitherAgain) {
    music->onZitherButton(nullptr, 0);
    advance(0.3);
    GameLayerManager::addLayer(GameTaiGuUpdateDialog::create("", music->zither().parts.at(0)), false);
    advance(0.3);
    auto* dialog = findAll<GameTaiGuUpdateDialog>().at(0);
    EXPECT_TRUE(showsText("普通攻击:+30\n"));
    press("升 级");
    EXPECT_EQ(server.lastRequest(msg::kZitherUpgradePart), Body().i32(21));
    advance(0.3);
    EXPECT_TRUE(showsText("升级成功"));
    // Opening the zither asked once and the upgrade asks once more.
    EXPECT_EQ(server.count(msg::kZitherInfo), 2);
    EXPECT_EQ(dialog->piano().level, 4);

    expectFrameSurvivesACover(*this, dialog);
    EXPECT_NE(dialog->part(GameTaiGuUpdateDialog::kUpgradeTag), nullptr) << "drawn again";
    // A rebuild after a cover has to replace the content instead of adding to it, so exactly one
    // child may carry the content tag.
    EXPECT_EQ(
        std::count_if(dialog->children().begin(), dialog->children().end(),
                      [](const auto& child) { return child->tag() == GameTaiGuUpdateDialog::kContentTag; }),
        1)
        << "and once";
}

// One instrument's or zither part's upgrade is slow: the player gives up, closes its dialog and
// opens another's. The late upgrade never turns the second dialog into the first one's, so its
// "升 级" still upgrades what it shows.
TEST_F(Music, ALateUpgradeOfAnotherInstrumentOrPartLeavesTheOpenDialogAsItIs) {
    // Plays the slow upgrade for either kind of dialog: the caller gives the message, the id of
    // the first item and a way to open the dialog for an index. The steps rely on the first dialog
    // being closed before the held reply arrives.
    auto holdFirstThenOpenSecond = [this](int msgId, int firstId, auto open) {
        // The held reply is the sample answer for the first item's id, so it is a valid upgrade
        // that comes 30 s late and not an error.
        server.replyAfter(msgId, 30, server.samples().repliesTo(msgId, Body().i32(firstId).bytes()).at(0));
        open(0);
        press("升 级");
        // Waits past the session's lock so that the first dialog can be given up. The timeout plus
        // these 5 s has to stay under 30, or the reply would reach the first dialog instead of the
        // second.
        advance(GameSession::kLockTimeout + 5, 0.25f);
        GameLayerManager::removeToplayer(false);
        advance(0.3);
        open(1);
        // These 10 s have to carry the clock past the 30 s mark, so that the late reply lands
        // while the second dialog is open.
        advance(10);
    };
    holdFirstThenOpenSecond(msg::kMusicUpgradeInstrument, 11, [this](std::size_t i) {
        GameLayerManager::addLayer(GameMusicUpdateDialog::create("", music->musician().instruments.at(i)),
                                   false);
        advance(0.3);
    });
    const InstrumentDto& shown = findAll<GameMusicUpdateDialog>().at(0)->instrument();
    EXPECT_EQ(shown.id, music->musician().instruments.at(1).id);
    EXPECT_FALSE(showsText("古琴"));
    // Closes the instrument dialog so that the zither round starts from the music window.
    GameLayerManager::removeToplayer(false);

    music->onZitherButton(nullptr, 0);
    advance(0.3);
    holdFirstThenOpenSecond(msg::kZitherUpgradePart, 21, [this](std::size_t i) {
        GameLayerManager::addLayer(GameTaiGuUpdateDialog::create("", music->zither().parts.at(i)), false);
        advance(0.3);
    });
    // The ids are compared, since both parts use the same dialog class and only the DTO tells
    // whose dialog it is.
    EXPECT_EQ(findAll<GameTaiGuUpdateDialog>().at(0)->piano().id, music->zither().parts.at(1).id);
}

// The musician is slow to come back: the player gives up and opens the zither. The musician's late
// answer is kept for the musician's view but does not take the window away from the zither.
TEST_F(Music, ALateMusicianAnswerLeavesTheZitherOpen) {
    music->onZitherButton(nullptr, 0);
    advance(0.3);
    // The answer is held back for 25 s before the back button asks for it.
    server.replyAfter(msg::kMusicianInfo, 25, server.samples().repliesTo(msg::kMusicianInfo).at(0));
    music->onBackButton(nullptr, 0);
    // Ends the wait for the musician while the answer is still out, which needs the timeout plus 1
    // s to stay below 25.
    advance(GameSession::kLockTimeout + 1);
    music->onZitherButton(nullptr, 0);
    // Carries the clock past 25 s, so the late answer arrives while the zither is shown.
    advance(6);
    EXPECT_EQ(music->mode(), GameMusicTheoryLayer::kZitherMode);
    music->onBackButton(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(music->mode(), GameMusicTheoryLayer::kMusicianMode);
}

TEST_F(Music, TheFrameSurvivesAScreenThatCoveredIt) {
    expectFrameSurvivesACover(*this, music);
    // One request from opening and one from coming back: the window asks again instead of
    // redrawing old data.
    EXPECT_EQ(server.count(msg::kMusicianInfo), 2);
    EXPECT_TRUE(showsText("琴师柳如烟"));
}

TEST_F(Music, TheZitherStaysOpenUnderAScreenThatCoveredIt) {
    music->onZitherButton(nullptr, 0);
    advance(0.3);
    // The musician is not to be asked when the window comes back in zither mode, so this count has
    // to stay the same; the zither's goes from 1 to 2.
    int musicians = server.count(msg::kMusicianInfo);
    expectFrameSurvivesACover(*this, music);
    EXPECT_EQ(server.count(msg::kZitherInfo), 2) << "the zither is asked for again";
    EXPECT_EQ(server.count(msg::kMusicianInfo), musicians);
    EXPECT_EQ(music->mode(), GameMusicTheoryLayer::kZitherMode);
    EXPECT_TRUE(showsText("普通攻击：200"));
}

TEST_F(Music, TheSelectBoxCallbackHasNothingToDo) {
    // Requests, children and visible text are compared before and after, which together show that
    // the callback leaves the window alone.
    std::size_t sent = server.requests().size();
    std::size_t children = music->children().size();
    // The option is not added to a parent, so this reference keeps it alive during the call.
    engine::RefPtr<UIOption> option(UIOption::create("1", "一", "Helvetica", 20));
    music->onSelectBoxCallBack(option.get(), 0);
    advance(0.3);
    EXPECT_EQ(server.requests().size(), sent);
    EXPECT_EQ(music->children().size(), children);
    EXPECT_TRUE(showsText("琴师柳如烟"));
}

TEST_F(Music, AnEmptyFrameOfAGivenSizeIsCentredAndAsksNothing) {
    std::size_t sent = server.requests().size();
    // With a size given, the frame takes exactly that size, sits in the middle of the window and
    // does not count as full.
    GameContentDialog* dialog = GameContentDialog::create("乐谱", {400, 300});
    ASSERT_NE(dialog, nullptr);
    GameLayerManager::addLayer(dialog, false);
    advance(0.3);
    EXPECT_EQ(dialog->title(), "乐谱");
    EXPECT_EQ(dialog->contentSize().width, 400);
    EXPECT_EQ(dialog->contentSize().height, 300);
    engine::Size win = engine::Director::instance().winSize();
    EXPECT_EQ(dialog->position().x, win.width / 2);
    EXPECT_EQ(dialog->position().y, win.height / 2);
    EXPECT_FALSE(dialog->isFull());
    EXPECT_EQ(server.requests().size(), sent);
    tapNode(*this, dialog->closeButton());
    EXPECT_TRUE(findAll<GameContentDialog>().empty());
    // Closing the frame removes just that layer, so the music window is on top again.
    EXPECT_EQ(GameLayerManager::getTopLayer(), music);
}

}  // namespace
}  // namespace game::test
