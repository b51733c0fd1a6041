#include <gtest/gtest.h>

#include <functional>

#include "common/ScreenStack.h"
#include "engine/text/EditBox.h"
#include "support/EngineTest.h"
#include "ui/UILabelButton.h"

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

// What a covered screen builds or switches meanwhile (a part rebuilt from a late reply) takes no
// touch through the dialog, and its switch reads off with what is registered; once the dialog
// closes, all of it takes touches with the screen.
TEST_F(Stack, WhatACoveredScreenBuildsStaysOffAndWakesWithIt) {
    struct Case {
        const char* what;
        std::function<void(Screen* screen, Screen* part)> build;
    };
    const Case cases[] = {
        {"a part added", [](Screen* screen, Screen* part) { screen->addChild(part); }},
        {"a part inside a plain node",
         [](Screen* screen, Screen* part) {
             engine::Node* holder = engine::Node::create();
             screen->addChild(holder);
             holder->addChild(part);
         }},
        {"a part switched on after it was added",
         [](Screen* screen, Screen* part) {
             screen->addChild(part);
             part->setGameLayerTouch(true);
         }},
        {"the screen's own touch switched again",
         [](Screen* screen, Screen* part) {
             screen->addChild(part);
             screen->setTouchEnabled(false);
             screen->setTouchEnabled(true);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Screen* screen = push(true);
        Screen* dialog = push(false);
        Screen* part = Screen::create(true);
        Screen* inner = Screen::create(true);
        part->addChild(inner);
        c.build(screen, part);
        for (Screen* s : {screen, part, inner}) {
            EXPECT_FALSE(s->takesTouch());
            EXPECT_FALSE(s->gameLayerTouch());
        }
        stack.pop(dialog, false);
        for (Screen* s : {screen, part, inner}) {
            EXPECT_TRUE(s->takesTouch());
            EXPECT_TRUE(s->gameLayerTouch());
        }
        stack.pop(screen, false);
    }
}

// The controls that are no layers (a text field, a text link) follow their screen's switch as its
// layers do: the ones it holds when covered and the ones it builds meanwhile take no touch through
// the dialog, and all of them take touches again once it closes.
TEST_F(Stack, TextFieldsAndTextLinksOfACoveredScreenWaitForIt) {
    auto registered = [](engine::TouchDelegate* control) {
        return engine::Director::instance().touchDispatcher().isRegistered(control);
    };
    Screen* screen = push(true);
    auto* heldField = engine::EditBox::create();
    UILabelButton* heldLink = UILabelButton::create("链接", "Helvetica", 20, UILabelButton::Selector());
    screen->addChild(heldField);
    screen->addChild(heldLink);
    EXPECT_TRUE(registered(heldField) && registered(heldLink));
    Screen* dialog = push(false);
    auto* builtField = engine::EditBox::create();
    UILabelButton* builtLink = UILabelButton::create("链接", "Helvetica", 20, UILabelButton::Selector());
    engine::Node* holder = engine::Node::create();
    screen->addChild(holder);
    holder->addChild(builtField);
    holder->addChild(builtLink);
    std::vector<engine::TouchDelegate*> controls{heldField, heldLink, builtField, builtLink};
    for (engine::TouchDelegate* control : controls) EXPECT_FALSE(registered(control));
    stack.pop(dialog, false);
    for (engine::TouchDelegate* control : controls) EXPECT_TRUE(registered(control));
}

}  // namespace
