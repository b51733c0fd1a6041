/*
 * Taps, slides and holds menu items through the touch dispatcher, and checks which items activate
 * and which touches go on to other handlers. Each test starts with a touch-recording layer in the
 * scene, and items made by the fixture log their names when activated, so a touch shows up in one
 * record or the other. The layout tests work on item positions, fonts and colours, mostly without
 * any touch.
 */
#include "WidgetTest.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"

namespace engine::test {
namespace {

// A layer under everything that records the touches reaching it.
class Catcher : public Layer {
public:
    // Priority and swallowing are set before touches are enabled, so the layer never listens with
    // other values.
    bool init(int priority) {
        Layer::init();
        m_touchPriority = priority;
        m_touchSwallows = true;
        setTouchEnabled(true);
        return true;
    }
    ENGINE_CREATE_FUNC(Catcher)
    bool onTouchBegan(Touch*) override {
        // Takes a touch wherever it falls and, as it swallows, keeps it from handlers of later
        // priority. Only beginnings are counted, so one tap or drag adds one.
        ++touches;
        return true;
    }
    int touches = 0;
};

class MenuFixture : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The pictures must exist before item() makes sprites from their names; their size makes
        // each item 100 × 40.
        testPicture("test/item.png", 100, 40);
        testPicture("test/item_on.png", 100, 40);
        catcher = Catcher::create(0);
        scene->addChild(catcher);
    }
    // An item centred at `at` (world), reporting to `log`.
    MenuItemSprite* item(const char* name) {
        // Each item gets sprites of its own, as a node can have only one parent. The callback
        // reads the name when it runs, so naming the item after creation is enough.
        auto* it = MenuItemSprite::create(Sprite::create("test/item.png"), Sprite::create("test/item_on.png"),
                                          nullptr,
                                          [this](MenuItem* sender) { activated.push_back(sender->name()); });
        it->setName(name);
        return it;
    }
    // A menu at the origin with items A at (100, 100) and B at (300, 100).
    Menu* twoItemMenu(Node* parent) {
        MenuItemSprite* a = item("A");
        MenuItemSprite* b = item("B");
        a->setPosition(100, 100);
        b->setPosition(300, 100);
        Menu* menu = Menu::create(a, b);
        // With the menu at the origin, item positions are also world points as long as the parent
        // is not moved or scaled: A covers x 50 to 150 and y 80 to 120.
        menu->setPosition(0, 0);
        parent->addChild(menu);
        return menu;
    }

    Catcher* catcher = nullptr;
    // Names in order of activation. Nothing clears the list within a test, so later checks see the
    // earlier names too.
    std::vector<std::string> activated;
};

using MenuTouch = MenuFixture;

TEST_F(MenuTouch, SelectsOnDownUnselectsWhenTheFingerLeavesAndActivatesOnReleaseInside) {
    Menu* menu = twoItemMenu(scene);
    auto* a = static_cast<MenuItemSprite*>(menu->items()[0]);
    auto& touches = Director::instance().touchDispatcher();

    Touch touch(1, {100, 100});
    touches.touchBegan(&touch);
    EXPECT_TRUE(a->isSelected());
    EXPECT_TRUE(a->selectedImage()->isVisible());
    EXPECT_FALSE(a->normalImage()->isVisible());
    touch.moveTo({100, 200});  // off every item
    touches.touchMoved(&touch);
    EXPECT_FALSE(a->isSelected());
    EXPECT_EQ(menu->selectedItem(), nullptr);
    // The finger lifts with no item selected, so nothing is activated, although the touch began on
    // A.
    touches.touchEnded(&touch);
    EXPECT_TRUE(activated.empty());

    // Sliding from one item onto another activates the one under the finger at the end.
    drag({100, 100}, {300, 100});
    EXPECT_EQ(activated, std::vector<std::string>{"B"});
    tap({110, 95});
    EXPECT_EQ(activated, (std::vector<std::string>{"B", "A"}));
    EXPECT_EQ(catcher->touches, 0);  // the menu swallowed every touch that began on an item
}

TEST_F(MenuTouch, TakesTouchesBeforeOtherHandlersUnlessItsPriorityIsRaised) {
    Menu* menu = twoItemMenu(scene);
    Catcher* high = Catcher::create(-127);
    scene->addChild(high);
    tap({100, 100});
    EXPECT_EQ(activated, std::vector<std::string>{"A"});
    // The menu's default priority puts it ahead even of a handler at -127.
    EXPECT_EQ(high->touches, 0);
    tap({500, 500});  // on no item: the menu lets it go on
    EXPECT_EQ(high->touches, 1);

    // At -100 the menu comes after the layer at -127, which now swallows the tap on A: the layer's
    // count goes from 1 to 2 and the activations stay at one.
    menu->setTouchPriority(-100);
    tap({100, 100});
    EXPECT_EQ(activated.size(), 1u);
    EXPECT_EQ(high->touches, 2);
}

TEST_F(MenuTouch, RefusesTouchesWhenItOrAnAncestorIsHiddenOrTheItemCannotTakeThem) {
    struct Case {
        const char* what;
        // A plain function pointer is enough, as the lambdas capture nothing. Each is handed all
        // three nodes and spoils just one of them.
        void (*spoil)(Node* holder, Menu* menu, MenuItem* item);
    };
    const Case cases[] = {
        {"menu hidden", [](Node*, Menu* m, MenuItem*) { m->setVisible(false); }},
        {"ancestor hidden", [](Node* h, Menu*, MenuItem*) { h->setVisible(false); }},
        {"item hidden", [](Node*, Menu*, MenuItem* i) { i->setVisible(false); }},
        {"item disabled", [](Node*, Menu*, MenuItem* i) { i->setEnabled(false); }},
        {"menu disabled", [](Node*, Menu* m, MenuItem*) { m->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Node* holder = Node::create();
        scene->addChild(holder);
        Menu* menu = twoItemMenu(holder);
        // The catcher keeps counting across the cases, so each case compares with the count just
        // before its own tap.
        int before = catcher->touches;
        c.spoil(holder, menu, menu->items()[0]);
        tap({100, 100});
        EXPECT_TRUE(activated.empty());
        EXPECT_EQ(catcher->touches, before + 1);  // the touch went on to what lies below
        // Takes the menu away with its holder, so the next case is tapped with only its own menu
        // there.
        scene->removeChild(holder);
    }
}

TEST_F(MenuTouch, DisabledItemShowsItsDisabledImageOrElseTheNormalOne) {
    // The item has no parent and only the pool keeps it alive, so this test must not run a frame.
    MenuItemSprite* it = item("A");
    Node* normal = it->normalImage();
    it->setEnabled(false);
    EXPECT_TRUE(normal->isVisible());
    Sprite* grey = Sprite::create("test/item.png");
    // An image given to an item already disabled shows at once, in place of the normal one.
    it->setDisabledImage(grey);
    EXPECT_TRUE(grey->isVisible());
    EXPECT_FALSE(normal->isVisible());
    it->setEnabled(true);
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FALSE(grey->isVisible());
}

TEST_F(MenuTouch, CallbackNeverRunsOnADeadTargetAndAnItemMayRemoveItsMenu) {
    int calls = 0;
    WeakRef<Node> target;
    {
        Node* owner = Node::create();
        target = owner;
        MenuItemImage* it = MenuItemImage::create("test/item.png", "test/item_on.png", "", owner,
                                                  [&calls](MenuItem*) { ++calls; });
        it->setPosition(100, 100);
        Menu* menu = Menu::create(it);
        menu->setPosition(0, 0);
        scene->addChild(menu);
        // Holds the target until the end of this block, so the first tap finds it alive and the
        // second finds it gone.
        RefPtr<Node> keep(owner);
        frame();  // the pool lets go; only `keep` holds the target
        tap({100, 100});
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(target);
    // The item is still in the scene and takes the tap, but its callback is skipped because the
    // target it was made with is dead.
    tap({100, 100});
    EXPECT_EQ(calls, 1);

    // An item whose callback removes its own menu.
    MenuItemFont* quit =
        MenuItemFont::create("退出", [](MenuItem* sender) { sender->parent()->removeFromParent(); });
    // Well away from the first item, whose menu is still in the scene.
    quit->setPosition(400, 400);
    Menu* menu = Menu::create(quit);
    menu->setPosition(0, 0);
    WeakRef<Menu> weakMenu(menu);
    scene->addChild(menu);
    // Once the pool lets go, the scene is what keeps the menu alive, so removing it inside the
    // callback must destroy it by the end of the tap.
    frame();
    tap({400, 400});
    EXPECT_FALSE(weakMenu);
}

TEST_F(MenuTouch, HitTestsFollowScaledAndMovedParents) {
    Node* holder = Node::create();
    holder->setPosition(200, 50);
    holder->setScale(2);
    scene->addChild(holder);
    twoItemMenu(holder);  // item A: 100 × 40 at (100, 100) → world centre (400, 250), 200 × 80
    // Item A spans x 300 to 500 and y 210 to 290 in the world: this tap is 5 points inside its
    // corner and the next one 5 points past its right edge. B is centred at (800, 250), out of
    // reach of both.
    tap({495, 285});
    EXPECT_EQ(activated, std::vector<std::string>{"A"});
    tap({505, 250});
    EXPECT_EQ(activated.size(), 1u);
}

using MenuLayout = MenuFixture;

TEST_F(MenuLayout, AlignsItemsAroundTheMenuOrigin) {
    auto positions = [](Menu* menu) {
        std::vector<Vec2> result;
        for (MenuItem* it : menu->items()) result.push_back(it->position());
        return result;
    };
    Menu* menu = Menu::create(item("1"), item("2"), item("3"));  // 100 × 40 each
    menu->alignItemsVertically(10);
    // Centres are 40 + 10 = 50 apart, with the first item at the top.
    EXPECT_EQ(positions(menu), (std::vector<Vec2>{{0, 50}, {0, 0}, {0, -50}}));
    menu->alignItemsHorizontally();
    // The default gap is 5, so centres are 100 + 5 = 105 apart.
    EXPECT_EQ(positions(menu), (std::vector<Vec2>{{-105, 0}, {0, 0}, {105, 0}}));

    // Rows from the top: two items spread across the 960-point menu, then one in the middle.
    menu->alignItemsInColumns({2, 1});
    // Two items cut the width into three steps of 960 / 3 = 320, giving 320 - 480 = -160 and 640 -
    // 480 = 160. Rows are 40 + 5 = 45 apart, hence 22.5 either side of the middle.
    EXPECT_EQ(positions(menu), (std::vector<Vec2>{{-160, 22.5f}, {160, 22.5f}, {0, -22.5f}}));
    // Columns from the left: two items stacked, then one beside them.
    menu->alignItemsInRows({2, 1});
    // Columns are 110 apart here, the 100 of an item and a gap of 10, while items within a column
    // keep the gap of 5.
    EXPECT_EQ(positions(menu), (std::vector<Vec2>{{-55, 22.5f}, {-55, -22.5f}, {55, 0}}));
    // Counts that do not match the items are harmless.
    menu->alignItemsInRows({5, 7});
    menu->alignItemsInColumns({});
    menu->alignItemsInColumns({0, -3});
    EXPECT_EQ(Menu::create()->items().size(), 0u);
}

TEST_F(MenuLayout, FontItemsTakeTheSharedDefaultsOfTheirTime) {
    MenuItemFont::setFontName("Helvetica-Bold");
    MenuItemFont::setFontSize(20);
    MenuItemFont* first = MenuItemFont::create("一");
    MenuItemFont::setFontName("Helvetica");
    MenuItemFont::setFontSize(23);
    MenuItemFont* second = MenuItemFont::create("二");
    auto* firstLabel = static_cast<Label*>(first->label());
    auto* secondLabel = static_cast<Label*>(second->label());
    // The first item keeps the font it was made with, although the shared defaults have changed
    // since.
    EXPECT_EQ(firstLabel->fontName(), "Helvetica-Bold");
    EXPECT_FLOAT_EQ(firstLabel->fontSize(), 20);
    EXPECT_EQ(secondLabel->fontName(), "Helvetica");
    EXPECT_FLOAT_EQ(secondLabel->fontSize(), 23);
    EXPECT_EQ(second->contentSize(), secondLabel->contentSize());
    // The defaults are static and outlast this test, so the size is set once more for whatever
    // runs next.
    MenuItemFont::setFontSize(32);
}

TEST_F(MenuLayout, LabelItemGrowsWhilePressedAndGreysWhenDisabled) {
    Label* text = Label::create("开始", "Helvetica", 30);
    // A colour other than the grey of a disabled item, so that both the greying and the return to
    // the old colour can be seen.
    text->setColor(colors::kYellow);
    MenuItemLabel* it = MenuItemLabel::create(text, [this](MenuItem*) { activated.push_back("label"); });
    it->setPosition(480, 320);
    Menu* menu = Menu::create(it);
    menu->setPosition(0, 0);
    scene->addChild(menu);
    Touch touch(1, {480, 320});
    auto& touches = Director::instance().touchDispatcher();
    // Sent by hand and not with tap(), because the grown scale exists only between the press and
    // the release.
    touches.touchBegan(&touch);
    EXPECT_FLOAT_EQ(it->scale(), 1.2f);
    touches.touchEnded(&touch);
    EXPECT_FLOAT_EQ(it->scale(), 1);
    EXPECT_EQ(activated, std::vector<std::string>{"label"});

    it->setEnabled(false);
    EXPECT_EQ(text->color(), (Color3B{126, 126, 126}));
    tap({480, 320});
    EXPECT_EQ(activated.size(), 1u);
    it->setEnabled(true);
    EXPECT_EQ(text->color(), colors::kYellow);
}

}  // namespace
}  // namespace engine::test
