// The reply lock: touches swallowed while a reply is awaited, the spinner after 3 s, giving up
// after 20 s, and which replies end the wait.
#include <gtest/gtest.h>

#include "base/LockLayer.h"
#include "base/SessionIds.h"
#include "support/GameTest.h"
#include "tests/game/base/SessionProbe.h"

namespace game::test {
namespace {

constexpr const char* kGaveUp = "网络延迟，请稍后再试";

class SessionLock : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        probe = TouchProbe::create();
        scene()->addChild(probe);
    }
    // No layer and a hidden layer both count as no spinner, so this can be asked before the first
    // lock and after a release.
    bool spinnerShown() const {
        LockLayer* layer = session().lockLayer();
        return layer && layer->isVisible() && layer->spinner()->isVisibleOnScreen();
    }
    // Whether a tap reaches the screen beneath the lock (beside the toasts, which are centred).
    bool tapPassesThrough() {
        int before = probe->touches;
        tap({100, 100});
        return probe->touches > before;
    }
    TouchProbe* probe = nullptr;
};

TEST_F(SessionLock, AReplyWithinThreeSecondsIsAwaitedWithoutASpinner) {
    connect();
    OutputMessage::CreateOutputMessage(5, 5)->Send();
    EXPECT_FALSE(tapPassesThrough()) << "the lock is armed when the request is made";
    // Twelve steps of 0.2 s end at 2.4 s, just short of the reply at 2.5 s. The later 0.6 s brings
    // the clock to 3.0 s, by which time the reply has ended the wait.
    server.replyAfter(5, 2.5, sandbox::frame(5));
    for (int i = 0; i < 12; ++i) {
        advance(0.2);
        EXPECT_FALSE(spinnerShown());
        EXPECT_FALSE(tapPassesThrough());
    }
    advance(0.6);
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_TRUE(tapPassesThrough());
    EXPECT_FALSE(spinnerShown());
    // The released layer stays in the scene under its tag and is merely hidden.
    EXPECT_EQ(scene()->getChildByTag(LockLayer::kTag), session().lockLayer());
    EXPECT_EQ(session().lockLayer()->zOrder(), LockLayer::kZOrder);
}

TEST_F(SessionLock, NoReplyShowsTheSpinnerAfterThreeSecondsAndGivesUpAfterTwenty) {
    connect();
    OutputMessage::CreateOutputMessage(5, 5)->Send();
    // The two steps stop at 2.8 s and 3.2 s, one on each side of the 3 s limit.
    advance(2.8);
    EXPECT_FALSE(spinnerShown());
    advance(0.4);
    EXPECT_TRUE(spinnerShown());
    advance(16.6);  // 19.8 s
    EXPECT_EQ(session().lockId(), 5);
    EXPECT_FALSE(showsText(kGaveUp));
    // This reaches 20.3 s, just past the limit.
    advance(0.5);
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_FALSE(spinnerShown());
    EXPECT_TRUE(showsText(kGaveUp));
    EXPECT_TRUE(tapPassesThrough());
    EXPECT_EQ(server.count(5), 1) << "the request is not repeated";

    // The late reply no longer changes anything.
    OutputMessage::CreateOutputMessage(6, 6)->Send();
    // Message 5 arrives while 6 is awaited, so a release that ignored the id would show up here as
    // -1.
    server.push(5);
    advance(0.3);
    EXPECT_EQ(session().lockId(), 6);
}

TEST_F(SessionLock, OnlyTheNewestLockOrAnyLockReleasesTheWait) {
    connect();
    // The second lock replaces the first instead of nesting: reply 5 then releases nothing, and
    // reply 6 alone frees the screen.
    GameScene::lockMsg(5, false);
    GameScene::lockMsg(6, false);
    server.push(5);
    advance(0.3);
    EXPECT_EQ(session().lockId(), 6);
    EXPECT_FALSE(tapPassesThrough());
    server.push(6);
    advance(0.3);
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_TRUE(tapPassesThrough());

    GameScene::lockMsg(7, true);
    EXPECT_TRUE(spinnerShown()) << "shown at once when asked";
    GameScene::unlockMsg(msg::kAnyLock);
    EXPECT_FALSE(spinnerShown());
    EXPECT_TRUE(tapPassesThrough());
}

TEST_F(SessionLock, AHandlerThatLocksItsOwnIdAgainLosesThatLock) {
    connect();
    ProbeScreen* screen = ProbeScreen::create();
    scene()->addChild(screen);
    screen->handlers.on(5, &ProbeScreen::onMessage);
    // The handler locks 5 while message 5 is being delivered. The wait still ends, because the
    // release by id comes after the handlers; released before them, the new lock would survive.
    screen->read = [](InputMessage*) { GameScene::lockMsg(5, false); };
    GameScene::lockMsg(5, false);
    server.push(5);
    advance(0.3);
    EXPECT_EQ(screen->ids, std::vector<int>{5});
    EXPECT_EQ(session().lockId(), -1);
}

TEST_F(SessionLock, TheLoginWaitDoesNotCountDownWhileDisconnected) {
    GameScene::lockMsg(msg::kLoginWait, true);
    EXPECT_TRUE(spinnerShown());
    // Thirty seconds is longer than the whole limit, yet all 20 s must still be left.
    advance(30);
    EXPECT_EQ(session().lockId(), msg::kLoginWait);
    EXPECT_FLOAT_EQ(session().lockTimeLeft(), 20);
    connect();
    server.push(5);
    advance(5);
    EXPECT_EQ(session().lockId(), msg::kLoginWait) << "no reply carries its id";
    GameScene::unlockMsg(msg::kLoginWait);
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_TRUE(tapPassesThrough());
}

TEST_F(SessionLock, ABrokenConnectionHidesTheLockButKeepsTheWait) {
    connect();
    GameScene::lockMsg(5, true);
    advance(2);
    server.closeConnection();
    advance(0.3);
    ASSERT_EQ(events.errors, 1);
    EXPECT_FALSE(spinnerShown());
    EXPECT_TRUE(tapPassesThrough());
    EXPECT_EQ(session().lockId(), 5);
    float left = session().lockTimeLeft();
    // Two of the 20 seconds were used before the break; the tolerance covers the moments until the
    // session notices it.
    EXPECT_NEAR(left, 18, 0.3);
    advance(5);
    // Five more seconds offline must leave the remaining time exactly as it was saved.
    EXPECT_FLOAT_EQ(session().lockTimeLeft(), left);
}

}  // namespace
}  // namespace game::test
