// The tree's promises to screens: when nodes die, how enter and exit travel, tags, and
// coordinates while a screen is being built.
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace engine::test {
namespace {

std::vector<std::string> g_log;

// Logs its hooks and its death; its enter hook may build or prune children.
class Logged : public Node {
public:
    ~Logged() override { g_log.push_back("~" + name()); }
    bool init(std::string_view label) {
        setName(label);
        return true;
    }
    ENGINE_CREATE_FUNC(Logged)
    std::function<void(Logged*)> onEntering;
    Vec2 worldAtEnter{-1, -1};

protected:
    void onEnter() override {
        Node::onEnter();
        g_log.push_back("enter " + name());
        worldAtEnter = convertToWorldSpace({0, 0});
        if (onEntering) onEntering(this);
    }
    void onExit() override {
        g_log.push_back("exit " + name());
        Node::onExit();
    }
};

class Tree : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_log.clear();
    }
};

TEST_F(Tree, ChildrenDieInOrderRightWhenTheirParentLetsGo) {
    Logged* parent = Logged::create("p");
    parent->addChild(Logged::create("a"));
    parent->addChild(Logged::create("b"));
    scene->addChild(parent);
    frame();
    g_log.clear();
    parent->removeAllChildren();
    g_log.push_back("|");
    parent->removeFromParent();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit a", "~a", "exit b", "~b", "|", "exit p", "~p"}));
}

TEST_F(Tree, NodeRemovedInsideItsOwnCallbackLivesUntilItReturns) {
    Logged* n = Logged::create("n");
    scene->addChild(n);
    frame();  // only the tree owns it now
    g_log.clear();
    n->runAction(CallFuncN::create([](Node* self) {
        self->removeFromParent();
        g_log.push_back("after removal " + self->name());
    }));
    n->scheduleOnce(
        "timer", [n] { g_log.push_back("timer " + n->name()); }, 0);
    frame();
    // The timer ran first in the frame; the action then removed the node.
    EXPECT_EQ(g_log, (std::vector<std::string>{"timer n", "exit n", "after removal n", "~n"}));
}

TEST_F(Tree, AddingToARunningParentEntersAtOnceAndHooksMayChangeChildren) {
    Logged* parent = Logged::create("p");
    Logged* doomed = Logged::create("doomed");
    parent->addChild(Logged::create("kept"));
    parent->addChild(doomed);
    parent->onEntering = [doomed](Logged* self) {
        self->addChild(Logged::create("late"));
        self->removeChild(doomed);
    };
    RefPtr<Logged> hold(parent);
    frame();  // only the tree and `hold` own them now
    scene->addChild(parent);
    g_log.push_back("|");
    EXPECT_EQ(g_log, (std::vector<std::string>{"enter kept", "enter doomed", "enter p", "enter late",
                                               "exit doomed", "~doomed", "|"}));
    ASSERT_EQ(parent->childrenCount(), 2);
    for (auto& child : parent->children()) EXPECT_TRUE(child->isRunning());
    parent->removeFromParent();
}

TEST_F(Tree, RetainedNodeComesBackAfterRemovalWithCleanUp) {
    RefPtr<Logged> kept(Logged::create("kept"));
    Logged* child = Logged::create("child");
    kept->addChild(child);
    scene->addChild(kept.get());
    kept->runAction(MoveBy::create(10, {100, 0}));
    child->runAction(MoveBy::create(10, {100, 0}));
    frame();
    kept->removeFromParent();
    EXPECT_EQ(kept->numberOfRunningActions(), 0);
    EXPECT_EQ(child->numberOfRunningActions(), 0);
    scene->addChild(kept.get());
    EXPECT_TRUE(child->isRunning());
    kept->runAction(MoveBy::create(0.1f, {0, 5}));
    child->runAction(MoveBy::create(0.1f, {0, 5}));
    advance(0.2);
    EXPECT_FLOAT_EQ(kept->positionY(), 5);
    EXPECT_FLOAT_EQ(child->positionY(), 5);
    kept->removeFromParent();
}

TEST_F(Tree, EnterAndExitOnANodeThatStaysInTheTree) {
    Logged* layer = Logged::create("layer");
    layer->addChild(Logged::create("c"));
    scene->addChild(layer);
    g_log.clear();
    layer->exit();
    layer->exit();
    layer->enter();
    layer->enter();
    EXPECT_EQ(g_log, (std::vector<std::string>{"exit layer", "exit c", "enter c", "enter layer"}));
    EXPECT_EQ(layer->parent(), scene);
}

TEST_F(Tree, ConversionIsRightBeforeAndDuringEntering) {
    Node* panel = Node::create();
    panel->setPosition(200, 100);
    panel->setScale(0.5f);
    Logged* icon = Logged::create("icon");
    icon->setPosition(40, 20);
    panel->addChild(icon);
    EXPECT_EQ(icon->convertToWorldSpace({0, 0}), Vec2(220, 110));
    scene->addChild(panel);
    EXPECT_EQ(icon->worldAtEnter, Vec2(220, 110));
    EXPECT_EQ(icon->convertToNodeSpace({230, 120}), Vec2(20, 20));
}

TEST_F(Tree, TagsMayRepeatAndBeNegativeAndMissingOnesAreHarmless) {
    Node* parent = Node::create();
    struct Case {
        int tag;
        int count;
    };
    for (Case c : {Case{-1, 2}, Case{-7, 3}, Case{0, 1}, Case{12345, 2}}) {
        for (int i = 0; i < c.count; ++i)
            parent->addChild(Logged::create(std::to_string(c.tag) + "#" + std::to_string(i)), 0, c.tag);
    }
    EXPECT_EQ(parent->getChildByTag(-7)->name(), "-7#0");
    parent->removeChildByTag(-7);
    EXPECT_EQ(parent->getChildByTag(-7)->name(), "-7#1");
    parent->removeAllChildrenByTag(12345);
    EXPECT_EQ(parent->getChildByTag(12345), nullptr);
    parent->removeChildByTag(4242);
    parent->removeAllChildrenByTag(4242);
    EXPECT_EQ(parent->childrenCount(), 5);
    EXPECT_EQ(parent->getChildByTag(-1)->name(), "-1#0");
    // A node keeps its own tag when added without one.
    Node* tagged = Node::create();
    tagged->setTag(-3);
    parent->addChild(tagged);
    EXPECT_EQ(parent->getChildByTag(-3), tagged);
}

}  // namespace
}  // namespace engine::test
