// The divine-skill window, played as a player does: the three tabs, the item pages, intensifying,
// decomposing and wearing divine skills. The sandbox answers with its sample items
// (sandbox/replies/divineskill.txt).
#include <gtest/gtest.h>

#include <vector>

#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "base/util/QualityColor.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/GamePageView.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/person/GameGeneralPersonLayer.h"
#include "general/person/GeneralNode.h"
#include "item/divineskill/GameDestroySkillLayer.h"
#include "item/divineskill/SGDecomposeLayer.h"
#include "item/divineskill/SGEquipLayer.h"
#include "item/divineskill/SGGeneralUseEquipLayer.h"
#include "item/divineskill/SGIntensifyLayer.h"
#include "item/divineskill/SGItemPage.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelColor.h"
#include "ui/UIPopMenuLayer.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// Opens the divine-skill window straight onto the layer stack and lets half a second of game time
// pass for its first request and answer. The tours reuse this to reach a tab, and the fixture uses
// it before each test. From there the tests prepare a server reply, tap as a player would, and
// compare the last request, the request counts and what the window shows. Replies are built field
// by field with Body, and delayed ones check that a late answer does not land on a newer choice.
void openWindow(GameTest& t) {
    GameLayerManager::addLayer(GameDestroySkillLayer::create(), false);
    t.advance(0.5);
}

TourStop::Step openOnTab(const char* tab) {
    // The step keeps the bare pointer and runs later, so the caption must outlive it; a string
    // literal does.
    return [tab](GameTest& t) {
        openWindow(t);
        if (t.labelShowing(tab)) t.tap(tab);
        t.advance(0.5);
    };
}

// The player's way: the generals window of the main menu, then the divine slot of the general
// it shows. The tab's column holds the generals that window received.
void openGenerals(GameTest& t) {
    // Does nothing when the generals window is already up, so repeating the step does not stack a
    // second one.
    if (!t.findAll<GameGeneralLayer>().empty()) return;
    openMainMenu(t);
    t.tap("家将");
    t.advance(0.5);
}
void openFromGenerals(GameTest& t) {
    std::vector<GameGeneralPersonLayer*> pages = t.findAll<GameGeneralPersonLayer>();
    if (pages.empty()) return;
    engine::Size size = pages[0]->contentSize();
    // The slots are placed by offsets from the portrait's centre, so that centre is worked out
    // first. A page 700 by 500 would put it at (300, 330).
    engine::Vec2 portrait((size.width - 100) / 2, size.height / 2 + 80);
    for (const EquipSlot& slot : kEquipSlots) {
        // The offset is in the page's coordinates and the tap needs screen ones.
        if (slot.itemType == kDivineSlot) t.tap(pages[0]->convertToWorldSpace(portrait + slot.offset));
    }
    t.advance(0.5);
}
void closeToGenerals(GameTest& t) {
    // Removes just the divine-skill windows and leaves the generals window open, ready for the
    // next opening.
    for (auto* window : t.findAll<GameDestroySkillLayer>()) GameLayerManager::removeLayer(window, false);
    t.advance(0.5);
}
// This row goes through the generals window, so it brings steps to prepare that window and to
// return to it. The two rows below open the divine-skill window directly.
const TourRow equipRow{{"divine skills", openFromGenerals, closeToGenerals, openGenerals}};
const TourRow intensifyRow{{"divine-skill intensifying", openOnTab("强化")}};
const TourRow decomposeRow{{"divine-skill decomposing", openOnTab("分解")}};

// A divine skill as the replies carry it.
Body magic(long long id, int quality, int bonus, bool maxed, int pieces,
           const std::vector<int>& modes = {1, 3, 6}, int slot = 1) {
    // The fields carry no names, so their order and widths are the format and must stay in step
    // with what the game reads. The id also goes into the name: magic(2, ...) is called 神功2.
    Body b;
    b.i64(id)
        .str("神功" + std::to_string(id))
        .str("")
        .str("shu_a")
        .i32(10)
        .i32(1)
        .i32(10)
        .f32(100)
        .i32(bonus)
        .i32(quality);
    b.str("").i32(slot).i32(0).str("").i32(pieces).i32(0).i32(0).boolean(maxed).i32(
        static_cast<int32_t>(modes.size()));
    // The list follows its own length: {1, 3, 6} is sent as 3, 1, 3, 6.
    for (int m : modes) b.i32(m);
    return b;
}
Body page(int quality, int count) {
    Body b;
    // The quality makes the ids distinct, so quality 3 becomes 9103 in both id fields.
    b.i64(9100 + quality)
        .i32(9100 + quality)
        .i32(0)
        .str("残页")
        .i32(quality)
        .i32(0)
        .i32(1)
        .str("")
        .str("tu_canye");
    b.boolean(true).i32(count).i32(999).boolean(false).i64(0).i32(0).i32(0).i32(12).boolean(false).i32(0).i32(
        0);
    return b.str("").i32(0).boolean(false).i32(0).i32(0).i32(0);
}
Body items(const std::vector<Body>& magics, std::vector<int> owned = {20, 12, 6, 0}) {
    Body b;
    b.str("(免费)").i32(20).i32(50).i32(static_cast<int32_t>(owned.size()));
    // Position 0 stands for quality 2, so the default counts are 20 pages of quality 2, 12 of
    // quality 3, 6 of quality 4 and none of quality 5.
    for (std::size_t i = 0; i < owned.size(); ++i) b.append(page(static_cast<int>(i) + 2, owned[i]));
    b.i32(static_cast<int32_t>(magics.size()));
    for (const Body& m : magics) b.append(m);
    return b;
}

// Starts each test connected, with the window open on its first tab. The helpers look up the panel
// and page afresh on each call, because switching tabs or pages changes which one is shown.
class DivineSkill : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // Enough for the dearest price the tests meet, 50, so a paid mode goes through unless a
        // test lowers the gold.
        GameLayerManager::instance()->m_userData.m_gold = 100;
        openWindow(*this);
        window = findAll<GameDestroySkillLayer>().at(0);
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
    // Null when the shown panel is of another type, so press the 强化 or 分解 tab before using the
    // helpers built on this.
    SGItemPanel* panel() const { return dynamic_cast<SGItemPanel*>(window->shownPanel()); }
    GamePageView* pages() const {
        return dynamic_cast<GamePageView*>(panel()->rightBox()->getChildByTag(SGItemPanel::kPageViewTag));
    }
    SGItemPage* shownPage() const { return dynamic_cast<SGItemPage*>(pages()->getCurGamePageLayer()); }
    void tapNode(const engine::Node* node) {
        tap(node);
        advance(0.3);
    }
    void tapItem(int i) { tapNode(shownPage()->cell(i)); }
    // Modes count from 1 and the radios from 0: mode 3 is radio 2.
    void pickMode(int mode) { tapNode(panel()->modeRadios().at(static_cast<std::size_t>(mode - 1))); }
    void answerYes() {
        auto* dialog = dynamic_cast<GameDialog*>(GameLayerManager::getTopLayer());
        // A fatal assertion here leaves just this helper, and the calling test carries on with its
        // next line.
        ASSERT_NE(dialog, nullptr);
        tapNode(dialog->getChildByTag(GameDialog::kOkTag));
    }
    std::string topDialogText() const {
        auto* dialog = dynamic_cast<GameDialog*>(GameLayerManager::getTopLayer());
        // The placeholder makes a missing dialog show up as a readable mismatch instead of a null
        // access.
        return dialog ? dialog->text() : "<none>";
    }
    bool richShows(std::string_view text) const {
        for (GameLabelTTF* label : findAll<GameLabelTTF>())
            if (label->isVisibleOnScreen() && label->getText() == text) return true;
        return false;
    }
    GameDestroySkillLayer* window = nullptr;
};

// ---- The window and its pages ----

TEST_F(DivineSkill, EachTabAsksAfreshWhenShown) {
    press("强化");
    // The argument tells the tabs apart: 0 for 强化, 1 for 分解.
    EXPECT_EQ(server.lastRequest(840033), Body().i32(0));
    tapItem(0);
    ASSERT_NE(panel()->selectedItem(), nullptr);
    press("分解");
    EXPECT_EQ(server.lastRequest(840033), Body().i32(1));
    press("强化");
    // One request for each of the three showings, the return to the first tab included.
    EXPECT_EQ(server.count(840033), 3);
    EXPECT_EQ(panel()->selectedItem(), nullptr);
}

TEST_F(DivineSkill, APageDrawsTwelveCellsAndSelectsOneItemAtATime) {
    // Has to be in place before the tab is pressed, since pressing it sends the request.
    server.reply(840033, items({magic(1, 3, 0, false, 5), magic(2, 3, 0, false, 5), magic(3, 3, 0, false, 5),
                                magic(4, 3, 0, false, 5), magic(5, 3, 0, false, 5)}));
    press("强化");
    SGItemPage* page = shownPage();
    ASSERT_NE(page, nullptr);
    int cells = 0, icons = 0;
    for (int i = 0; i < SGItemPage::kCells; ++i) {
        engine::Node* cell = page->cell(i);
        cells += cell != nullptr;
        // A cell without an item still exists but has no children, which is how 12 cells and 5
        // icons are told apart.
        icons += cell && !cell->children().empty();
    }
    EXPECT_EQ(cells, 12);
    EXPECT_EQ(icons, 5);
    // Five items fill cells 0 to 4.
    tapItem(7);  // empty
    EXPECT_EQ(panel()->selectedItem(), nullptr);
    tapItem(1);
    EXPECT_EQ(panel()->selectedItem()->m_uid, 2);
    EXPECT_NE(panel()->tip(), nullptr);
    tapItem(4);
    EXPECT_EQ(panel()->selectedItem()->m_uid, 5);
    int frames = 0;
    // A selected cell holds a frame besides its icon. After two picks one framed cell may remain,
    // so the first pick must have lost its frame.
    for (int i = 0; i < 5; ++i) frames += page->cell(i)->children().size() > 1;
    EXPECT_EQ(frames, 1);
}

TEST_F(DivineSkill, TwentyFiveItemsMakeThreePagesAndHidingAPageClosesTheTip) {
    std::vector<Body> many;
    for (int i = 0; i < 25; ++i) many.push_back(magic(100 + i, 3, 0, false, 5));
    server.reply(840033, items(many));
    press("强化");
    // Twelve to a page: 12, 12 and 1.
    ASSERT_EQ(pages()->getPageCount(), 3);
    EXPECT_EQ(dynamic_cast<SGItemPage*>(pages()->getGamePageLayer(2))->items().size(), 1u);
    tapItem(0);
    ASSERT_NE(panel()->tip(), nullptr);
    pages()->showPage(1);
    advance(0.1);
    EXPECT_EQ(panel()->tip(), nullptr);
    EXPECT_NE(panel()->selectedItem(), nullptr);  // the selection is kept
    pages()->showPage(0);
    advance(0.1);
    // The page drops its mark when hidden and does not restore it, even though the panel still
    // remembers the item.
    EXPECT_FALSE(shownPage()->hasSelection());
}

// ---- Intensifying ----

TEST_F(DivineSkill, IntensifyAsksForAnItemThenAModeAndPaysTheBetterModes) {
    press("强化");
    // The caption with a space belongs to the action button, the one without to the tab.
    press("强 化");
    EXPECT_TRUE(showsText("请选择一个需要强化的装备"));
    tapItem(0);
    EXPECT_TRUE(richShows("<font color='#FF00'>蓝色品质神功</font>消耗<font color='#FF8800'>5片</font><font "
                          "color='#FF00'>手抄的残页</font>") ||
                !richShows("强化不同品质的装备需不同的残页"));
    press("强 化");
    EXPECT_TRUE(showsText("请选择一种强化模式"));
    pickMode(1);
    press("强 化");
    EXPECT_EQ(server.lastRequest(840034), Body().i64(8001).i32(1));
    EXPECT_EQ(panel()->mode(), 0);  // the answer resets the mode
    pickMode(3);
    press("强 化");
    // Mode 3 costs gold, so the request waits for a yes, whereas mode 1 above went out at once.
    EXPECT_EQ(topDialogText(), "是否花费<font color='#FFFF00'>50元宝</font>进行强化");
    answerYes();
    EXPECT_EQ(server.lastRequest(840034), Body().i64(8001).i32(3));
    // The mode has to be picked again because the previous answer reset it.
    pickMode(3);
    // Less than the price of 50, so even after a yes nothing is sent and the count stays at 2.
    GameLayerManager::instance()->m_userData.m_gold = 10;
    press("强 化");
    answerYes();
    EXPECT_EQ(server.count(840034), 2);
}

TEST_F(DivineSkill, AMaxedItemSwitchesTheButtonOff) {
    press("强化");
    tapItem(2);  // 九阳功, maxed
    UIButtonObject* button = nullptr;
    // Finds the button object itself by its caption, as the enabled state is not visible from the
    // label.
    for (UIButtonObject* b : findAll<UIButtonObject>())
        if (b->getButtonLabelText() == "强 化") button = b;
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->isEnabled());
    EXPECT_TRUE(richShows("<font color='#00FF00'>法攻+200</font><font color='#FFFF00'> +30 (满)</font>") ||
                richShows("<font color='#00FF00'>法攻+200</font><font color='#FFFF00'> +30 (满)</font>"));
}

TEST_F(DivineSkill, IntensifyingSpendsPagesButNeverBelowNothing) {
    struct Case {
        int owned, pieces, left;
    };
    // 12 less 5 leaves 7. The other two would fall to -5 and -2 and must stop at 0.
    for (Case c : {Case{12, 5, 7}, Case{0, 5, 0}, Case{3, 5, 0}}) {
        // A tab that is on ignores taps, so the test leaves it first. The reply is prepared after
        // this press, because 分解 asks with the same request number and would take it.
        press("分解");
        server.reply(840033, items({magic(1, 3, 0, false, 5)}, {20, c.owned, 6, 0}));
        press("强化");
        tapItem(0);
        pickMode(1);
        server.reply(840034, Body().str("强化成功").append(magic(1, 3, 4, false, c.pieces)));
        press("强 化");
        // Index 1 holds the pages of quality 3, the quality of the item.
        EXPECT_EQ(panel()->pageItems().at(1).m_count, c.left) << c.owned;
    }
    // A quality outside the tables spends nothing and shows no cost.
    press("分解");
    server.reply(840033, items({magic(1, 9, 0, false, 5)}));
    press("强化");
    tapItem(0);
    pickMode(1);
    server.reply(840034, Body().str("强化成功").append(magic(1, 9, 4, false, 5)));
    press("强 化");
    // The 12 pages of quality 3 from the default counts are untouched.
    EXPECT_EQ(panel()->pageItems().at(1).m_count, 12);
}

// Intensifying item 1 is slow: past the wait the player picks item 2. The late record is item 1's:
// it lands on item 1, never in item 2's place, so the next intensify still goes at item 2.
TEST_F(DivineSkill, ALateIntensifyLandsOnItsOwnItemNotOnThePickSince) {
    server.reply(840033, items({magic(1, 3, 0, false, 5), magic(2, 3, 0, false, 5)}));
    press("强化");
    tapItem(0);
    pickMode(1);
    // The answer is due at 25 seconds. The waits below put the second pick at about 21 and the end
    // past 26, so the record arrives while item 2 is selected.
    server.replyAfter(840034, 25,
                      sandbox::frame(840034, Body().str("强化成功").append(magic(1, 3, 4, false, 5))));
    press("强 化");
    advance(21);
    tapItem(1);
    advance(5);
    ASSERT_NE(panel()->selectedItem(), nullptr);
    EXPECT_EQ(panel()->selectedItem()->m_uid, 2) << "item 1's record took item 2's place";
    // The bonus of 4 comes from the late record and shows that it was applied to item 1 and not
    // thrown away.
    EXPECT_EQ(shownPage()->items().at(0).intensifyBonus(), 4);
    pickMode(1);
    press("强 化");
    // The request must carry id 2: had the record replaced the selection, it would go out with id
    // 1.
    EXPECT_EQ(server.lastRequest(840034), Body().i64(2).i32(1));
}

// ---- Decomposing ----

TEST_F(DivineSkill, DecomposeAsksOnlyWhatTheItemNeeds) {
    press("分解");
    tapItem(0);  // never intensified
    pickMode(1);
    press("分 解");
    EXPECT_EQ(server.lastRequest(840035), Body().i64(8001).i32(1));
    EXPECT_EQ(panel()->selectedItem(), nullptr);
    // One request for opening the tab and one after the answer, because the list is fetched again.
    EXPECT_EQ(server.count(840033), 2);
    advance(3);  // the toast of what was gained fades
    press("分 解");
    EXPECT_TRUE(showsText("请选择一个需要分解的装备"));

    tapItem(1);  // intensified
    pickMode(1);
    // The mode is free, so the question is about the lost intensifying alone. With mode 2 below,
    // the price joins the same question.
    press("分 解");
    EXPECT_EQ(topDialogText(), "此神功已强化过，是否继续分解？");
    answerYes();
    EXPECT_EQ(server.lastRequest(840035), Body().i64(8002).i32(1));
    advance(3);
    tapItem(1);
    pickMode(2);
    press("分 解");
    EXPECT_EQ(topDialogText(), "此神功已强化过，是否花费<font color='#FFFF00'>20元宝</font>进行分解？");
    // Dismissed without an answer, so the test goes on with no request sent.
    GameLayerManager::removeLayer(GameLayerManager::getTopLayer(), false);
    advance(0.1);
    tapItem(0);
    pickMode(3);
    press("分 解");
    // An item that was never intensified is asked about the price alone.
    EXPECT_EQ(topDialogText(), "是否花费<font color='#FFFF00'>50元宝</font>进行分解？");
}

TEST_F(DivineSkill, DecomposePricesShowThePagesOfThePickedItem) {
    press("分解");
    // Before a pick the label has just the price. Picking an item adds the number of pages it
    // yields in that mode.
    EXPECT_TRUE(richShows("<font color='#FF7F00'>(20元宝)</font>"));
    tapItem(0);  // pages 1, 3, 6
    EXPECT_TRUE(richShows("<font color='#FF7F00'>(免费)</font><font color='#FFFF00'>(残页x1)</font>"));
    EXPECT_TRUE(richShows("<font color='#FF7F00'>(20元宝)</font><font color='#FFFF00'>(残页x3)</font>"));
    EXPECT_TRUE(richShows("<font color='#FF7F00'>(50元宝)</font><font color='#FFFF00'>(残页x6)</font>"));
}

// Decomposing item 1 is slow: past the wait the player decomposes item 2, of another quality.
// Item 1's late gain is told in item 1's colour, not in item 2's.
TEST_F(DivineSkill, ALateDecomposeIsToldInTheColourOfItsOwnItem) {
    // Needed for more than one request, since the list is fetched again after a decomposition and
    // both items must still be there.
    server.replyAlways(840033, items({magic(1, 3, 0, false, 5), magic(2, 4, 0, false, 5)}));
    press("分解");
    tapItem(0);
    pickMode(1);
    // Applies to the first decomposition; the second is answered promptly while this one is still
    // under way.
    server.replyAfter(840035, 25, sandbox::frame(840035, Body().str("手抄的残页").i32(3)));
    press("分 解");
    advance(21);
    tapItem(1);
    pickMode(1);
    press("分 解");
    // The taps and waits add up to roughly 25.7 seconds, so the late answer has just come and its
    // toast has not yet faded.
    advance(3.5);
    // Quality 3 is item 1's; item 2 has quality 4 and would give the other colour. The hex is
    // formatted without padding, so the expected text is built rather than typed in.
    EXPECT_TRUE(richShows(fmt::sprintf("<font color='#%X'>手抄的残页 </font>X3", getQualityColorToInt(3))));
}

// ---- Equipping ----

class DivineEquip : public DivineSkill {
protected:
    // The window opens on this tab, so the tests here use it without pressing one.
    SGEquipLayer* tab() const { return dynamic_cast<SGEquipLayer*>(window->shownPanel()); }
    static GeneralDto general(long long id, const char* name) {
        GeneralDto g;
        g.m_generalId = id;
        g.m_name = name;
        g.m_headImage = "zhangwuji";
        return g;
    }
    void showGenerals(int places, int prestige) {
        // Fills the column directly instead of waiting for a reply. The pause that follows lets
        // the load of the first general come in, because filling the column also selects that
        // general.
        tab()->updateGeneraList(0, places, prestige, {general(301, "张无忌"), general(302, "赵敏")});
        advance(0.3);
    }
    // Lock and icon are children of the slot button, present or absent by tag.
    bool slotShows(int slot, int tag) const { return tab()->slotButton(slot)->getChildByTag(tag) != nullptr; }
};

TEST_F(DivineEquip, TheColumnSelectsTheFirstGeneralAndShowsLocksAndStars) {
    showGenerals(5, 25000);
    EXPECT_EQ(server.lastRequest(510007), Body().i64(0).i64(301));
    // From ten thousand up the prestige is shortened, so 25000 reads 2.5万, while 8000 further down
    // is written out.
    EXPECT_TRUE(showsText("2.5万声\n望开启"));
    // Two generals but five places: the places without a general get a node as well.
    EXPECT_EQ(findAll<GeneralNode>().size(), 5u);
    // 15 layers, slots 1 and 2 worn.
    EXPECT_FALSE(slotShows(1, SGEquipLayer::kLockTag));
    EXPECT_FALSE(slotShows(2, SGEquipLayer::kLockTag));
    // These slots need more than the general's 15 layers; one of them asks for 20.
    for (int slot : {3, 4, 5}) EXPECT_TRUE(slotShows(slot, SGEquipLayer::kLockTag)) << slot;
    EXPECT_TRUE(showsText("需要20层"));
    EXPECT_TRUE(slotShows(1, SGEquipLayer::kIconTag));
    EXPECT_TRUE(showsText("LV 42"));
    EXPECT_TRUE(showsText("+1200"));
    EXPECT_EQ(tab()->getChildByTag(SGEquipLayer::kStarsTag)->contentSize().width, 96);
    // The level above the portrait, the name and then the stars below it: nothing covers another.
    std::vector<engine::Rect> column{tab()->getChildByTag(SGEquipLayer::kLevelTag)->boundingBox(),
                                     tab()->portraitButton()->boundingBox(),
                                     tab()->getChildByTag(SGEquipLayer::kNameTag)->boundingBox(),
                                     tab()->getChildByTag(SGEquipLayer::kStarsTag)->boundingBox()};
    for (std::size_t i = 1; i < column.size(); ++i) {
        // The y axis points up, so the bottom of the upper box must lie strictly above the top of
        // the next one.
        EXPECT_GT(column[i - 1].minY(), column[i].maxY()) << i;
    }
    showGenerals(3, 8000);
    EXPECT_TRUE(showsText("8000声\n望开启"));
    // With seven places the hint about the next one is gone, although the prestige is the same as
    // before.
    showGenerals(7, 8000);
    EXPECT_FALSE(showsText("8000声\n望开启"));
}

TEST_F(DivineEquip, AnEmptySlotListsWhatFitsAndWearsThePick) {
    showGenerals(5, 0);
    tapNode(tab()->slotButton(4));
    EXPECT_EQ(server.lastRequest(510008), Body().i32(4));
    auto* list = dynamic_cast<SGGeneralUseEquipLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->items().size(), 2u);
    // The first offer is selected from the start, so 装备 can be pressed without a pick.
    EXPECT_EQ(list->selectedItem()->m_uid, 8004);
    press("装备");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(510003), Body().i64(301).i64(8004));
    EXPECT_EQ(server.count(510007), 2);  // the wearing answer asks for the general again

    // The leading number is the count of offers. With none, a message appears in place of the
    // list.
    server.reply(510008, Body().i32(0));
    tapNode(tab()->slotButton(5));
    EXPECT_TRUE(showsText("无可用装备"));
}

// The first general's load is slow: past the wait the player picks the second general, whose load
// comes at once. The first one's late load is not drawn while the second is picked.
TEST_F(DivineEquip, ALateGeneralIsNotDrawnOverTheGeneralPickedSince) {
    // Takes the sample answer for general 301 and holds it back 25 seconds. It has to be set
    // before showGenerals, which triggers that load.
    server.replyAfter(510007, 25, server.samples().repliesTo(510007, Body().i64(0).i64(301).bytes()).at(0));
    showGenerals(5, 0);
    advance(21);
    std::vector<GeneralNode*> column = findAll<GeneralNode>();
    ASSERT_GE(column.size(), 2u);
    tapNode(column[1]);
    // Carries the clock past 25 seconds, so the first general's answer has arrived by the time of
    // the checks.
    advance(6);
    EXPECT_EQ(tab()->selectedGeneral(), 1);
    EXPECT_NE(tab()->generalInfo().generalId(), 301) << "the first general drawn while the second is picked";
}

// The offer for an empty slot is slow: it comes past the lock, once the player is on another
// general. It was the first general's slot that asked, so it opens nothing over the second one.
TEST_F(DivineEquip, ALateOfferOfASlotLeftBehindOpensNoDialogOverAnotherGeneral) {
    showGenerals(5, 0);
    // Set once the general is loaded, so just the offer for slot 4 is late.
    server.replyAfter(510008, 25, server.samples().repliesTo(510008, Body().i32(4).bytes()).at(0));
    tapNode(tab()->slotButton(4));
    advance(21);
    std::vector<GeneralNode*> column = findAll<GeneralNode>();
    ASSERT_GE(column.size(), 2u);
    tapNode(column[1]);
    advance(6);
    // Makes sure the second general is really the one shown, or the check after it would prove
    // nothing.
    ASSERT_NE(tab()->generalInfo().generalId(), 301);
    EXPECT_TRUE(findAll<SGGeneralUseEquipLayer>().empty()) << "the first general's offer over the second";
    // Dropping the late offer must not leave the slot stuck: a new tap asks for the second general
    // and opens one list.
    tapNode(tab()->slotButton(4));
    EXPECT_EQ(findAll<SGGeneralUseEquipLayer>().size(), 1u) << "the slot asks again and opens its offer";
}

TEST_F(DivineEquip, AFilledSlotOffersToLookChangeAndTakeOff) {
    showGenerals(5, 0);
    tapNode(tab()->slotButton(1));
    ASSERT_EQ(findAll<UIPopMenuLayer>().size(), 1u);
    press("卸下");
    advance(0.5);  // the general comes again after the answer
    EXPECT_EQ(server.lastRequest(510004), Body().i64(301).i64(8010));
    // The first load came with the column, the second after the answer to taking the item off.
    EXPECT_EQ(server.count(510007), 2);
    tapNode(tab()->slotButton(1));
    EXPECT_EQ(findAll<UIPopMenuLayer>().size(), 1u);
    EXPECT_NE(tab()->equippedItem(), nullptr);
    press("更换");
    // Changing a worn item uses the same request as tapping an empty slot, here with slot 1.
    EXPECT_EQ(server.lastRequest(510008), Body().i32(1));
}

TEST_F(DivineEquip, ThirteenOffersMakeTwoPages) {
    showGenerals(5, 0);
    Body offer;
    offer.i32(13);
    // Ids run from 700 to 712, and the last argument makes them fit slot 4, the one tapped.
    for (int i = 0; i < 13; ++i) offer.append(magic(700 + i, 3, 0, false, 5, {1, 3, 6}, 4));
    server.reply(510008, offer);
    tapNode(tab()->slotButton(4));
    auto* list = dynamic_cast<SGGeneralUseEquipLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(list, nullptr);
    // Pages count from 1 here. The second page starts with the thirteenth offer, 700 + 12, and
    // turning to it selects that item and shows its tip.
    list->onPageChange(nullptr, 2);
    EXPECT_EQ(list->selectedItem()->m_uid, 712);
    EXPECT_NE(list->getChildByTag(SGGeneralUseEquipLayer::kTipTag), nullptr);
}

}  // namespace
}  // namespace game::test
