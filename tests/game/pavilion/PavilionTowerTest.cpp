// The pavilion tower, played as a player plays it: the pyramid of tasks, a locked task refusing,
// a finished task's claim, and the storey reward.
#include <gtest/gtest.h>

#include "activity/tower/QJGLayerRewardDetailLayer.h"
#include "activity/tower/QJGMainLayer.h"
#include "activity/tower/QJGTaskDetailLayer.h"
#include "common/GameLayerManager.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UILabelButton.h"

namespace game::test {
namespace {

void openTower(GameTest& t) {
    GameLayerManager::addLayer(QJGMainLayer::create("千机阁"), false);
    // Gives the pyramid's reply time to arrive, since the slots are filled from it.
    t.advance(0.5);
}

// No sandbox event opens it yet: the tour opens it over the main screen.
const TourRow towerRow{{"pavilion tower", openTower, nullptr, enterMainScreen}};

class PavilionTower : public GameTest {
protected:
    // The connection must be up before the tower opens, because opening it sends the pyramid
    // request.
    void SetUp() override {
        GameTest::SetUp();
        connect();
        openTower(*this);
        tower = findAll<QJGMainLayer>().at(0);
    }
    // A slot holds the claim mark as well as the button, so the children are searched by type.
    // Null means that the slot has no task.
    UIButtonObject* taskButton(int k) const {
        engine::Node* slot = tower->slot(k);
        for (auto& child : slot->children()) {
            if (auto* button = dynamic_cast<UIButtonObject*>(child.get())) return button;
        }
        return nullptr;
    }
    // The middle is worked out in the node's own space and then converted, so the tap lands
    // correctly wherever its parents stand. The wait covers both the reply and the opening of a
    // window.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::Size size = node->contentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.5);
    }
    // Belongs to the tower opened last. After a return to the pyramid the tests look it up again,
    // because the old pointer may no longer be valid.
    QJGMainLayer* tower = nullptr;
};

TEST_F(PavilionTower, ThePyramidShowsEveryTaskInItsStorey) {
    EXPECT_EQ(server.lastRequest(msg::kTowerPyramid), Body());
    for (int k = 0; k < kTowerSlots; ++k) ASSERT_NE(taskButton(k), nullptr) << k;
    // Storey 1 holds slots 1..3, side by side 100 apart, 100 below the top.
    EXPECT_FLOAT_EQ(tower->slot(1)->position().y, tower->slot(0)->position().y - 100);
    // Slots 1 and 3 are two steps of 100 apart.
    EXPECT_FLOAT_EQ(tower->slot(3)->position().x - tower->slot(1)->position().x, 200);
    EXPECT_TRUE(tower->slot(2)->getChildByTag(QJGMainLayer::kMarkTag)->isVisible()) << "a reward to claim";
    EXPECT_FALSE(tower->slot(1)->getChildByTag(QJGMainLayer::kMarkTag)->isVisible());
    EXPECT_FALSE(taskButton(9)->isHighlight()) << "locked tasks look grey";
    EXPECT_EQ(tower->storeyLink()->string(), "第2层奖励");
}

TEST_F(PavilionTower, ALockedTaskSaysWhyAndStaysShut) {
    tapNode(taskButton(9));
    EXPECT_TRUE(showsText("完成前一层所有任务后才能激活"));
    // The refusal happens in the pyramid itself: the reason is shown there and no details window
    // opens.
    EXPECT_TRUE(findAll<QJGTaskDetailLayer>().empty());
}

TEST_F(PavilionTower, AFinishedTaskOpensWithItsClaim) {
    tapNode(taskButton(2));
    auto details = findAll<QJGTaskDetailLayer>();
    ASSERT_EQ(details.size(), 1u);
    // Slots count from 0 and tasks from 1, so slot 2 asks for task 3.
    EXPECT_EQ(server.lastRequest(msg::kTowerTask), Body().i32(3));
    EXPECT_TRUE(showsText("千机阁试炼"));
    UIButtonObject* reward = details[0]->rewardButton();
    EXPECT_TRUE(reward->isEnabled());
    EXPECT_EQ(reward->getButtonLabelText(), "领取奖励");
    tapNode(reward);
    EXPECT_EQ(server.lastRequest(msg::kClaimTowerTask), Body().i32(3));
    EXPECT_TRUE(showsText("领取成功"));
    // The open window updates its own button after the claim. Disabling it prevents a second claim
    // for the same task.
    EXPECT_EQ(reward->getButtonLabelText(), "已领取");
    EXPECT_FALSE(reward->isEnabled());
}

// A task's details are slow: past the wait the player goes back to the pyramid with "返 回" and
// opens another task. The first task's late details are not drawn as the second's.
TEST_F(PavilionTower, AClosedTasksLateDetailsAreNotTheNextTasks) {
    // The answer takes 25 seconds, longer than the client waits, so the player can leave while it
    // is still on its way.
    server.replyAfter(msg::kTowerTask, 25,
                      sandbox::frame(msg::kTowerTask, Body().str("第三关").str("守卫三").str("铜钱x300")));
    tapNode(taskButton(2));
    advance(21);
    ASSERT_EQ(findAll<QJGTaskDetailLayer>().size(), 1u);
    ASSERT_TRUE(tap("返 回"));
    advance(0.5);
    ASSERT_TRUE(findAll<QJGTaskDetailLayer>().empty());
    // Going back leads to a pyramid that may be a new layer, so the pointer from SetUp is
    // replaced.
    tower = findAll<QJGMainLayer>().at(0);
    server.reply(msg::kTowerTask, Body().str("第二关").str("守卫二").str("铜钱x200"));
    tapNode(taskButton(1));
    // The second task opened about 22 seconds after the first request and was answered at once.
    // Six more seconds pass the 25-second mark, so the late answer arrives while this window is
    // showing.
    advance(6);
    ASSERT_EQ(findAll<QJGTaskDetailLayer>().size(), 1u);
    EXPECT_EQ(server.lastRequest(msg::kTowerTask), Body().i32(2));
    EXPECT_TRUE(showsText("第二关"));
    EXPECT_FALSE(showsText("第三关")) << "the closed task's details over the task opened since";
}

TEST_F(PavilionTower, TheStoreyRewardFollowsItsStateAndReloadsAfterAClaim) {
    tapNode(tower->storeyLink());
    auto storeys = findAll<QJGLayerRewardDetailLayer>();
    ASSERT_EQ(storeys.size(), 1u);
    EXPECT_EQ(server.lastRequest(msg::kTowerStorey), Body().i32(2));
    EXPECT_FALSE(storeys[0]->rewardButton()->isEnabled());
    EXPECT_EQ(storeys[0]->rewardButton()->getButtonLabelText(), "未完成");

    // The window must be closed and opened again, because it reads the storey's state when it
    // loads.
    GameLayerManager::removeLayer(storeys[0], false);
    advance(0.3);
    // The last number is the state of the reward: 1 can be claimed and 2 has been claimed.
    server.reply(msg::kTowerStorey, Body().str("第2层奖励").str("大还丹x2").i32(1));
    tapNode(tower->storeyLink());
    QJGLayerRewardDetailLayer* storey = findAll<QJGLayerRewardDetailLayer>().at(0);
    EXPECT_TRUE(storey->rewardButton()->isEnabled());
    int loads = server.count(msg::kTowerStorey);
    tapNode(storey->rewardButton());
    EXPECT_EQ(server.lastRequest(msg::kClaimTowerStorey), Body().i32(2));
    // A claimed storey is loaded again from the server instead of being changed on the spot.
    EXPECT_EQ(server.count(msg::kTowerStorey), loads + 1);
}

// After storey 2's claim its reload is slow: past the wait the player goes back to the pyramid,
// which now offers storey 3, and opens it. Storey 2's late reload is not drawn as storey 3's.
TEST_F(PavilionTower, AClosedStoreysLateRewardIsNotTheNextStoreys) {
    // State 1 makes the claim possible. The claim below is answered at once, while the reload that
    // follows it takes 25 seconds.
    server.reply(msg::kTowerStorey, Body().str("第2层奖励").str("大还丹x2").i32(1));
    tapNode(tower->storeyLink());
    server.reply(msg::kClaimTowerStorey, Body().boolean(true));
    server.replyAfter(msg::kTowerStorey, 25,
                      sandbox::frame(msg::kTowerStorey, Body().str("第2层奖励").str("大还丹x2").i32(2)));
    tapNode(findAll<QJGLayerRewardDetailLayer>().at(0)->rewardButton());
    advance(21);
    // The last number names the storey whose reward comes next, which is why the link moves on to
    // storey 3.
    server.reply(msg::kTowerPyramid, Body().i64(0).i32(1).i32(3).i32(1).str("01").i32(3));
    ASSERT_TRUE(tap("返 回"));
    advance(0.5);
    tower = findAll<QJGMainLayer>().at(0);
    ASSERT_EQ(tower->storeyLink()->string(), "第3层奖励");
    server.reply(msg::kTowerStorey, Body().str("第3层奖励").str("元宝x80").i32(1));
    tapNode(tower->storeyLink());
    // About 22 seconds have gone by since the claim, so storey 2's reload arrives during this
    // step, with storey 3 already drawn.
    advance(6);
    ASSERT_EQ(findAll<QJGLayerRewardDetailLayer>().size(), 1u);
    EXPECT_EQ(server.lastRequest(msg::kTowerStorey), Body().i32(3));
    EXPECT_TRUE(showsText("第3层奖励"));
    // The late answer carries state 2 and storey 3's own carries 1, so an enabled button shows
    // which of them was applied.
    EXPECT_TRUE(findAll<QJGLayerRewardDetailLayer>()[0]->rewardButton()->isEnabled())
        << "storey 2's claimed state on storey 3";
}

TEST_F(PavilionTower, AFinishedTowerAndAShortListAreShownAsSuch) {
    // The tower from SetUp has already drawn the sample, so it is closed and a new one loads the
    // reply set below.
    GameLayerManager::removeLayer(tower, false);
    advance(0.3);
    server.reply(msg::kTowerPyramid,
                 Body().i64(0).i32(2).i32(3).i32(1).str("01").i32(3).i32(2).str("02").i32(0));
    openTower(*this);
    tower = findAll<QJGMainLayer>().at(0);
    // The reply lists two tasks, which fill slots 0 and 1 and leave the others empty.
    EXPECT_NE(taskButton(1), nullptr);
    EXPECT_EQ(taskButton(2), nullptr) << "no task, an empty slot";
    // A next storey of 0 means that no reward is left. The link stays in place but changes its
    // text, and tapping it explains why.
    EXPECT_EQ(tower->storeyLink()->string(), "已领完");
    tapNode(tower->storeyLink());
    EXPECT_TRUE(showsText("千机阁任务已经全部完成"));
}

}  // namespace
}  // namespace game::test
