// The task window, played as a player plays it: open it from the main screen's top menu, switch
// tabs, pick tasks and press their buttons over the sandbox's sample tasks. Each case checks what
// was sent, what is shown and which panels were kept.
#include <gtest/gtest.h>

#include "activity/task/GameRunTaskLayer.h"
#include "activity/task/GameTaskLayer.h"
#include "activity/task/GameTaskPanelLayer.h"
#include "base/GameLabelTTF.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/render/SpriteFrameCache.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// Sample tasks (sandbox/replies/tasks.txt).
constexpr int kFirstSteps = 101, kSmith = 102, kBandits = 201, kEscort = 202;

// Taps the middle of a node, found in the node's own space and converted to world space: a node of
// 100 by 40 is tapped at (50, 20) from its corner. A null node records a failure and ends only
// this helper, so the calling case goes on.
void tapNode(GameTest& t, engine::Node* node) {
    ASSERT_NE(node, nullptr);
    engine::Size size = node->contentSize();
    t.tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    t.advance(0.5);
}

// Finds the entry by its tag, so its place in the menu doesn't matter. A missing main screen, menu
// or entry leaves the pointer null, which tapNode then reports.
void pressTaskEntry(GameTest& t) {
    GameMainLayer* main = GameMainLayer::existing();
    GameMenuLayer* hud = main ? main->menuLayer() : nullptr;
    engine::Node* entry = nullptr;
    if (GameTouchMenu* top = hud ? hud->topMenu() : nullptr) {
        for (engine::MenuItem* item : top->items()) {
            if (item->tag() == hud::kTask) entry = item;
        }
    }
    tapNode(t, entry);
}

const TourRow taskRow{{"task window", pressTaskEntry, nullptr, enterMainScreen}};

// One task as the main list carries it: id, name, a zero, then status. Status decides the entry's
// caption: 0 reads as a new task, 2 as a reward to collect, and 1 shows the task's own name.
Body taskEntry(int id, std::string_view name, int status) {
    return Body().i32(id).str(name).i32(0).i32(status);
}

// Opens the window over the sample tasks and waits for its first answers. The window pointer is
// borrowed from the layer manager, so it must not be used once a case has closed the window.
class TaskWindow : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // Enough gold for both sample prices, 30 to finish and 20 to refresh; a case about running
        // short sets its own amount.
        GameLayerManager::instance()->m_userData.m_gold = 100;
        // Raised here so that the first case can see that opening the window lowers it.
        GameLayerManager::instance()->m_taskFlag = true;
        GameLayerManager::addLayer(GameTaskLayer::create(), false);
        advance(0.5);
        window = findAll<GameTaskLayer>().at(0);
    }
    // Null when no panel is shown or when the panel is of another kind, so a case that may have
    // neither checks it before reading through it.
    TaskDetailPanel* shown() const { return dynamic_cast<TaskDetailPanel*>(window->shownPanel()); }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.5);
    }
    // Tabs choose the kind of task and are found by tag, while entries are the tasks listed within
    // a tab and are found by index.
    void pressTab(int tag) { tapNode(*this, window->tabButton(tag)); }
    // The window's list entry (tab of the frame) with this index.
    void pickEntry(int index) { tapNode(*this, window->tab(index)); }
    // Walks the star tags from the base up to the maximum and counts the sprites that show the lit
    // frame. A tag without a sprite counts as unlit, so a panel with no stars gives 0. A panel
    // must be shown.
    int starsLit() const {
        int lit = 0;
        for (int i = 0; i < kMaxStars; ++i) {
            auto* star =
                dynamic_cast<engine::Sprite*>(shown()->getChildByTag(TaskDetailPanel::kStarTagBase + i));
            if (star &&
                star->displayFrame() == engine::SpriteFrameCache::instance().spriteFrameByName("1_20.png"))
                ++lit;
        }
        return lit;
    }

    GameTaskLayer* window = nullptr;
};

TEST_F(TaskWindow, OpensOnTheMainTabAndShowsTheFirstTask) {
    EXPECT_FALSE(GameLayerManager::instance()->m_taskFlag);
    // Opening sends two requests: the list, then the details of its first task without a tap.
    EXPECT_EQ(server.lastRequest(msg::kMainTasks), Body());
    EXPECT_EQ(server.lastRequest(msg::kTaskDetail), Body().i32(kFirstSteps));
    ASSERT_EQ(window->tabCount(), 2);
    // Status 2 and 0 take the place of the names, with a badge.
    EXPECT_EQ(window->tab(0)->getLabel()->string(), "可领奖");
    EXPECT_EQ(window->tab(1)->getLabel()->string(), "新任务");
    EXPECT_NE(window->tab(1)->getChildByTag(GameTaskLayer::kBadgeTag), nullptr);
    EXPECT_TRUE(showsText("初入江湖"));
    EXPECT_TRUE(showsText("击败<a href='event:npc|1'>山道上的毛贼</a><font color='#FF00'>(3/3)</font>"));
    for (const char* reward : {"铜钱x500", "修为x100", "金创药"}) EXPECT_TRUE(showsText(reward)) << reward;
    EXPECT_TRUE(showsText("领取奖励"));
    EXPECT_FALSE(showsText("刷新任务")) << "a main task has no daily part";
    // The sample player has the daily tab: it shows, and the loop tab moves below it.
    UIRadio* daily = window->tabButton(GameTaskLayer::kDailyTabTag);
    EXPECT_TRUE(daily->isVisible() && daily->isEnabled());
    // 260 below the top with the daily tab showing, against 160 when it is hidden: the loop tab
    // moves by 100 to fill the gap.
    EXPECT_FLOAT_EQ(window->tabButton(GameTaskLayer::kLoopTabTag)->position().y, window->contentTop() - 260);
}

// A second window is opened over the fixture's, because that one has already read the sample list
// with the daily tab unlocked. The boolean after the list is the unlock.
TEST_F(TaskWindow, TheDailyTabStaysHiddenUntilTheServerUnlocksIt) {
    GameTaskLayer* fresh = GameTaskLayer::create();
    // Set before the layer is added, so that the window's first list request gets this answer.
    server.reply(msg::kMainTasks, Body().i32(0).boolean(false));
    GameLayerManager::addLayer(fresh, false);
    advance(0.5);
    UIRadio* daily = fresh->tabButton(GameTaskLayer::kDailyTabTag);
    EXPECT_FALSE(daily->isVisible() || daily->isEnabled());
    EXPECT_FLOAT_EQ(fresh->tabButton(GameTaskLayer::kLoopTabTag)->position().y, fresh->contentTop() - 160);
    EXPECT_EQ(fresh->tabCount(), 0) << "an empty list shows no entry";
    EXPECT_EQ(fresh->shownPanel(), nullptr);
}

// A reload compares the new list with the old by status. First steps stays at 2 and keeps its
// panel; the smith goes from 0 to 1 and gets a new one.
TEST_F(TaskWindow, AcceptingReloadsTheListKeepingUnchangedPanelsAndTheShownTask) {
    pickEntry(1);
    EXPECT_EQ(server.lastRequest(msg::kTaskDetail), Body().i32(kSmith));
    EXPECT_EQ(window->selectedMainTaskId(), kSmith);
    // The address is kept to tell the same panel from an equal one built anew.
    TaskDetailPanel* firstSteps = window->mainPanels().at(0).second.get();
    // Counted after the smith was picked, so his first fetch is already in the number and only
    // later fetches add to it.
    int details = server.count(msg::kTaskDetail);

    // The answer to the reload must be in place before the press, since accepting asks for the
    // list at once.
    server.reply(msg::kMainTasks, Body()
                                      .i32(2)
                                      .append(taskEntry(kFirstSteps, "初入江湖", 2))
                                      .append(taskEntry(kSmith, "拜访铁匠", 1))
                                      .boolean(true));
    press("接受任务");
    EXPECT_EQ(server.lastRequest(msg::kAcceptTask), Body().i32(kSmith));
    EXPECT_TRUE(showsText("接受任务")) << "the toast";
    EXPECT_EQ(window->mainPanels().at(0).second.get(), firstSteps) << "its status did not change";
    // With status 1 the caption is the task's name again, no longer the one for a new task.
    EXPECT_EQ(window->tab(1)->getLabel()->string(), "拜访铁匠");
    // The accepted task has a new panel, shown again as the one last picked, and fetched anew.
    EXPECT_EQ(shown(), window->mainPanels().at(1).second.get());
    EXPECT_EQ(server.count(msg::kTaskDetail), details + 1);
    EXPECT_EQ(server.lastRequest(msg::kTaskDetail), Body().i32(kSmith));
    // Back to the kept panel: its details are not asked for again.
    advance(3);
    // The kept panel still holds its details, so the count stays at one above the baseline.
    pickEntry(0);
    EXPECT_EQ(shown(), firstSteps);
    EXPECT_EQ(server.count(msg::kTaskDetail), details + 1);
    EXPECT_TRUE(showsText("初入江湖"));
}

// Tasks 7 and 8 have the same name, so the list shows one entry, and the panel behind it is that
// of 8, which comes later in the reply. Going to the daily tab and back brings the main list in
// afresh.
TEST_F(TaskWindow, TwoTasksOfOneNameShareOneEntryWithTheLaterPanel) {
    server.reply(msg::kMainTasks,
                 Body().i32(2).append(taskEntry(7, "同名", 1)).append(taskEntry(8, "同名", 1)).boolean(true));
    pressTab(GameTaskLayer::kMainTabTag);
    tapNode(*this, window->tabButton(GameTaskLayer::kDailyTabTag));
    server.reply(msg::kMainTasks,
                 Body().i32(2).append(taskEntry(7, "同名", 1)).append(taskEntry(8, "同名", 1)).boolean(true));
    pressTab(GameTaskLayer::kMainTabTag);
    ASSERT_EQ(window->tabCount(), 1);
    EXPECT_EQ(window->mainPanels().at(0).second->task().taskId, 8);
}

// Covers both sides of the price of 30: with 29 gold the press only offers a recharge and sends
// nothing, with 30 it sends the task's id.
TEST_F(TaskWindow, TheDailyTabShowsTheLastAcceptedTaskWithItsStarsAndFinishesItForGold) {
    pressTab(GameTaskLayer::kDailyTabTag);
    EXPECT_EQ(server.lastRequest(msg::kDailyTasks), Body());
    EXPECT_TRUE(window->onDailyTab());
    ASSERT_NE(shown(), nullptr);
    EXPECT_EQ(shown()->task().taskId, kBandits);
    EXPECT_EQ(starsLit(), 6);
    EXPECT_TRUE(showsText("快速完成"));
    EXPECT_TRUE(showsText("花费30元宝"));
    EXPECT_TRUE(showsText("3/10"));

    GameLayerManager::instance()->m_userData.m_gold = 29;
    press("快速完成");
    EXPECT_EQ(server.count(msg::kQuickFinishTask), 0);
    EXPECT_TRUE(showsText("您拥有的元宝不足，是否充值?"));
    // The dialog has to go before the next press, which is meant for the window beneath it.
    findAll<GameDialog>().at(0)->closeButtonEvent(nullptr, 0);
    advance(0.3);

    GameLayerManager::instance()->m_userData.m_gold = 30;
    // Taken just before the press, so that the one extra list request can only come from finishing
    // the task.
    int lists = server.count(msg::kDailyTasks);
    press("快速完成");
    EXPECT_EQ(server.lastRequest(msg::kQuickFinishTask), Body().i32(kBandits));
    EXPECT_TRUE(showsText("快速完成任务"));
    EXPECT_EQ(server.count(msg::kDailyTasks), lists + 1) << "the tab is loaded again";
}

// The question depends on a flag kept by the panel class, not by one panel: it is up once the
// ten-star task has been shown, and a confirmed refresh takes it down.
TEST_F(TaskWindow, ATenStarTaskMakesTheRefreshAskFirst) {
    pressTab(GameTaskLayer::kDailyTabTag);
    pickEntry(1);
    EXPECT_EQ(shown()->task().taskId, kEscort);
    EXPECT_EQ(starsLit(), 10);
    EXPECT_TRUE(showsText("恭喜你获得十星任务"));
    EXPECT_TRUE(GameTaskPanelLayer::hasMaxStarTask());
    EXPECT_TRUE(showsText("花费20元宝"));

    // Asked twice: closing the dialog sends nothing, and only the confirm button sends the
    // refresh.
    press("刷新任务");
    EXPECT_EQ(server.count(msg::kRefreshDaily), 0);
    ASSERT_TRUE(showsText("您当前日常任务列中存在最高等级十星任务，是否继续刷新?"));
    findAll<GameDialog>().at(0)->closeButtonEvent(nullptr, 0);
    advance(0.3);
    EXPECT_EQ(server.count(msg::kRefreshDaily), 0) << "declined";

    press("刷新任务");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kRefreshDaily), Body());
    EXPECT_FALSE(GameTaskPanelLayer::hasMaxStarTask());
    EXPECT_TRUE(showsText("任务已经刷新"));
}

// The flag is raised by hand to show that the loop tab ignores it: its refresh goes out without
// the question the daily tab would ask.
TEST_F(TaskWindow, TheLoopTabRefreshesWithoutAQuestionAndAnEmptyLoopFallsBackToMain) {
    GameTaskPanelLayer::setHasMaxStarTask(true);
    pressTab(GameTaskLayer::kLoopTabTag);
    EXPECT_FALSE(window->onMainTab() || window->onDailyTab());
    ASSERT_NE(dynamic_cast<GameRunTaskLayer*>(shown()), nullptr);
    EXPECT_TRUE(showsText("5/20"));
    EXPECT_EQ(starsLit(), 0);

    // The refresh is followed by a new loop list, so the empty one is set before the press.
    server.reply(msg::kLoopTasks, Body().i32(0));
    press("刷新任务");
    EXPECT_EQ(server.lastRequest(msg::kRefreshLoop), Body());
    EXPECT_TRUE(showsText("跑累了，明儿个再来！！！"));
    EXPECT_TRUE(window->onMainTab());
    // The radios must follow the fallback too, or the lit tab would differ from the list shown.
    EXPECT_TRUE(window->tabButton(GameTaskLayer::kMainTabTag)->isOn());
    EXPECT_FALSE(window->tabButton(GameTaskLayer::kLoopTabTag)->isOn());
    // The flag belongs to the class and outlives this window, so it is lowered again for the cases
    // that follow.
    GameTaskPanelLayer::setHasMaxStarTask(false);
}

// The window registers itself as the handler of three link keys. A key is only the part before the
// bar: the link "event:npc|1" is found under "event:npc", and what follows the bar is its
// argument.
TEST_F(TaskWindow, LinksOpenTheirPlacesAndOnlyTheWindowLinkKeepsItOpen) {
    for (const char* key : {"event:npc", "event:win", "event:scene"}) {
        EXPECT_EQ(GameLabelTTF::findEvenCallBack(key), window) << key;
    }
    TextEvent win = TextEvent::fromTarget("event:win|3");
    window->onEvenCallBack(win);
    advance(0.5);
    EXPECT_EQ(findAll<GameTaskLayer>().size(), 1u);
    // Whatever the window link opened goes first.
    for (int i = 0; i < 5 && GameLayerManager::getTopLayer() && GameLayerManager::getTopLayer() != window;
         ++i) {
        // Taken off one at a time, five at most, so a window that opened others still ends up on
        // top.
        GameLayerManager::removeLayer(GameLayerManager::getTopLayer(), false);
        advance(0.2);
    }
    // This link closes the window, so it comes last; the pointer is not used after it.
    TextEvent npc = TextEvent::fromTarget("event:npc|1");
    window->onEvenCallBack(npc);
    advance(0.5);
    EXPECT_TRUE(findAll<GameTaskLayer>().empty());
    EXPECT_EQ(GameLabelTTF::findEvenCallBack("event:npc"), nullptr) << "the keys go with the window";
}

// Details belong to the task they were asked for, not to whichever panel is showing when they
// arrive.
TEST_F(TaskWindow, LateDetailsOfATaskLeftBehindNeverLandOnTheTaskShown) {
    // The smith's details are slow: they come past the lock, once the player is on the first task.
    Body smithAccepted = Body()
                             .i32(kSmith)
                             .i32(1)
                             .str("拜访铁匠")
                             .i32(0)
                             .str("到铁匠铺拜访王铁匠")
                             .str("")
                             .i32(0)
                             .i32(1)
                             .i32(1)  // accepted: its button cancels
                             .i32(300)
                             .i32(0)
                             .i32(20)
                             .i32(0)
                             .i32(0)
                             .i32(0);
    // The answer is held for 25 seconds. The first pick and the wait of 21 use about 21.5, the
    // player then moves to the first task, and the last wait of 6 runs past the answer's arrival.
    server.replyAfter(msg::kTaskDetail, 25, sandbox::frame(msg::kTaskDetail, smithAccepted));
    pickEntry(1);
    advance(21);
    pickEntry(0);
    advance(6);
    ASSERT_EQ(shown()->task().taskId, kFirstSteps);
    // The list entry and the fetched details are checked apart: the panel could keep the right
    // task while showing another's details.
    EXPECT_EQ(shown()->detail().taskId, kFirstSteps);
    EXPECT_TRUE(showsText("初入江湖"));
    EXPECT_FALSE(showsText("取消任务")) << "the smith's button on the first task's panel";
    EXPECT_EQ(server.count(msg::kCancelTask), 0);
}

}  // namespace
}  // namespace game::test
