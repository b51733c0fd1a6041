// The tabbed window: adding, switching, showing again and renumbering tabs, by real taps.
#include <gtest/gtest.h>

#include "common/GameDialogBaseLayer.h"
#include "common/GameLayerManager.h"
#include "game/shell/ShellFixture.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// A panel that counts how often it entered the scene.
class CountingPanel : public engine::Layer {
public:
    // Supplies the static create() that SetUp calls.
    ENGINE_CREATE_FUNC(CountingPanel)
    int entered = 0;

protected:
    // Runs on each entry into the scene, so taking a panel out and putting it back raises the
    // count, while leaving it in place does not.
    void onEnter() override {
        Layer::onEnter();
        ++entered;
    }
};

// Opens a window with three tabs whose captions and panels share one index, and logs in told the
// index the window reports when a panel is shown. The tests switch tabs by tap, by index or by
// caption, then compare the shown panel, the tab states and that log.
class TabbedWindow : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        window = GameDialogBaseLayer::create("背包", kListTypeFull);
        for (int i = 0; i < 3; ++i) {
            panels.push_back(CountingPanel::create());
            // The window keeps a panel for its tab even while it is out of the scene, which is why
            // the raw pointers in panels can still be compared later.
            window->addListItemPanel(captions[i], panels.back());
        }
        // Set before a test shows its first panel, so the log starts with that one.
        window->setTarget(nullptr, [this](int index) { told.push_back(index); });
        GameLayerManager::addLayer(window, false);
    }
    void tapTab(int index) {
        UIRadio* radio = window->tab(index);
        // The middle of the radio in its own coordinates, turned into a screen point for the tap.
        tap(radio->convertToWorldSpace({radio->contentSize().width / 2, radio->contentSize().height / 2}));
    }

    const char* captions[3] = {"道具", "装备", "宝石"};
    GameDialogBaseLayer* window = nullptr;
    std::vector<CountingPanel*> panels;
    std::vector<int> told;
};

TEST_F(TabbedWindow, TabsStandTenPointsApartBelowTheContentTop) {
    EXPECT_TRUE(window->isFull());
    EXPECT_EQ(window->frameLook(), GameDialogBase::kFullWindow);
    ASSERT_EQ(window->tabCount(), 3);
    float height = window->tab(0)->contentSize().height;
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(window->tab(i)->getValue(), captions[i]);
        // Tabs go downwards by their height plus 10: with tabs 50 high, the third stands 120 below
        // the first.
        EXPECT_EQ(window->getMenuPosition(i),
                  (engine::Vec2{142, window->contentTop() - 40 - (height + 10) * static_cast<float>(i)}));
    }
    // An index without a tab yields the origin and does not fail.
    EXPECT_EQ(window->getMenuPosition(7), (engine::Vec2{0, 0}));
    engine::Size content = window->getContentPanelSize();
    // Comes to 813, and to 713 for the narrow list.
    EXPECT_FLOAT_EQ(content.width, 960 - 140 - 5 - 2);
    auto* narrow = GameDialogBaseLayer::create("购买", kListTypeNarrow);
    EXPECT_FLOAT_EQ(narrow->getContentPanelSize().width, content.width - 100);
}

TEST_F(TabbedWindow, TappingATabSwitchesTheOthersOffAndShowsItsPanel) {
    window->initShowPanelByIndex(0);
    EXPECT_EQ(window->shownPanel(), panels[0]);
    tapTab(1);
    EXPECT_FALSE(window->tab(0)->isOn());
    EXPECT_TRUE(window->tab(1)->isOn());
    EXPECT_EQ(window->shownPanel(), panels[1]);
    EXPECT_EQ(panels[1]->position(), (engine::Vec2{141, window->contentTop() - 1}));
    EXPECT_FALSE(panels[0]->isRunning()) << "taken out, kept for its tab";
    EXPECT_EQ(told, (std::vector<int>{0, 1}));
    tapTab(1);
    EXPECT_EQ(told.size(), 2u) << "a tab already on ignores taps";
    // Choosing by caption switches tabs just as a tap does, and a caption that no tab has leaves
    // everything as it was.
    window->initShowPanel("宝石");
    EXPECT_EQ(window->shownPanel(), panels[2]);
    EXPECT_FALSE(window->tab(1)->isOn());
    window->initShowPanel("没有");
    EXPECT_EQ(window->shownPanel(), panels[2]);
}

TEST_F(TabbedWindow, ShowingThePanelAlreadyShownEntersItAgain) {
    window->showPanel(0);
    int entered = panels[0]->entered;
    // Unlike a tap on a tab that is already on, a direct call takes effect again: the panel
    // re-enters and the target is told a second time.
    window->showPanel(0);
    EXPECT_EQ(panels[0]->entered, entered + 1);
    EXPECT_EQ(told, (std::vector<int>{0, 0}));
}

TEST_F(TabbedWindow, RemovingATabRenumbersTheRestWithTheirOwnPanels) {
    window->initShowPanelByIndex(0);
    // Captions and panels move down together, so what was tab 1 is now tab 0 and still owns
    // panels[1].
    window->removeMenuByIndex(0);
    ASSERT_EQ(window->tabCount(), 2);
    EXPECT_EQ(window->tab(0)->getValue(), "装备");
    EXPECT_EQ(window->tab(1)->getValue(), "宝石");
    EXPECT_EQ(window->panel(0), panels[1]);
    EXPECT_EQ(window->panel(1), panels[2]);
    EXPECT_EQ(window->shownPanel(), panels[1]) << "the removed tab was on: the first is shown";
    EXPECT_TRUE(window->tab(0)->isOn());

    window->removeMenu("宝石");
    EXPECT_EQ(window->tabCount(), 1);
    EXPECT_EQ(window->shownPanel(), panels[1]) << "an off tab's removal leaves the shown panel";
    // Without a panel of its own the tab gets one from the window, sized to the content area.
    window->addListItemPanel("新", nullptr);
    EXPECT_EQ(window->tab(1)->getValue(), "新");
    EXPECT_EQ(window->panel(1)->contentSize(), window->getContentPanelSize());
    tapTab(1);
    // The new tab reports its present index, 1, although three tabs were added before it.
    EXPECT_EQ(told.back(), 1);

    window->clear();
    EXPECT_EQ(window->tabCount(), 0);
    EXPECT_EQ(window->shownPanel(), nullptr);
}

TEST_F(TabbedWindow, ReplacingTheTabsKeepsTheGivenOrderAndCaptionsCanChange) {
    // Replaces the three tabs from SetUp, hence a count of 2 and not 5.
    window->setInitListItems({{"甲", nullptr}, {"乙", nullptr}});
    ASSERT_EQ(window->tabCount(), 2);
    EXPECT_EQ(window->tab(0)->getValue(), "甲");
    EXPECT_EQ(window->tab(1)->getValue(), "乙");
    window->setMenuString(1, "丙");
    EXPECT_EQ(window->tab(1)->getLabel()->string(), "丙");
    window->setMenuColor(1, {255, 0, 0});
    EXPECT_EQ(window->tab(1)->getLabel()->color(), (engine::Color3B{255, 0, 0}));
}

TEST_F(TabbedWindow, TheCloseButtonPopsTheWindow) {
    engine::Node* close = window->closeButton();
    tap(close->convertToWorldSpace({close->contentSize().width / 2, close->contentSize().height / 2}));
    EXPECT_TRUE(findAll<GameDialogBaseLayer>().empty());
}

}  // namespace
}  // namespace game::test
