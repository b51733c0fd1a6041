// Message handlers: one hears an id at a time, bound to its screen, handing the id back to the one
// it shadowed when it goes, and safe to drop from inside themselves.
#include <gtest/gtest.h>

#include "base/LockLayer.h"
#include "support/GameTest.h"
#include "tests/game/base/SessionProbe.h"

namespace game::test {
namespace {

class SessionHandlers : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    ProbeScreen* addScreen() {
        ProbeScreen* screen = ProbeScreen::create();
        scene()->addChild(screen);
        return screen;
    }
};

TEST_F(SessionHandlers, TheLastRegistrationWinsAndAnOldScopeLeavesTheNewOne) {
    ProbeScreen* older = addScreen();
    ProbeScreen* newer = addScreen();
    older->handlers.on(7, &ProbeScreen::onMessage);
    newer->handlers.on(7, &ProbeScreen::onMessage);
    EXPECT_FALSE(older->handlers.owns(7));
    older->removeFromParent();  // the older screen dies and drops what it registered
    server.push(7);
    advance(0.3);
    EXPECT_EQ(newer->ids, std::vector<int>{7});
    EXPECT_EQ(GameScene::findMsgObj(7), newer);
    newer->handlers.off(7);
    EXPECT_EQ(GameScene::findMsgObj(7), nullptr);
}

TEST_F(SessionHandlers, AScopeThatTookAnIdGivesItBackWhenItGoes) {
    ProbeScreen* window = addScreen();
    ProbeScreen* dialog = addScreen();
    window->handlers.on(7, &ProbeScreen::onMessage);
    dialog->handlers.on(7, &ProbeScreen::onMessage);
    dialog->handlers.on(7, &ProbeScreen::onMessage);  // a set's second registration replaces its first
    server.push(7);
    advance(0.3);
    EXPECT_EQ(dialog->ids, std::vector<int>{7});
    EXPECT_TRUE(window->ids.empty());
    dialog->removeFromParent();  // the dialog closes and drops what it registered
    frame();
    EXPECT_TRUE(window->handlers.owns(7));
    server.push(7);
    advance(0.3);
    EXPECT_EQ(window->ids, std::vector<int>{7}) << "the window hears its id again";
    window->handlers.off(7);
    EXPECT_EQ(GameScene::findMsgObj(7), nullptr);
}

TEST_F(SessionHandlers, RawRegistrationReplacesAndUnregistersByIdAlone) {
    ProbeScreen* a = addScreen();
    ProbeScreen* b = addScreen();
    GameScene::registerOnMsg(8, a, &ProbeScreen::onMessage);
    GameScene::registerOnMsg(8, b, &ProbeScreen::onMessage);
    server.push(8);
    advance(0.3);
    EXPECT_TRUE(a->ids.empty());
    EXPECT_EQ(b->ids, std::vector<int>{8});
    GameScene::unregisterOnMsg(8);
    GameScene::unregisterOnMsg(8);  // nothing left: no effect
    server.push(8);
    advance(0.3);
    EXPECT_EQ(b->ids, std::vector<int>{8});
}

TEST_F(SessionHandlers, AHandlerNeverRunsOnADeadTarget) {
    ProbeScreen* gone = addScreen();
    GameScene::registerOnMsg(8, gone, &ProbeScreen::onMessage);
    gone->removeFromParent();
    frame();
    server.push(8);
    advance(0.3);
    EXPECT_EQ(GameScene::findMsgObj(8), nullptr);
}

TEST_F(SessionHandlers, AHandlerMayDropItselfAndCloseItsScreen) {
    ProbeScreen* screen = addScreen();
    engine::WeakRef<ProbeScreen> watch(screen);
    screen->handlers.on({7, 8}, &ProbeScreen::onMessage);
    screen->read = [screen](InputMessage* in) {
        screen->handlers.off(7);
        screen->removeFromParent();
        EXPECT_EQ(in->getInt32(), 42);  // the screen and the message live until the handler returns
        EXPECT_TRUE(screen->ids.size() == 1);
    };
    server.push(7, Body().i32(42));
    server.push(7, Body().i32(42));
    server.push(8, Body().i32(42));
    advance(0.5);
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(GameScene::findMsgObj(8), nullptr) << "the screen's other handler went with it";
}

TEST_F(SessionHandlers, AReplyWithoutAHandlerStillReleasesItsLock) {
    GameScene::lockMsg(9, false);
    server.push(9, Body().i32(1));
    advance(0.3);
    EXPECT_EQ(session().lockId(), -1);
    EXPECT_FALSE(session().lockLayer()->isTouchEnabled());
}

}  // namespace
}  // namespace game::test
