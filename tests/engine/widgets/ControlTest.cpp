/*
 * Sends touches through the director's dispatcher to real controls and checks which events their
 * handlers receive, and in what order. The fixture's controls write into one shared list, which a
 * test clears before each new sequence it compares. Other tests send events directly, or look at
 * who gets a touch when controls overlap, at handlers whose target or control goes away, and at
 * hit tests under transformed parents.
 */
#include "WidgetTest.h"
#include "engine/widgets/Control.h"

namespace engine::test {
namespace {

class ControlFixture : public EngineTest {
protected:
    // A 100 × 50 control centred at (200, 200), recording every event it sends.
    Control* place(Node* parent) {
        Control* control = Control::create();
        control->setContentSize({100, 50});
        control->setPosition(200, 200);
        // The mask 0x1ff covers the nine lowest bits, up to kValueChanged (256). The handler has
        // no target and captures the fixture, so the list gets one entry per event sent.
        control->addTargetWithActionForControlEvents(
            nullptr, [this](Ref*, uint32_t event) { events.push_back(event); }, 0x1ff);
        parent->addChild(control);
        return control;
    }
    // Presses at the first point, moves through the others, lifts at the last.
    void press(std::vector<Vec2> path) {
        // The path needs at least one point; with exactly one, no move is sent and the press is a
        // tap.
        Touch touch(1, path.front());
        auto& touches = Director::instance().touchDispatcher();
        touches.touchBegan(&touch);
        for (std::size_t i = 1; i < path.size(); ++i) {
            touch.moveTo(path[i]);
            touches.touchMoved(&touch);
        }
        touches.touchEnded(&touch);
    }
    std::vector<uint32_t> events;
};

using ControlEvents = ControlFixture;

TEST_F(ControlEvents, ReportsWhatTheFingerDid) {
    using C = Control;
    // The control covers x 150 to 250 and y 175 to 225, so in2 is inside it and out is 150 points
    // past its right edge.
    const Vec2 in{200, 200}, in2{220, 210}, out{400, 200};
    struct Case {
        const char* what;
        std::vector<Vec2> path;
        std::vector<uint32_t> events;
    };
    // One move across the border reports two events, the crossing first and then the drag on the
    // new side. A touch that begins outside is not taken, so sliding it in afterwards reports
    // nothing.
    const Case cases[] = {
        {"tap", {in}, {C::kTouchDown, C::kTouchUpInside}},
        {"drag inside", {in, in2}, {C::kTouchDown, C::kDragInside, C::kTouchUpInside}},
        {"release outside", {in, out}, {C::kTouchDown, C::kDragExit, C::kDragOutside, C::kTouchUpOutside}},
        {"out and back in",
         {in, out, in2},
         {C::kTouchDown, C::kDragExit, C::kDragOutside, C::kDragEnter, C::kDragInside, C::kTouchUpInside}},
        {"down outside", {out, in}, {}},
    };
    Control* control = place(scene);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        events.clear();
        press(c.path);
        EXPECT_EQ(events, c.events);
        EXPECT_FALSE(control->isHighlighted());
    }
    // Cancelling ends a touch without any touch-up event, so nothing counts as a press.
    events.clear();
    Touch touch(1, in);
    Director::instance().touchDispatcher().touchBegan(&touch);
    EXPECT_EQ(control->state(), ControlState::Highlighted);
    Director::instance().touchDispatcher().touchCancelled(&touch);
    EXPECT_EQ(events, (std::vector<uint32_t>{C::kTouchDown, C::kTouchCancel}));
}

TEST_F(ControlEvents, DisabledOrHiddenControlLetsTheTouchPass) {
    Node* holder = Node::create();
    scene->addChild(holder);
    // Both controls cover the same place, so priority decides: the one at -5 is asked before the
    // one at 10.
    Control* below = place(scene);
    below->setTouchPriority(10);
    int belowDowns = 0;
    below->addTargetWithActionForControlEvents(
        nullptr, [&belowDowns](Ref*, uint32_t) { ++belowDowns; }, Control::kTouchDown);
    Control* control = place(holder);
    control->setTouchPriority(-5);
    tap({200, 200});
    EXPECT_EQ(belowDowns, 0);  // the control above swallowed it

    control->setEnabled(false);
    EXPECT_EQ(control->state(), ControlState::Disabled);
    tap({200, 200});
    // Enabled again, so that only the hidden parent can explain the second touch let through.
    control->setEnabled(true);
    holder->setVisible(false);
    tap({200, 200});
    EXPECT_EQ(belowDowns, 2);
}

TEST_F(ControlEvents, HandlersArePerEventAndHeldWeaklyThroughTheirTarget) {
    RefPtr<Control> control(Control::create());
    std::vector<std::string> calls;
    RefPtr<Node> target(Node::create());
    control->addTargetWithActionForControlEvents(
        target.get(), [&](Ref* sender, uint32_t e) { calls.push_back(fmt::format("t{}", e)); },
        Control::kTouchUpInside | Control::kValueChanged);
    control->addTargetWithActionForControlEvents(
        nullptr, [&](Ref* sender, uint32_t e) { calls.push_back(fmt::format("n{}", e)); },
        Control::kValueChanged);
    control->sendActionsForControlEvents(Control::kValueChanged | Control::kTouchUpInside);
    // A combined mask is sent bit by bit from the lowest, so 32 comes before 256 although it is
    // written second. Within one event, handlers run in the order they were added.
    EXPECT_EQ(calls, (std::vector<std::string>{"t32", "t256", "n256"}));

    calls.clear();
    // Removal takes only the named bits away: the target's handler still answers kTouchUpInside.
    control->removeTargetWithActionForControlEvents(target.get(), Control::kValueChanged);
    control->sendActionsForControlEvents(Control::kValueChanged | Control::kTouchUpInside);
    EXPECT_EQ(calls, (std::vector<std::string>{"t32", "n256"}));

    calls.clear();
    target = nullptr;
    frame();  // the pool lets go too: the target dies and its handler is skipped
    control->sendActionsForControlEvents(Control::kValueChanged | Control::kTouchUpInside);
    EXPECT_EQ(calls, std::vector<std::string>{"n256"});
    // The dead target's handler was the only one for this event, so it no longer counts.
    EXPECT_FALSE(control->hasHandlersFor(Control::kTouchUpInside));
}

TEST_F(ControlEvents, HandlerMayRemoveTheControlAndOtherHandlers) {
    Control* control = place(scene);
    WeakRef<Control> weak(control);
    int second = 0;
    control->addTargetWithActionForControlEvents(
        nullptr,
        [](Ref* sender, uint32_t) {
            // Removes the running handler's own entry and the one added after it, then the control
            // itself, all in the middle of a send that must cope with both.
            auto* c = static_cast<Control*>(sender);
            c->removeTargetWithActionForControlEvents(nullptr, Control::kTouchUpInside);
            c->removeFromParent();
        },
        Control::kTouchUpInside);
    control->addTargetWithActionForControlEvents(
        nullptr, [&second](Ref*, uint32_t) { ++second; }, Control::kTouchUpInside);
    // Lets the pool drop its hold, leaving the scene as the control's owner; otherwise the control
    // would outlive the tap and the last check would fail.
    frame();
    tap({200, 200});
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(weak);
}

TEST_F(ControlEvents, BoundsTestWorksThroughScaledAndMovedParents) {
    Node* holder = Node::create();
    holder->setPosition(100, 0);
    holder->setScale(0.5f);
    scene->addChild(holder);
    Control* control = place(holder);  // world centre (200, 100), 50 × 25
    Touch inside(1, {224, 112}), outside(2, {226, 100});
    // The halved control spans x 175 to 225 and y 87.5 to 112.5, so the first touch is just inside
    // and the second one point too far right.
    EXPECT_TRUE(control->isTouchInside(&inside));
    EXPECT_FALSE(control->isTouchInside(&outside));
    // In the control's own unscaled points: (224 - 175) / 0.5 = 98.
    EXPECT_FLOAT_EQ(control->touchLocation(&inside).x, 98);
}

}  // namespace
}  // namespace engine::test
