// The talent window and its upgrade dialog, played through the sandbox's sample talents.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "base/GameSprite.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Menu.h"
#include "entry/schedule/GameQuickenManager.h"
#include "game/generals/GeneralsTestSupport.h"
#include "general/talent/GameGeniusLayer.h"
#include "general/talent/GameGeniusUpLayer.h"
#include "general/talent/TalentMessages.h"
#include "item/bag/GameBagLayer.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeController.h"
#include "world/pawnshop/GamePawnShopLayer.h"

namespace game::test {
namespace {

const TourRow talentRow{{"talents",
                         [](GameTest& t) {
                             t.tap("天赋");
                             t.advance(0.5);
                         },
                         nullptr, openMainMenu}};

// Goes one step further than the row above: the first talent's item is tapped at its middle, which
// opens the upgrade dialog over the window.
const TourRow talentUpRow{
    {"talent-upgrade",
     [](GameTest& t) {
         t.tap("天赋");
         t.advance(0.5);
         GameGeniusLayer* window = t.findAll<GameGeniusLayer>().at(0);
         engine::Node* item =
             window->getChildByTag(GameGeniusLayer::kMenuTag)->getChildByTag(GameGeniusLayer::kFirstItemTag);
         engine::Size size = item->contentSize();
         t.tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
         t.advance(0.5);
     },
     [](GameTest& t) {
         // The dialogs close first, through their own close event, while the window they were
         // opened from still exists; the windows are removed after them.
         for (auto* d : t.findAll<GameGeniusUpLayer>()) d->closeButtonEvent(nullptr, 0);
         for (auto* w : t.findAll<GameGeniusLayer>()) GameLayerManager::removeLayer(w, false);
         t.advance(0.5);
     },
     openMainMenu}};

class Talents : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        enterMainScreen(*this);
        // Enough for the actions played here: the sample upgrade costs 5000 copper and clearing a
        // queue 20 gold. A test that needs a poor player lowers the coin itself.
        GameLayerManager::instance()->m_userData.m_coin = 100000;
        GameLayerManager::instance()->m_userData.m_gold = 100;
    }
    // The half second is enough for the sandbox's immediate reply, and short enough that a reply
    // held for 2 s is still on its way when this returns.
    GameGeniusLayer* open() {
        GameGeniusLayer* window = GameGeniusLayer::create();
        GameLayerManager::addLayer(window, false);
        advance(0.5);
        return window;
    }
    // Positions count from 1 and tags from kFirstItemTag, hence the - 1: talent 10 has the tag
    // kFirstItemTag + 9. A failed ASSERT leaves only this helper, and the calling test goes on.
    void tapTalent(GameGeniusLayer* window, int position) {
        engine::Node* item = window->getChildByTag(GameGeniusLayer::kMenuTag)
                                 ->getChildByTag(GameGeniusLayer::kFirstItemTag + position - 1);
        ASSERT_NE(item, nullptr);
        engine::Size size = item->contentSize();
        tap(item->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.3);
    }
    // Looks through the direct children of the talent's node for a sprite that displays the named
    // frame. These nodes hang on the window itself, apart from the menu items that take the taps,
    // and have their own run of tags.
    static bool marker(GameGeniusLayer* window, int position, const char* frame) {
        engine::Node* node = window->getChildByTag(GameGeniusLayer::kFirstNodeTag + position - 1);
        engine::SpriteFrame* wanted = engine::SpriteFrameCache::instance().spriteFrameByName(frame);
        for (const auto& child : node->children()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child.get());
            if (sprite && sprite->isFrameDisplayed(wanted)) return true;
        }
        return false;
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
};

TEST_F(Talents, TheTreeShowsLevelsAndWhatCanRise) {
    GameGeniusLayer* window = open();
    EXPECT_EQ(server.lastRequest(msg::kTalentData), Body());
    ASSERT_TRUE(window->dataLoaded());
    EXPECT_TRUE(showsText("12/100"));
    // tf_up_0.png marks a talent that can rise. tf_up_1.png stands for both reasons why one
    // cannot: talent 9 is at 10/10, talent 10 has unmet conditions.
    EXPECT_TRUE(marker(window, 1, "tf_up_0.png"));
    EXPECT_TRUE(showsText("10/10"));
    EXPECT_TRUE(marker(window, 9, "tf_up_1.png")) << "at its maximum";
    EXPECT_TRUE(marker(window, 10, "tf_up_1.png")) << "closed";
    auto* item4 = dynamic_cast<engine::MenuItemSprite*>(
        window->getChildByTag(GameGeniusLayer::kMenuTag)->getChildByTag(GameGeniusLayer::kFirstItemTag + 3));
    ASSERT_NE(item4, nullptr);
    // The picture is the first child of the item's normal image, and it is this child, not the
    // menu item, that carries the flip and the grey state.
    auto* piece = dynamic_cast<GameSprite*>(item4->normalImage()->children().at(0).get());
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->isFlipY()) << "code -7";
    EXPECT_FALSE(piece->isGrayscale()) << "talent 4 is open";
    auto* item10 = dynamic_cast<engine::MenuItemSprite*>(
        window->getChildByTag(GameGeniusLayer::kMenuTag)->getChildByTag(GameGeniusLayer::kFirstItemTag + 9));
    EXPECT_TRUE(dynamic_cast<GameSprite*>(item10->normalImage()->children().at(0).get())->isGrayscale());
}

TEST_F(Talents, ATapBeforeTheTalentsArriveOnlyAsksToWait) {
    // The tap comes after about half a second, well before this reply, so the window has no
    // talents to open a dialog with.
    server.replyAfter(msg::kTalentData, 2.0, server.samples().repliesTo(msg::kTalentData).at(0));
    GameGeniusLayer* window = open();
    tapTalent(window, 1);
    EXPECT_TRUE(showsText("正在加载数据,请稍等"));
    EXPECT_TRUE(findAll<GameGeniusUpLayer>().empty());
}

TEST_F(Talents, AnUpgradeReloadsAndTheDialogIsRebuiltInPlace) {
    GameGeniusLayer* window = open();
    tapTalent(window, 1);
    // The pointer is kept for the last check: one dialog on screen that is also this very object
    // means it was redrawn, not closed and replaced.
    auto dialogs = findAll<GameGeniusUpLayer>();
    ASSERT_EQ(dialogs.size(), 1u);
    EXPECT_TRUE(showsText("武学根基"));
    EXPECT_TRUE(showsText("等级：   12 →13\n开放功能：无\n冷却时间： 30分钟\n费用： 5000铜钱\n"));
    press("升级天赋");
    EXPECT_EQ(server.lastRequest(msg::kTalentUpgrade), Body().i32(1));
    EXPECT_TRUE(showsText("升级成功！"));
    // One request came from opening the window, the second from the successful upgrade.
    EXPECT_EQ(server.count(msg::kTalentData), 2);
    EXPECT_EQ(findAll<GameGeniusUpLayer>().size(), 1u) << "the same dialog, redrawn";
    EXPECT_EQ(window->upLayer(), dialogs[0]);
}

// A slow server: an upgrade or a queue clearing is answered after the reply lock gave up and the
// player closed its dialog. The answer is told and the window asks for the talents again, so the
// next dialog shows the new level and the cleared queue.
TEST_F(Talents, AnAnswerAfterItsDialogClosedReloadsTheTalents) {
    struct Case {
        int msgId;
        const char* toast;
        std::function<void(GameGeniusUpLayer*)> act;
    };
    // Each case gives the message whose answer is held back, the toast that answer brings, and the
    // steps in the dialog that send the request.
    const Case cases[] = {
        {msg::kTalentUpgrade, "升级成功！", [this](GameGeniusUpLayer*) { press("升级天赋"); }},
        {CoolDown::kQueueClear.buy, "清除冷却时间",
         [this](GameGeniusUpLayer* dialog) {
             // The queue with tag 1 is the one still counting down. Its clear button only brings
             // up the price question, so 确定 has to be pressed before the buying message goes out.
             for (UITimeController* c : findAll<UITimeController>()) {
                 if (c->tag() == 1)
                     dialog->buttonClearCDCallBack(c->getChildByTag(UITimeController::kMenuTag), 0);
             }
             advance(0.3);
             press("确定");
         }},
    };
    GameGeniusLayer* window = open();
    for (const Case& c : cases) {
        advance(5);  // the last toast goes
        tapTalent(window, 1);
        GameGeniusUpLayer* dialog = findAll<GameGeniusUpLayer>().at(0);
        // The action needs the dialog open, so it runs inside this call; the answer is still
        // outstanding when the call returns.
        askPastTheLock(c.msgId, server.samples().repliesTo(c.msgId).at(0), [&] { c.act(dialog); });
        ASSERT_NE(dialog->closeButton(), nullptr);
        tapNode(*this, dialog->closeButton());
        ASSERT_TRUE(findAll<GameGeniusUpLayer>().empty());
        // Counted after the dialog has closed and before the answer arrives, so the one extra
        // request can only come from the window's reaction to that answer.
        int loads = server.count(msg::kTalentData);
        advance(4);
        EXPECT_TRUE(showsText(c.toast)) << c.msgId;
        EXPECT_EQ(server.count(msg::kTalentData), loads + 1) << c.msgId;
    }
}

TEST_F(Talents, TheActionFollowsLevelConditionsAndCopper) {
    GameGeniusLayer* window = open();
    struct Case {
        int position;
        int coin;
        const char* note;
        bool enabled;
    };
    // Talent 9 is at its maximum and talent 10 has unmet conditions, so their button is disabled.
    // Too little copper does not disable it: for talent 2 the button stays usable because it then
    // leads to getting copper.
    const Case cases[] = {{9, 100000, "已达到等级上限", false},
                          {10, 100000, "升级条件未达成", false},
                          {2, 100, "铜钱不足,获取铜钱", true}};
    for (const Case& c : cases) {
        // Set before the tap, because the tap builds the dialog and its note depends on the copper
        // held then.
        GameLayerManager::instance()->m_userData.m_coin = c.coin;
        tapTalent(window, c.position);
        auto dialogs = findAll<GameGeniusUpLayer>();
        ASSERT_EQ(dialogs.size(), 1u) << c.position;
        EXPECT_TRUE(showsText(c.note)) << c.position;
        EXPECT_EQ(dialogs[0]->actionButton()->isEnabled(), c.enabled) << c.position;
        if (c.position == 10) {
            // An unmet condition is listed in red with the level it needs: 武学根基 must reach 25, and
            // the sample has it at 12.
            EXPECT_TRUE(
                showsText("\n开放功能：无\n开启条件：\n<font color='#FF0000'>武学根基(等级25)未达成</font>\n"
                          "<font color='#FF0000'>聚宝乾坤(等级5)未达成</font>"));
        }
        // The last case leaves its dialog open, since the press after the loop needs its button.
        if (c.position != 2) {
            dialogs[0]->closeButtonEvent(nullptr, 0);
            advance(0.3);
        }
    }
    press("获取铜钱");
    EXPECT_TRUE(findAll<GameGeniusUpLayer>().empty()) << "the dialog closes first";
    // The window has to drop its pointer as well, or it would go on naming a dialog that has
    // closed.
    EXPECT_EQ(window->upLayer(), nullptr);
}

// A queue that can take an upgrade shows yellow, also when it is idle from the start (its title);
// a queue counting down that cannot is red.
TEST_F(Talents, EachQueueShowsWhetherItCanTakeAnUpgradeInItsColour) {
    GameGeniusLayer* window = open();
    tapTalent(window, 1);
    auto cools = findAll<UITimeController>();
    ASSERT_EQ(cools.size(), 3u);
    constexpr engine::Color3B kYellow{255, 255, 0}, kRed{255, 0, 0};
    for (UITimeController* c : cools) {
        // The sample's queues: open and idle, 90 s and closed, half a second left.
        engine::Color3B want = c->tag() == 1 ? kRed : kYellow;
        EXPECT_EQ(c->getTimeItem()->color(), want) << c->tag();
        // The third queue had half a second left when the talents arrived. Opening the window and
        // tapping the talent took about 0.8 s, so it is over by now, and only the 90 s queue still
        // runs.
        EXPECT_EQ(c->isTimeOver(), c->tag() != 1) << c->tag();
    }
    // The colours must also hold while the time is redrawn each second. The 90 s queue is still
    // far from its end, so it stays red.
    advance(2);
    for (UITimeController* c : cools) EXPECT_EQ(c->getTimeItem()->color(), c->tag() == 1 ? kRed : kYellow);
}

TEST_F(Talents, QueuesCountFromTheirArrivalAndAreClearedForTheirPrice) {
    GameGeniusLayer* window = open();
    tapTalent(window, 1);
    auto cools = findAll<UITimeController>();
    ASSERT_EQ(cools.size(), 3u);
    GameGeniusUpLayer* dialog = findAll<GameGeniusUpLayer>().at(0);
    // The second queue: 90 s, not usable. Its clear button asks the price by type and index.
    engine::Node* second = nullptr;
    for (UITimeController* c : cools) {
        if (c->tag() == 1) second = c;
    }
    ASSERT_NE(second, nullptr);
    // The menu inside the queue's box is passed as the sender. It is the only thing in this call
    // that tells one queue from another.
    dialog->buttonClearCDCallBack(second->getChildByTag(UITimeController::kMenuTag), 0);
    advance(0.3);
    // Tags count from 0 but the request counts queues from 1, so the box with tag 1 is asked for
    // as 2.
    EXPECT_EQ(server.lastRequest(100602), Body().i32(102).i32(2));
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(),
              "您是否确定花费<font color='#FF7F00'>20元宝</font>清除该冷却时间？");
    press("确定");
    // The purchase repeats the type and index of the price question, so what is paid for is the
    // queue that was asked about.
    EXPECT_EQ(server.lastRequest(100603), Body().i32(102).i32(2));
    EXPECT_TRUE(showsText("清除冷却时间"));

    // Opened long after the reply, the dialog counts what is left now.
    advance(60);
    dialog->closeButtonEvent(nullptr, 0);
    advance(0.3);
    server.replyAlways(msg::kTalentData, Body());  // nothing new arrives
    tapTalent(window, 1);
    ASSERT_FALSE(findAll<GameGeniusUpLayer>().empty());
    std::vector<std::string> shown = textsShown();
    // The queue has run for about 60 of its 90 s since the talents arrived, and the prefix accepts
    // 20 to 29 s left. A count that began only when the dialog opened would stand near 00:01:29,
    // which the next check rules out.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](const std::string& t) {
        return t.starts_with("00:00:2");
    })) << "about 29 s of the 90 are left";
    EXPECT_FALSE(showsText("00:01:29"));
}

TEST_F(Talents, AShownAgainWindowRedrawsWithoutAskingFromTheLastAnswer) {
    open();
    // Opening the window has already asked once, so the comparison is with this count and not with
    // zero.
    int before = server.count(msg::kTalentData);
    GameLayer* cover = GameBagLayer::create();
    GameLayerManager::addLayer(cover, true);
    advance(0.3);
    GameLayerManager::removeLayer(cover, true);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kTalentData), before);
    EXPECT_TRUE(showsText("12/100"));

    // An answer that arrives while the window is covered is drawn when it is shown again.
    cover = GameBagLayer::create();
    GameLayerManager::addLayer(cover, true);
    advance(0.3);
    Body talentOne;
    // The 13 and the 100 are the level and the maximum that the window later shows as 13/100. The
    // sample has 12/100, so the text alone tells which answer was drawn.
    talentOne.i32(1).i32(1).i32(13).i32(100).i32(0).i32(0).i32(0);
    talentOne.boolean(true).boolean(true).i32(30).i32(5000).boolean(true).str("").i32(0);
    // Pushed without a request while the bag covers the window: the window must keep the answer
    // although it is not in view.
    server.push(msg::kTalentData, talentOne);
    advance(0.3);
    GameLayerManager::removeLayer(cover, true);
    advance(0.3);
    EXPECT_TRUE(showsText("13/100"));
    // The old text must be gone too; otherwise the new tree would have been added to the old one
    // instead of replacing it.
    EXPECT_FALSE(showsText("12/100"));
}

TEST_F(Talents, TheWayToTheScheduleClosesTheDialogAndTheWindowFirst) {
    GameGeniusLayer* window = open();
    tapTalent(window, 1);
    ASSERT_EQ(findAll<GameGeniusUpLayer>().size(), 1u);
    // No button leads there; the dialog is asked directly.
    findAll<GameGeniusUpLayer>()[0]->gotoQuickenManager();
    advance(0.5);
    EXPECT_TRUE(findAll<GameGeniusUpLayer>().empty());
    EXPECT_TRUE(findAll<GameGeniusLayer>().empty());
    ASSERT_EQ(findAll<GameQuickenManager>().size(), 1u);
    // The schedule must end up as the top layer, with neither the dialog nor the window left over
    // or under it.
    EXPECT_EQ(GameLayerManager::getTopLayer(), findAll<GameQuickenManager>()[0]);
}

}  // namespace
}  // namespace game::test
