// Who gets a touch: registration order through the tree, switching touch off and on, hit tests
// under transformed parents, and handlers removed while a touch is being handed out.
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

std::vector<std::string> g_touches;

// Claims touches inside its own rectangle (or all of them), and may run a step when touched.
class Pad : public Layer {
public:
    bool init(std::string_view label, Size size = {0, 0}) {
        if (!Layer::init()) return false;
        m_label = label;
        if (size.width > 0) setContentSize(size);
        return true;
    }
    ENGINE_CREATE_FUNC(Pad)
    bool onTouchBegan(Touch* touch) override {
        if (onBegan) onBegan();
        if (!containsWorldPoint(touch->location())) return false;
        g_touches.push_back(m_label);
        return true;
    }
    std::function<void()> onBegan;

private:
    std::string m_label;
};

class Touches : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_touches.clear();
    }
    std::vector<std::string> touchAt(Vec2 at) {
        g_touches.clear();
        tap(at);
        return g_touches;
    }
};

using Order = std::vector<std::string>;

TEST_F(Touches, LayerSwitchedOffAndOnComesAfterItsChildrenAgain) {
    Pad* parent = Pad::create("parent");
    Pad* child = Pad::create("child");
    Pad* grandchild = Pad::create("grandchild");
    for (Pad* p : {parent, child, grandchild}) p->setTouchEnabled(true);
    child->addChild(grandchild);
    parent->addChild(child);
    scene->addChild(parent);
    EXPECT_EQ(touchAt({5, 5}), (Order{"grandchild", "child", "parent"}));
    parent->setTouchEnabled(false);
    child->setTouchEnabled(false);
    EXPECT_EQ(touchAt({5, 5}), Order{"grandchild"});
    child->setTouchEnabled(true);
    parent->setTouchEnabled(true);
    EXPECT_EQ(touchAt({5, 5}), (Order{"grandchild", "child", "parent"}));
    EXPECT_EQ(Director::instance().touchDispatcher().handlerCount(), 3);
}

// The common way to build a screen: touch switched on in the enter hook, after the children entered.
class EagerPad : public Pad {
public:
    ENGINE_CREATE_FUNC(EagerPad)

protected:
    void onEnter() override {
        Pad::onEnter();
        setTouchEnabled(true);
    }
};

TEST_F(Touches, LayerSwitchingTouchOnInItsEnterHookStillComesAfterItsChildren) {
    EagerPad* screen = EagerPad::create("screen");
    Pad* button = Pad::create("button");
    button->setTouchEnabled(true);
    screen->addChild(button);
    scene->addChild(screen);
    EXPECT_EQ(touchAt({5, 5}), (Order{"button", "screen"}));
}

TEST_F(Touches, ChildOfASwitchedOffLayerRegistersOnEnteringAndAgainAfterReturning) {
    Pad* parent = Pad::create("parent");
    Pad* child = Pad::create("child");
    child->setTouchEnabled(true);
    parent->addChild(child);
    scene->addChild(parent);
    EXPECT_EQ(touchAt({5, 5}), Order{"child"});
    Pad* late = Pad::create("late");
    late->setTouchEnabled(true);
    parent->addChild(late);  // a running parent: registers at once
    EXPECT_EQ(touchAt({5, 5}), (Order{"late", "child"}));

    RefPtr<Pad> kept(parent);
    parent->removeFromParent();
    EXPECT_TRUE(touchAt({5, 5}).empty());
    scene->addChild(parent);
    EXPECT_EQ(touchAt({5, 5}), (Order{"late", "child"}));
}

TEST_F(Touches, HitTestsFollowScaledAndMovedParents) {
    Node* panel = Node::create();
    panel->setPosition(300, 200);
    panel->setScale(2);
    Pad* button = Pad::create("button", Size{100, 50});
    button->setPosition(50, 20);
    button->setTouchEnabled(true);
    panel->addChild(button);
    scene->addChild(panel);
    // On screen the button covers x 400..600, y 240..340.
    struct Case {
        Vec2 at;
        bool hit;
    };
    for (Case c : {Case{{401, 241}, true}, Case{{599, 339}, true}, Case{{500, 290}, true},
                   Case{{399, 300}, false}, Case{{500, 341}, false}, Case{{350, 230}, false}}) {
        SCOPED_TRACE(testing::Message() << c.at.x << "," << c.at.y);
        EXPECT_EQ(touchAt(c.at).size(), c.hit ? 1u : 0u);
    }
}

TEST_F(Touches, HandlerRemovedByAnEarlierOneMissesThatTouch) {
    Pad* front = Pad::create("front", Size{1, 1});  // claims nothing at (5, 5)
    RefPtr<Pad> back(Pad::create("back"));
    front->setTouchEnabled(true);
    back->setTouchEnabled(true);
    back->setTouchPriority(10);
    scene->addChild(front);
    scene->addChild(back.get());
    front->onBegan = [&] { back->removeFromParent(); };
    EXPECT_TRUE(touchAt({5, 5}).empty());
    front->onBegan = nullptr;
    scene->addChild(back.get());
    EXPECT_EQ(touchAt({5, 5}), Order{"back"});
}

}  // namespace
}  // namespace engine::test
