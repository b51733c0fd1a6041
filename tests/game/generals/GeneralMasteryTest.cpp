// The training tab: seats, modes, stars and the paid steps, played through the sandbox's sample
// training data (one general training, two idle).
#include <gtest/gtest.h>

#include "common/GameDialog.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "engine/render/SpriteFrameCache.h"
#include "game/generals/GeneralsTestSupport.h"
#include "general/mastery/GameGeneralMasteryLayer.h"
#include "general/mastery/GameMasteryGeneralListPanel.h"
#include "general/mastery/MasteryMessages.h"
#include "general/person/GameGeneralPersonLayer.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UIRadio.h"
#include "ui/UITimeController.h"

namespace game::test {
namespace {

// A general as the server writes it, with the fields these tests look at.
Body generalBody(long long id, long long trainTime, int exp = 100) {
    // Fields are read by position, so the order and the width of each write matter: an i32 in
    // place of an i64 would shift all that follows. A trainTime above 0 makes the general a
    // training one, 0 an idle one.
    Body b;
    b.i64(id)
        .str("将")
        .str("liusuifeng")
        .i32(10)
        .i32(1000)
        .str("剑客")
        .i32(2)
        .i32(80)
        .i32(20)
        .i32(100)
        .i32(100);
    b.str("剑法").str("伤害");
    // The runs of zeros hold the places of fields these tests do not look at; they cannot be
    // dropped without moving exp and trainTime.
    for (int i = 0; i < 15; ++i) b.i32(0);
    b.boolean(false).boolean(false).i32(0).boolean(false).i32(exp).i32(1000).i32(1).i64(trainTime);
    for (int i = 0; i < 6; ++i) b.i32(0);
    b.boolean(false).i32(0).i32(0).i32(0).i32(0).str("").str("");
    return b;
}

// The training data with one cheap mode, no star levels and the generals given.
Body masteryBody(const std::vector<Body>& generals, long long stimulateCd = 0,
                 bool stimulateWhileCd = false) {
    // stimulateCd is in milliseconds, so 90000 is a cool-down of 90 s, and stimulateWhileCd says
    // whether stimulating is allowed during it.
    Body b;
    b.i32(0)
        .i32(7)
        .i32(0)
        .i64(stimulateCd)
        .boolean(stimulateWhileCd)
        .i32(10)
        .i32(0)
        .i32(5)
        .boolean(false)
        .i32(0);
    // Each list is written as its count and then its entries: one mode here, then a count of 0 for
    // the star levels, then the generals.
    b.i32(1).i32(1).i32(8).str("小时").i32(10).i32(0);
    b.i32(0);
    b.i32(static_cast<int>(generals.size()));
    for (const Body& g : generals) b.append(g);
    return b;
}

// Searches the node and everything below it, depth first, for a label whose whole text equals the
// one given. The node must not be null.
bool labelIn(engine::Node* node, std::string_view text) {
    if (auto* label = dynamic_cast<engine::Label*>(node); label && label->string() == text) return true;
    for (const auto& child : node->children()) {
        if (labelIn(child.get(), text)) return true;
    }
    return false;
}

const TourRow trainingRow{{"generals-training",
                           [](GameTest& t) {
                               t.tap("家将");
                               t.advance(0.5);
                               t.tap("修炼");
                               t.advance(0.5);
                           },
                           nullptr, openMainMenu}};

// Opens the generals window on the training page with a known purse, since many tests turn on
// being one coin short or exactly able to pay. The sample data has 柳随风 training and 沈青衣 and 雷万钧
// idle.
class GeneralMastery : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        enterMainScreen(*this);
        auto& user = GameLayerManager::instance()->m_userData;
        user.m_vipLevel = 0;  // modes 1 and 2
        user.m_gold = 100;
        user.m_coin = 50000;
        window = openGenerals(*this, 1);
        page = findAll<GameGeneralMasteryLayer>().at(0);
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
    // Counts texts equal to the whole string, so a caption that merely contains it is not counted.
    int countShowing(std::string_view text) const {
        int n = 0;
        for (const std::string& shown : textsShown()) n += shown == text;
        return n;
    }
    // A button is found by a label somewhere inside it. The result is null when no button has the
    // caption, and the tests use it unchecked.
    UIButtonObject* button(std::string_view caption) const {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (labelIn(b, caption)) return b;
        }
        return nullptr;
    }
    // The page opens on an idle general, so tests about training controls call this first. A
    // failed ASSERT leaves this helper but not the test.
    void showTrainingGeneral() {
        for (auto* head : findAll<GameGeneralHeadMenuItem>()) {
            if (head->getId() == kLiu) tapNode(*this, head);
        }
        ASSERT_EQ(page->selectedGeneralId(), kLiu);
    }
    // A free seat's pop-up row, then the general's portrait in it.
    void pickIdleGeneral(long long id) {
        tap("可修炼");
        advance(0.3);
        for (auto* head : findAll<GameGeneralHeadMenuItem>()) {
            if (head->getId() != id) continue;
            tapNode(*this, head);  // the row goes with the pick
            return;
        }
        // Reached when no portrait has the id. The failure is recorded without stopping the test,
        // so later checks may fail as well.
        ADD_FAILURE() << "no portrait of " << id;
    }
    GameGeneralLayer* window = nullptr;
    GameGeneralMasteryLayer* page = nullptr;
};

TEST_F(GeneralMastery, SeatsShowTheTrainingTheFreeAndTheClosed) {
    EXPECT_EQ(server.lastRequest(msg::kMasteryData), Body());
    ASSERT_EQ(page->trainingGenerals().size(), 1u);
    EXPECT_EQ(page->idleGenerals().size(), 2u);
    // One seat in use, two free and four closed make the seven seats of the page.
    EXPECT_EQ(countShowing("可修炼"), 2) << "three seats owned, one in use";
    EXPECT_EQ(countShowing("未开启"), 4);
    EXPECT_EQ(page->selectedGeneralId(), kShen) << "the first idle general is shown";
    EXPECT_TRUE(showsText("开始修炼"));
    EXPECT_EQ(page->selectedMode(), 1);
    EXPECT_TRUE(showsText("8小时<font color='#FFFF00'>2000铜钱</font>"));
    EXPECT_TRUE(showsText("24小时<font color='#FFFF00'>500铜钱10元宝</font>"));
    EXPECT_FALSE(showsText("72小时<font color='#FFFF00'>50元宝</font>")) << "mode 3 needs a higher VIP level";
}

TEST_F(GeneralMastery, StartingChecksTheModesPriceThenSends) {
    auto& user = GameLayerManager::instance()->m_userData;
    struct Case {
        int mode, gold, coin;
        bool sent;
    };
    // Mode 2 costs 500 copper and 10 yuanbao: the yuanbao is what is checked.
    const Case cases[] = {{1, 0, 1999, false}, {1, 0, 2000, true}, {2, 9, 50000, false}, {2, 10, 0, true}};
    for (const Case& c : cases) {
        user.m_gold = c.gold;
        user.m_coin = c.coin;
        // The purse was changed behind the page's back, so the page is redrawn first and the
        // radios are looked up after that.
        page->drawMasteryByCacheData();
        for (UIRadio* radio : findAll<UIRadio>()) {
            if (radio->getValue() == std::to_string(c.mode) && !radio->isOn()) tapNode(*this, radio);
        }
        ASSERT_EQ(page->selectedMode(), c.mode);
        // Requests add up over the cases, so each case is judged by the difference from its own
        // start.
        int before = server.count(msg::kMasteryBegin);
        press("开始修炼");
        EXPECT_EQ(server.count(msg::kMasteryBegin) - before, c.sent ? 1 : 0) << c.mode << " " << c.gold;
        if (c.sent) {
            EXPECT_EQ(server.lastRequest(msg::kMasteryBegin),
                      Body().i64(page->selectedGeneralId()).i32(c.mode));
        } else {
            EXPECT_EQ(findAll<GameDialog>().size(), 1u) << "a short purse offers more";
            // A dialog left open would be counted again in the next refused case, which expects
            // exactly one.
            for (GameDialog* d : findAll<GameDialog>()) GameLayerManager::removeLayer(d, false);
            advance(0.2);
        }
        if (c.sent) {
            // The sample begins the general; put him back so that the next case starts alike.
            server.push(msg::kMasteryData, server.samples().repliesTo(msg::kMasteryData).at(0).body);
            advance(0.3);
        }
    }
}

TEST_F(GeneralMastery, SevenTrainingGeneralsLeaveNoSeat) {
    std::vector<Body> generals;
    // Seven generals with an hour each fill all seven seats. General 300 has no time left to
    // train, so he is the idle one the page selects, and starting him is refused before anything
    // is sent.
    for (int i = 0; i < 7; ++i) generals.push_back(generalBody(200 + i, 3600000));
    generals.push_back(generalBody(300, 0));
    server.push(msg::kMasteryData, masteryBody(generals));
    advance(0.3);
    ASSERT_EQ(page->selectedGeneralId(), 300);
    press("开始修炼");
    EXPECT_TRUE(showsText("修炼位已满"));
    EXPECT_EQ(server.count(msg::kMasteryBegin), 0);
}

TEST_F(GeneralMastery, StarsLightUpToTheOfferedLevel) {
    struct Case {
        int level, lit, shown;
    };
    // Levels count from 0, so level 2 lights 2 + 1 = 3 stars and level 0 lights one. A level out
    // of range on either side, 9 or -1, lights all four and is reported as 4.
    const Case cases[] = {{2, 3, 2}, {0, 1, 0}, {9, 4, 4}, {-1, 4, 4}};
    engine::SpriteFrame* lit_frame = engine::SpriteFrameCache::instance().spriteFrameByName("1_20.png");
    for (const Case& c : cases) {
        page->drawMasteryStarLevelByValue(c.level);
        // The row is looked up again after each redraw instead of being kept from the case before.
        engine::Node* row = page->getChildByTag(GameGeneralMasteryLayer::kStarRowTag);
        ASSERT_NE(row, nullptr);
        int lit = 0;
        for (const auto& child : row->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            // A star counts as lit by the frame it displays. The cast skips children that are not
            // sprites, such as the re-roll button.
            if (sprite && sprite->isFrameDisplayed(lit_frame)) ++lit;
        }
        EXPECT_EQ(lit, c.lit) << c.level;
        EXPECT_EQ(page->shownStarLevel(), c.shown) << c.level;
    }
}

TEST_F(GeneralMastery, RerollingTheStarsChecksTheYuanbaoFirst) {
    // 4 yuanbao is one short and sends nothing; 5 is enough. The callback is called directly, with
    // no tap on the button.
    GameLayerManager::instance()->m_userData.m_gold = 4;
    page->controlRefreshStarCallback(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kMasteryStarRoll), 0);
    for (GameDialog* d : findAll<GameDialog>()) GameLayerManager::removeLayer(d, false);
    GameLayerManager::instance()->m_userData.m_gold = 5;
    page->controlRefreshStarCallback(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kMasteryStarRoll), Body());
    EXPECT_TRUE(showsText("星级已刷新"));
    EXPECT_EQ(page->shownStarLevel(), 3);
}

TEST_F(GeneralMastery, AStimulateStartsTheCoolDownWhichCanBeClearedForItsPrice) {
    showTrainingGeneral();
    EXPECT_TRUE(button("激发潜能")->isEnabled());
    press("激发潜能");
    // The request names the general and the kind of stimulate; the free one sends 1.
    EXPECT_EQ(server.lastRequest(msg::kMasteryStimulate), Body().i64(kLiu).i32(1));
    EXPECT_TRUE(showsText("激发成功!"));
    EXPECT_FALSE(button("激发潜能")->isEnabled()) << "90 s of cool-down, not allowed during it";
    EXPECT_FALSE(button("元宝激发")->isEnabled());
    auto cools = findAll<UITimeController>();
    ASSERT_EQ(cools.size(), 1u);

    // Clearing the cool-down takes two requests with the same two values: 100602 brings the
    // question with its price, and 100603 goes out once that is confirmed.
    page->controlAccelerateMasteryCallback(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.lastRequest(100602), Body().i32(6).i32(0));
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "您确定花费<font color='#FF7F00'>20元宝</font>清除该冷却时间?");
    // Counted just before confirming, so that the one reload expected is the one the clearing
    // causes.
    int reloads = server.count(msg::kMasteryData);
    press("确定");
    EXPECT_EQ(server.lastRequest(100603), Body().i32(6).i32(0));
    EXPECT_TRUE(showsText("清除冷却时间"));
    EXPECT_EQ(server.count(msg::kMasteryData), reloads + 1);
}

// The stimulate cool-down's time is yellow while stimulating is allowed during it, red otherwise,
// from the moment it shows and through every second after.
TEST_F(GeneralMastery, TheStimulateCoolDownIsYellowWhileAllowedAndRedOtherwise) {
    // Both colours are tried on the same page, allowed first, so the second round also shows that
    // new data turns a yellow time red. The training general is selected again after each push.
    for (bool allowed : {true, false}) {
        server.push(msg::kMasteryData, masteryBody({generalBody(kLiu, 3600000)}, 90000, allowed));
        advance(0.3);
        showTrainingGeneral();
        EXPECT_EQ(button("激发潜能")->isEnabled(), allowed);
        expectCoolDownColour(*this, allowed);
    }
}

TEST_F(GeneralMastery, TheYuanbaoStimulateIsCheckedAgainstItsPrice) {
    showTrainingGeneral();
    // Set after the general is shown, just before the press: the purse is checked when the button
    // is pressed, and 9 is too little.
    GameLayerManager::instance()->m_userData.m_gold = 9;
    press("元宝激发");
    EXPECT_EQ(server.count(msg::kMasteryStimulate), 0);
    EXPECT_EQ(findAll<GameDialog>().size(), 1u);
}

TEST_F(GeneralMastery, SeatsAreBoughtAfterTheQuestionAndOnlyWhileThereIsOne) {
    tap("未开启");
    advance(0.3);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "您确定花费<font color='#FF7F00'>100元宝</font>增加新的修炼位?");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kMasteryAddSeat), Body());
    EXPECT_TRUE(showsText("增加修炼位"));
    EXPECT_EQ(countShowing("未开启"), 3);

    // After this answer closed seats are still drawn, as the next tap finds one, but there is none
    // left to buy: the tap brings a message and no question.
    server.push(msg::kMasteryAddSeat, Body().i32(4).i32(0));
    advance(0.3);
    tap("未开启");
    advance(0.3);
    EXPECT_TRUE(findAll<GameDialog>().empty());
    EXPECT_TRUE(showsText("已经开启最多位置了"));
}

TEST_F(GeneralMastery, EndingAsksFirst) {
    showTrainingGeneral();
    press("结束修炼");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "你是否确定终止该家将本次修炼?");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kMasteryEnd), Body().i64(kLiu));
    // The general moves from one list to the other: 1 training and 2 idle become 0 and 3, and his
    // seat is free again, so 可修炼 goes from 2 to 3.
    EXPECT_TRUE(page->trainingGenerals().empty());
    EXPECT_EQ(page->idleGenerals().size(), 3u);
    EXPECT_EQ(countShowing("可修炼"), 3);
}

TEST_F(GeneralMastery, AFreeSeatOffersTheIdleGenerals) {
    tap("可修炼");
    advance(0.3);
    // A tap on a free seat opens one panel, and choosing a portrait in it changes the general
    // shown; nothing has started training yet.
    auto panels = findAll<GameMasteryGeneralListPanel>();
    ASSERT_EQ(panels.size(), 1u);
    GameGeneralHeadMenuItem* lei = nullptr;
    for (auto* head : findAll<GameGeneralHeadMenuItem>()) {
        if (head->getId() == kLei) lei = head;
    }
    ASSERT_NE(lei, nullptr);
    tapNode(*this, lei);
    EXPECT_EQ(page->selectedGeneralId(), kLei);
}

TEST_F(GeneralMastery, AnIdleGeneralChosenByIdShowsHisInfoUnderTheSameName) {
    auto* name = dynamic_cast<engine::Label*>(page->getChildByTag(GameGeneralMasteryLayer::kNameTag));
    ASSERT_NE(name, nullptr);
    std::string shown = name->string();
    // No control of the page offers such a choice: the options stand for a drop-down of ids.
    for (auto [value, selected] :
         {std::pair{std::to_string(kLei), kLei}, std::pair{std::to_string(kLiu), kLei},
          std::pair{std::string("10x"), kLei}, std::pair{std::string(), kLei}}) {
        engine::RefPtr<UIOption> option(UIOption::create(value, "家将", "Helvetica", 35));
        page->menuSelectBoxCallback(option.get());
        advance(0.1);
        EXPECT_EQ(page->selectedGeneralId(), selected) << "option " << value;
    }
    EXPECT_EQ(name->string(), shown) << "the name above is left as it was";
    EXPECT_TRUE(showsText("开始修炼")) << "an idle general's info";
}

// A slow server: the star re-roll is answered after the reply lock gave up and the player turned
// to a training general. The new offer is kept for the next training, not drawn over the star line
// of the general shown.
TEST_F(GeneralMastery, ALateStarRerollIsKeptButNotDrawnOverATrainingGeneral) {
    ASSERT_EQ(page->selectedGeneralId(), kShen);
    engine::Node* row = page->getChildByTag(GameGeneralMasteryLayer::kStarRowTag);
    ASSERT_NE(row, nullptr);
    askPastTheLock(msg::kMasteryStarRoll, server.samples().repliesTo(msg::kMasteryStarRoll).at(0), [&] {
        // The re-roll button is the star row's child of button type, so it is found by type and
        // not by caption.
        for (const auto& child : row->children()) {
            if (auto* reroll = dynamic_cast<UIButtonObject*>(child.get())) tapNode(*this, reroll);
        }
    });
    showTrainingGeneral();
    advance(10);
    // Looked up by tag again, since the row kept above belonged to the idle general's panel.
    EXPECT_EQ(page->getChildByTag(GameGeneralMasteryLayer::kStarRowTag), nullptr)
        << "a training general's panel has no offer to re-roll";
    EXPECT_TRUE(showsText("结束修炼"));

    // Going back to an idle general brings the star row back, now at level 3, the same level a
    // re-roll answered in time gives.
    pickIdleGeneral(kShen);
    ASSERT_EQ(page->selectedGeneralId(), kShen);
    EXPECT_EQ(page->shownStarLevel(), 3) << "the late offer is the one shown for the next training";
}

// A slow server: one general's start or end of training is answered after the reply lock gave up
// and the player turned to another general. The seats take the answer; the panel stays on the
// general the player turned to, so its buttons act on him.
TEST_F(GeneralMastery, ALateStartOrEndLeavesThePanelOnTheGeneralPickedSince) {
    // The held reply is made for the very request the press sends, 沈青衣 in mode 1, so the late
    // answer fits what the page asked.
    askPastTheLock(msg::kMasteryBegin,
                   server.samples().repliesTo(msg::kMasteryBegin, Body().i64(kShen).i32(1).bytes()).at(0),
                   [&] { press("开始修炼"); });
    showTrainingGeneral();
    advance(10);
    EXPECT_EQ(page->trainingGenerals().size(), 2u) << "the late start is kept";
    EXPECT_EQ(page->selectedGeneralId(), kLiu);
    auto* name = dynamic_cast<engine::Label*>(page->getChildByTag(GameGeneralMasteryLayer::kNameTag));
    ASSERT_NE(name, nullptr);
    // The name is checked as well as the id: the late start must not redraw the panel for 沈青衣
    // while 柳随风 stays selected.
    EXPECT_EQ(name->string(), "柳随风");

    // The second half does the same with an end. 沈青衣 and 柳随风 are both training by now, which
    // leaves 雷万钧 as the one idle general to turn to. Once the end arrives, 柳随风 joins him and the
    // idle list holds 2.
    askPastTheLock(msg::kMasteryEnd,
                   server.samples().repliesTo(msg::kMasteryEnd, Body().i64(kLiu).bytes()).at(0), [&] {
                       press("结束修炼");
                       press("确定");
                   });
    advance(5);  // the toast of the lock's give-up goes
    pickIdleGeneral(kLei);
    ASSERT_EQ(page->selectedGeneralId(), kLei);
    advance(10);
    EXPECT_EQ(page->idleGenerals().size(), 2u) << "the late end is kept";
    EXPECT_EQ(page->selectedGeneralId(), kLei);
    EXPECT_TRUE(showsText("开始修炼"));
}

// A training start answered while the player is on another tab: back on the training tab, the
// data is asked again rather than drawn from before the start.
TEST_F(GeneralMastery, AnActionAnsweredWhileOnAnotherTabMakesTheTabAskAgain) {
    // The start is pressed on the training tab and answered on another. One ask on return means
    // the page neither trusts its old data nor loads twice.
    EXPECT_EQ(dataAsksAfterAnActionAnsweredAway(
                  *this, msg::kMasteryBegin,
                  server.samples().repliesTo(msg::kMasteryBegin, Body().i64(kShen).i32(1).bytes()).at(0),
                  [&] { press("开始修炼"); }, "修炼", msg::kMasteryData),
              1);
}

TEST_F(GeneralMastery, ATrainingThatEndsReloadsOnce) {
    // 1500 ms of training. After 0.3 s and another 1.0 s, 1.3 s have passed and nothing is asked;
    // 1.5 s later the time has run out and one reload follows.
    server.push(msg::kMasteryData, masteryBody({generalBody(200, 1500), generalBody(300, 0)}));
    advance(0.3);
    // Set before the time runs out, so that the reload finds nobody training. The last two seconds
    // then show that an ended training is not reported again.
    server.replyAlways(msg::kMasteryData, masteryBody({generalBody(300, 0)}));
    int before = server.count(msg::kMasteryData);
    advance(1.0);
    EXPECT_EQ(server.count(msg::kMasteryData), before) << "time is left";
    advance(1.5);
    EXPECT_EQ(server.count(msg::kMasteryData), before + 1);
    advance(2.0);
    EXPECT_EQ(server.count(msg::kMasteryData), before + 1) << "the reload ended it";
}

TEST_F(GeneralMastery, LeavingTheTabCopiesTheNumbersBack) {
    // The record is fetched before the stimulate. As it is fetched once, the experience read at
    // the end can come only from the training page's copy, made when its tab is left.
    tap("人物");  // the details tab fetches the full record once
    advance(0.3);
    tap("修炼");
    advance(0.3);
    showTrainingGeneral();
    press("激发潜能");
    tap("人物");
    advance(0.3);
    const GeneralDto& liu = window->generalList()[0];
    EXPECT_EQ(liu.m_exp, 1700);
}

TEST_F(GeneralMastery, ADismissedGeneralMakesTheTabAskAgain) {
    tap("人物");
    advance(0.3);
    int before = server.count(msg::kMasteryData);
    tap("修炼");
    advance(0.3);
    EXPECT_EQ(server.count(msg::kMasteryData), before) << "drawn from the kept data";
    tap("人物");
    advance(0.3);
    // Setting the flag stands for a real dismissal. Opening the training tab uses it up: it causes
    // one ask and is false again afterwards, so the next visit can draw from the kept data.
    GameGeneralPersonLayer::m_isDismissGeneral = true;
    tap("修炼");
    advance(0.3);
    EXPECT_EQ(server.count(msg::kMasteryData), before + 1);
    EXPECT_FALSE(GameGeneralPersonLayer::m_isDismissGeneral);
}

}  // namespace
}  // namespace game::test
