// Liveness, played as a player plays it: open it from the main screen's top menu, claim a task's
// points through its dialog, re-roll the multiplier, claim the bonus and buy a ring, over the
// sandbox's sample day. Each case checks what was sent and what the window shows.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "activity/liveness/GameLivenessDialog.h"
#include "activity/liveness/GameLivenessLayer.h"
#include "activity/liveness/LivenessBuyLayer.h"
#include "activity/liveness/RingCell.h"
#include "base/GameLabelTTF.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"
#include "ui/UIProgressBar.h"

namespace game::test {
namespace {

// Works at two levels: free functions find their way from the main screen and feed the three tour
// rows, while the Liveness fixture adds the window directly and keeps a pointer to it. Cases queue
// an answer for a request, act through a tap or a reload, and then check the request sent, the
// texts shown and the state of the window. The window outlives a reload, but its ring cells do
// not, so cells and buttons are looked up afresh each time. The slow-answer case depends on exact
// waits, and the marker cases on which cell the marker hangs from.
constexpr int kTrialTask = 1;
// The goods ids of the two rings in the sample day, in the order of their cells: index 0 is the
// first, index 1 the second.
constexpr int kJadeRing = 7001, kGoldRing = 7002;

void tapNode(GameTest& t, engine::Node* node) {
    // A fatal check in a helper ends just the helper. The caller goes on, so a null node is
    // reported here and the failure of later checks follows from it.
    ASSERT_NE(node, nullptr);
    engine::Size size = node->contentSize();
    t.tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
    t.advance(0.5);
}

void pressLivenessEntry(GameTest& t) {
    GameMainLayer* main = GameMainLayer::existing();
    // Each step on the way to the menu allows for null. If the screen, the menu or the entry is
    // not there, entry stays null and tapNode reports it without a crash.
    GameMenuLayer* hud = main ? main->menuLayer() : nullptr;
    engine::Node* entry = nullptr;
    if (GameTouchMenu* top = hud ? hud->topMenu() : nullptr) {
        for (engine::MenuItem* item : top->items()) {
            if (item->tag() == hud::kLiveness) entry = item;
        }
    }
    tapNode(t, entry);
}

// Puts away the dialog (when one opened) and the window, and nothing beneath them.
void closeLiveness(GameTest& t) {
    // A dialog over the window takes two rounds, the window alone takes one. The loop ends as soon
    // as the window is gone, so the main screen stays, and the limit of 3 keeps a layer that will
    // not go from holding it up forever.
    for (int i = 0; i < 3 && !t.findAll<GameLivenessLayer>().empty(); ++i) {
        if (GameLayer* top = GameLayerManager::getTopLayer()) GameLayerManager::removeLayer(top, false);
        t.advance(0.3);
    }
}

// This row opens a single layer and passes null where the next two pass closeLiveness to put away
// the second layer they may open.
const TourRow livenessRow{{"liveness", pressLivenessEntry, nullptr, enterMainScreen}};
const TourRow claimDialogRow{{"liveness claim dialog",
                              [](GameTest& t) {
                                  pressLivenessEntry(t);
                                  // Without a claimable task on screen the tap is left out, and
                                  // the row goes on with just the window.
                                  if (t.labelShowing("可领取")) t.tap("可领取");
                                  t.advance(0.5);
                              },
                              closeLiveness, enterMainScreen}};
const TourRow ringPurchaseRow{{"liveness ring purchase",
                               [](GameTest& t) {
                                   pressLivenessEntry(t);
                                   auto windows = t.findAll<GameLivenessLayer>();
                                   if (!windows.empty() && !windows[0]->ringCells().empty()) {
                                       tapNode(t, windows[0]->ringCells()[0]->background());
                                   }
                               },
                               closeLiveness, enterMainScreen}};

// The sample day with other bonus flags and no rings.
Body day(bool allCompleted, bool allClaimed) {
    return Body()
        .i32(1)
        .i32(kTrialTask)
        .str("完成一次试炼")
        .str("")
        .i32(10)
        .i32(1)
        .i32(1)
        .boolean(true)
        .boolean(false)
        .boolean(allCompleted)
        .boolean(allClaimed)
        .i32(50)
        .f32(1.0f)
        .i32(10)
        .i32(0);
}

class Liveness : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        GameLayerManager::instance()->m_userData.m_gold = 100;
        // Raised before the window is added, so that the first case can show that opening it
        // clears the flag.
        GameLayerManager::instance()->m_livenessFlag = true;
        GameLayerManager::addLayer(GameLivenessLayer::create(), false);
        advance(0.5);
        // at(0) throws when no window came up, which ends the case there and keeps a null window
        // out of the later steps.
        window = findAll<GameLivenessLayer>().at(0);
    }
    GameLivenessDialog* openClaimDialog() {
        tap("可领取");
        advance(0.5);
        // Returns null when the tap opened nothing, so callers check the result before using it.
        auto dialogs = findAll<GameLivenessDialog>();
        return dialogs.empty() ? nullptr : dialogs.at(0);
    }
    // A cell takes its touch on the background node, and the same node becomes the parent of the
    // marker.
    void touchRing(int i) { tapNode(*this, window->ringCells().at(i)->background()); }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.5);
    }
    bool showsRich(std::string_view text) const {
        for (GameLabelTTF* label : findAll<GameLabelTTF>()) {
            // Compares the label's source text, tags included, so a check can tell the plain
            // points from the coloured bonus.
            if (label->getText() == text) return true;
        }
        return false;
    }

    GameLivenessLayer* window = nullptr;
};

TEST_F(Liveness, OpensWithTheDaysTasksPointsAndRings) {
    EXPECT_FALSE(GameLayerManager::instance()->m_livenessFlag);
    EXPECT_EQ(server.lastRequest(msg::kOpenLiveness), Body());
    ASSERT_EQ(window->tasks().size(), 4u);
    for (const char* text :
         {"完成一次试炼", "1/1", "已领取", "进行中", "4/10", "120", "青玉戒", "积分：100", "紫金戒"}) {
        EXPECT_TRUE(showsText(text)) << text;
    }
    EXPECT_TRUE(labelShowing("可领取"));
    EXPECT_FLOAT_EQ(window->liveBar()->percentage(), 50) << "two of four tasks are complete";
    EXPECT_FALSE(window->claimAllButton()->isEnabled());
    EXPECT_EQ(window->ringCells().size(), 2u);
}

TEST_F(Liveness, TheBonusButtonFollowsTheServersFlags) {
    struct Case {
        bool completed, claimed;
        const char* caption;
        bool enabled;
    };
    // The order matters: the row with all completed and nothing claimed comes last and leaves the
    // button enabled for the claim after the loop.
    for (const Case& c : {Case{false, false, "领取", false}, Case{true, true, "已领取", false},
                          Case{true, false, "领取", true}}) {
        server.reply(msg::kOpenLiveness, day(c.completed, c.claimed));
        // Asks for the day again without opening a second window, and the one already open redraws
        // from the answer.
        GameLivenessLayer::requestOpenLiveness();
        advance(0.5);
        UIButtonObject* button = window->claimAllButton();
        EXPECT_EQ(button->getButtonLabelText(), c.caption);
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.caption;
        EXPECT_EQ(button->isHighlight(), c.enabled);
    }
    int opens = server.count(msg::kOpenLiveness);
    tapNode(*this, window->claimAllButton());
    EXPECT_EQ(server.lastRequest(msg::kClaimAllPoints), Body());
    EXPECT_TRUE(showsText("领取积分成功"));
    EXPECT_EQ(server.count(msg::kOpenLiveness), opens + 1);
}

TEST_F(Liveness, TheBonusIsTakenInSinglePrecisionAndTruncated) {
    struct Case {
        int base;
        float factor;
        int bonus;
    };
    // The bonus is base times factor less base, with the fraction cut off: 7 at 1.25 is 8.75, less
    // 7 is 1.75, so 1. The row 10 at 1.3 depends on the precision: 1.3f lies slightly below 1.3,
    // so a double product would stay under 13 and give 2, while the float product rounds to 13 and
    // gives 3. A factor that is not finite gives no bonus.
    for (const Case& c : {Case{10, 1.5f, 5}, Case{10, 1.0f, 0}, Case{10, 1.3f, 3}, Case{7, 1.25f, 1},
                          Case{10, std::numeric_limits<float>::quiet_NaN(), 0},
                          Case{10, std::numeric_limits<float>::infinity(), 0}}) {
        EXPECT_EQ(livenessBonus(c.base, c.factor), c.bonus) << c.base << " at " << c.factor;
    }
    // The expected value is 2147483647 / 2 + 1 = 1073741824, a power of two that a float holds
    // exactly. The raw product is far outside int, and converting it unchecked would be undefined
    // behaviour.
    EXPECT_EQ(livenessBonus(std::numeric_limits<int>::max(), 1e20f), std::numeric_limits<int>::max() / 2 + 1)
        << "held, not overflowed";
}

TEST_F(Liveness, AClaimShowsThePointsAtTheMultiplierWhichARerollChanges) {
    GameLivenessDialog* dialog = openClaimDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsText("1.50"));
    EXPECT_TRUE(showsText("花费10元宝"));
    // 10 points at 1.50 come to 15, shown as 10 and a coloured 5. At 2.00, after the reroll, the
    // coloured part is 10.
    EXPECT_TRUE(showsRich("10<font color='#00FF00'>＋5</font>"));

    press("刷新倍率");
    EXPECT_EQ(server.lastRequest(msg::kRefreshFactor), Body());
    EXPECT_TRUE(showsText("倍率已刷新"));
    EXPECT_TRUE(showsText("2.00"));
    EXPECT_TRUE(showsText("花费20元宝"));
    EXPECT_TRUE(showsRich("10<font color='#00FF00'>＋10</font>"));
    // The window keeps the new multiplier; the price of a reroll stays the one of its own list,
    // so the next dialog quotes that until the list is asked again.
    EXPECT_FLOAT_EQ(window->getFactor(), 2.0f);
    EXPECT_EQ(window->getMorePointCost(), 10);
    dialog->closeButtonEvent(nullptr, 0);
    advance(0.5);
    // The old dialog is gone after its close, so the pointer has to be taken again before it is
    // used.
    dialog = openClaimDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->refreshCost(), 10);
    EXPECT_TRUE(showsText("花费10元宝"));

    int opens = server.count(msg::kOpenLiveness);
    press("领取积分");
    EXPECT_EQ(server.lastRequest(msg::kClaimTaskPoints), Body().i32(kTrialTask));
    EXPECT_TRUE(showsText("领取积分成功"));
    EXPECT_TRUE(findAll<GameLivenessDialog>().empty());
    // A claim closes the dialog and asks for the list exactly once more, which is how the window
    // learns that the points are taken.
    EXPECT_EQ(server.count(msg::kOpenLiveness), opens + 1);
}

// Claiming one task's points is slow: past the wait the player closes its dialog and opens the
// other task's. The first task's late answer never closes that dialog as though its points were
// claimed.
TEST_F(Liveness, AClosedDialogsLateClaimLeavesTheNextTasksDialogOpen) {
    // Both tasks are finished and unclaimed, so two dialogs can be opened one after the other. The
    // sample day's own tasks are replaced for this.
    Body tasks = Body().i32(2);
    for (auto [id, name] : {std::pair{kTrialTask, "完成一次试炼"}, std::pair{kTrialTask + 1, "完成一次比武"}})
        tasks.i32(id).str(name).str("").i32(10).i32(1).i32(1).boolean(true).boolean(false);
    server.reply(msg::kOpenLiveness, tasks.boolean(false).boolean(false).i32(50).f32(1.0f).i32(10).i32(0));
    GameLivenessLayer::requestOpenLiveness();
    advance(0.5);
    // Collects the buttons anew on each call, because the window may have redrawn since the last
    // one. Hidden buttons are passed over, so the indexes follow the claimable tasks on screen.
    auto claimButtons = [this] {
        std::vector<UIButtonObject*> found;
        for (UIButtonObject* b : findAll<UIButtonObject>())
            if (b->isVisibleOnScreen() && b->getButtonLabelText() == "可领取") found.push_back(b);
        return found;
    };
    ASSERT_EQ(claimButtons().size(), 2u);
    tapNode(*this, claimButtons()[0]);
    // The claim goes out with the press below. Half a second there, 21 of waiting and half a
    // second for each of two taps make 22.5, so the second dialog is open before the answer comes
    // at 25.
    server.replyAfter(msg::kClaimTaskPoints, 25, sandbox::frame(msg::kClaimTaskPoints, Body()));
    press("领取积分");
    advance(21);
    ASSERT_EQ(findAll<GameLivenessDialog>().size(), 1u);
    tapNode(*this, findAll<GameLivenessDialog>()[0]->closeButton());
    tapNode(*this, claimButtons().at(1));
    ASSERT_EQ(findAll<GameLivenessDialog>().size(), 1u);
    // Carries the time to 27.5 seconds, past the late answer, so the dialog counted next has lived
    // through it.
    advance(5);
    EXPECT_EQ(findAll<GameLivenessDialog>().size(), 1u)
        << "the first task's claim closed the second's dialog";
    EXPECT_FALSE(showsText("领取积分成功"));
}

TEST_F(Liveness, TooLittleGoldForARerollClosesTheDialogAndOffersRecharge) {
    // One less than the reroll's price of 10, the nearest amount that must be refused. The refusal
    // comes before anything is sent, hence the count of 0 below.
    GameLayerManager::instance()->m_userData.m_gold = 9;
    ASSERT_NE(openClaimDialog(), nullptr);
    press("刷新倍率");
    EXPECT_EQ(server.count(msg::kRefreshFactor), 0);
    EXPECT_TRUE(findAll<GameLivenessDialog>().empty());
    EXPECT_TRUE(showsText("您拥有的元宝不足，是否充值?"));
}

TEST_F(Liveness, ARingIsBoughtThroughItsQuestionAndTheMarkerFollowsTheTouch) {
    touchRing(0);
    EXPECT_EQ(window->selectedGoodsId(), kJadeRing);
    ASSERT_NE(window->selectMark(), nullptr);
    EXPECT_EQ(window->selectMark()->parent(), window->ringCells().at(0)->background());
    ASSERT_EQ(findAll<LivenessBuyLayer>().size(), 1u);
    // Closed through its handler. Choosing a ring marks it and opens the question but buys nothing
    // yet.
    findAll<LivenessBuyLayer>().at(0)->closeButtonEvent(nullptr, 0);
    advance(0.5);
    EXPECT_EQ(server.count(msg::kWorkshopBuy), 0) << "closed without buying";

    touchRing(1);
    EXPECT_EQ(window->selectedGoodsId(), kGoldRing);
    // There is one marker, and it moves: after the second touch its parent is the second cell, no
    // longer the first.
    EXPECT_EQ(window->selectMark()->parent(), window->ringCells().at(1)->background());
    int opens = server.count(msg::kOpenLiveness);
    press("购 买");
    EXPECT_EQ(server.lastRequest(msg::kWorkshopBuy), Body().i32(4).i32(kGoldRing).i32(1));
    EXPECT_TRUE(showsText("购买成功,物品已放入背包"));
    // A purchase reloads the day and rebuilds the cells. The marker was a child of an old cell and
    // goes with it, so the window must drop its pointer.
    EXPECT_EQ(window->selectMark(), nullptr);
    EXPECT_EQ(server.count(msg::kOpenLiveness), opens + 1);
}

TEST_F(Liveness, AReloadForgetsTheMarkerWithTheCellsItSatOn) {
    touchRing(0);
    findAll<LivenessBuyLayer>().at(0)->closeButtonEvent(nullptr, 0);
    advance(0.5);
    GameLivenessLayer::requestOpenLiveness();
    advance(0.5);
    // A pointer still set here would lead to a destroyed node at the next touch, which is why a
    // touch on a new cell follows.
    EXPECT_EQ(window->selectMark(), nullptr);
    EXPECT_EQ(window->ringCells().size(), 2u);
    touchRing(1);
    ASSERT_NE(window->selectMark(), nullptr);
    EXPECT_EQ(window->selectMark()->parent(), window->ringCells().at(1)->background());
}

TEST_F(Liveness, ReturningFromAFullScreenShowsOneCopyWithItsCloseButton) {
    coverAndUncover(true, 0.5, 0.5);  // a full screen covers the window and goes again
    int headings = 0;
    // Counts the heading to catch a redraw that adds a second copy of the content over the first.
    for (engine::Label* label : findAll<engine::Label>()) headings += label->string() == "今日活跃度" ? 1 : 0;
    EXPECT_EQ(headings, 1);
    EXPECT_NE(window->closeButton(), nullptr);
    EXPECT_EQ(window->ringCells().size(), 2u);
    EXPECT_TRUE(labelShowing("可领取"));
}

TEST_F(Liveness, TheRingAskedAboutIsStillMarkedWhenTheWindowComesBack) {
    touchRing(1);
    // The question stays open while the window is covered, so the redraw has to put the marker
    // back on the same ring. A plain reload, by contrast, drops it.
    coverAndUncover(true, 0.5, 0.5);  // a full screen covers the window and goes again
    ASSERT_EQ(findAll<LivenessBuyLayer>().size(), 1u);
    ASSERT_NE(window->selectMark(), nullptr);
    EXPECT_EQ(window->selectMark()->parent(), window->ringCells().at(1)->background());
    // The touched ring is the second, so a second child here would be a marker put on the wrong
    // cell.
    EXPECT_EQ(window->ringCells().at(0)->background()->childrenCount(), 1) << "only its picture";
}

}  // namespace
}  // namespace game::test
