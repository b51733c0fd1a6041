#include <gtest/gtest.h>

#include "common/ScreenStack.h"
#include "support/EngineTest.h"

namespace {

// A screen that counts its schedule ticks and claims every touch it is offered.
class Screen : public GameLayer {
public:
    bool init(bool full) {
        if (!GameLayer::init()) return false;
        m_full = full;
        setTouchEnabled(true);
        schedule(
            "tick", [this](float) { ++ticks; }, 0.1f);
        return true;
    }
    ENGINE_CREATE_FUNC(Screen)
    bool isFull() override { return m_full; }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    bool takesTouch() const {
        return engine::Director::instance().touchDispatcher().isRegistered(const_cast<Screen*>(this));
    }

    int ticks = 0;
    int touches = 0;

private:
    bool m_full = true;
};

class Stack : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        root = engine::Layer::create();
        scene->addChild(root);
        stack.setRoot(root);
    }
    Screen* push(bool full, bool hideBelow = false) {
        Screen* s = Screen::create(full);
        stack.push(s, hideBelow);
        return s;
    }
    engine::Layer* root = nullptr;
    ScreenStack stack;
};

TEST_F(Stack, DialogsSwitchOffOnlyTheLayerBeneath) {
    Screen* a = push(true);
    Screen* b = push(false);
    Screen* e = push(false);
    EXPECT_FALSE(a->takesTouch());
    EXPECT_FALSE(b->takesTouch());
    EXPECT_TRUE(e->takesTouch());
    tap({100, 100});
    EXPECT_EQ(e->touches, 1);
    EXPECT_EQ(b->touches + a->touches, 0);

    stack.pop(e, false);
    EXPECT_TRUE(b->takesTouch());
    EXPECT_FALSE(a->takesTouch());
    stack.pop(b, false);
    EXPECT_TRUE(a->takesTouch());
    EXPECT_EQ(stack.currentFull(), a);
}

TEST_F(Stack, FullScreenSendsTheOneBeneathToSleepUntilPopped) {
    Screen* a = push(true);
    Screen* d = push(true);
    advance(1);
    EXPECT_FALSE(a->isRunning());
    EXPECT_EQ(a->ticks, 0);
    EXPECT_GT(d->ticks, 0);
    stack.pop(d, false);
    EXPECT_TRUE(a->isRunning());
    EXPECT_EQ(stack.currentFull(), a);
    EXPECT_TRUE(a->takesTouch());
    advance(0.5);
    EXPECT_GT(a->ticks, 0);
}

TEST_F(Stack, HideBelowPutsDialogsToSleepAndShowBelowWakesThem) {
    Screen* a = push(true);
    Screen* b = push(false);
    Screen* d = push(true, true);
    EXPECT_FALSE(b->isRunning());
    EXPECT_FALSE(a->isRunning());
    stack.pop(d, true);
    EXPECT_TRUE(b->isRunning());
    EXPECT_TRUE(a->isRunning());
    EXPECT_TRUE(b->takesTouch());
    EXPECT_FALSE(a->takesTouch());
    EXPECT_EQ(stack.currentFull(), a);
}

TEST_F(Stack, PoppingACoveredDialogChangesNothingElseAndTheScreenWakesUsable) {
    Screen* a = push(true);
    Screen* b = push(false);
    Screen* d = push(true);
    stack.pop(b, false);  // neither top nor current
    EXPECT_FALSE(stack.contains(b));
    EXPECT_TRUE(d->takesTouch());
    EXPECT_EQ(stack.currentFull(), d);
    stack.pop(d, false);
    // The dialog that switched the screen off is gone: the screen takes touches again.
    EXPECT_TRUE(a->takesTouch());
}

}  // namespace
