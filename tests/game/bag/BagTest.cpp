// The bag, played as a player plays it: open it, switch tabs, tap items, press the buttons, answer
// the dialogs; the sandbox answers with its sample items. Each case checks what was sent and what
// the bag shows.
#include <gtest/gtest.h>

#include "base/GameEditBox.h"
#include "base/GamePasteboard.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "engine/input/Clipboard.h"
#include "engine/input/TextInput.h"
#include "item/bag/GameBagLayer.h"
#include "item/bag/GameBagPage.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// Sample items (sandbox/replies/bag.txt).
constexpr long long kSword = 1001, kRing = 1003, kCloak = 1004;
constexpr long long kSalve = 2001, kTreasureMap = 2004;

void openBag(GameTest&) {
    GameLayerManager::addLayer(GameBagLayer::create(), false);
}

// A page holding only the sample sword, at the given forge level.
Body swordPage(int forgeLevel) {
    return Body()
        .i32(0)
        .i32(30)
        .i32(20)
        .i32(1)
        .i64(kSword)
        .i32(2001)
        .i32(forgeLevel)
        .str("青锋剑")
        .i32(3)
        .i32(1200)
        .i32(10)
        .str("")
        .str("jian_qingfeng")
        .boolean(false)
        .i32(1)
        .i32(1)
        .boolean(false)
        .i64(0)
        .i32(86)
        .i32(0)
        .i32(1)
        .boolean(false)
        .i32(0)
        .i32(0)
        .str("")
        .i32(860)
        .boolean(false)
        .i32(0)
        .i32(0)
        .i32(0);
}

// The player's way to the bag: the main screen's menu, then "背包".
const TourRow bagRow{{"bag",
                      [](GameTest& t) {
                          t.tap("背包");
                          t.advance(0.5);
                      },
                      nullptr, openMainMenu}};

class Bag : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        GameLayerManager::instance()->m_userData.m_gold = 100;
        openBag(*this);
        advance(0.5);
        bag = findAll<GameBagLayer>().at(0);
    }
    GameBagPage* shownPage() const {
        return dynamic_cast<GameBagPage*>(bag->pageView()->getCurGamePageLayer());
    }
    // Taps the middle of cell k of the page shown.
    void tapCell(int k) {
        engine::Node* cell = shownPage()->cell(k);
        ASSERT_NE(cell, nullptr);
        engine::Size size = cell->contentSize();
        tap(cell->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.2);
    }
    bool buttonShown(std::string_view caption) {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->isVisibleOnScreen() && b->isEnabled() && labelShowingIn(b, caption)) return true;
        }
        return false;
    }
    static bool labelShowingIn(engine::Node* node, std::string_view text) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->string() == text) return true;
        for (auto& child : node->children()) {
            if (labelShowingIn(child.get(), text)) return true;
        }
        return false;
    }
    void press(std::string_view caption) {
        tap(caption);
        advance(0.3);
    }
    // Types into the focused box of the input dialog, replacing what it holds.
    void typeIntoDialog(std::string_view text) {
        GameDialogConfirm* dialog = findAll<GameDialogConfirm>().at(0);
        GameEditBox* box = dialog->editBox();
        engine::Size size = box->contentSize();
        tap(box->convertToWorldSpace({size.width / 2, size.height / 2}));
        for (std::size_t i = box->getText().size(); i > 0; --i)
            engine::TextInput::instance().deleteBackward();
        engine::TextInput::instance().insertText(text);
    }
    GameBagLayer* bag = nullptr;
};

TEST_F(Bag, OpensOnTheEquipmentTabAndAsksForIt) {
    EXPECT_EQ(server.lastRequest(msg::kBagPage), Body().i32(1).i32(0).i32(40000));
    ASSERT_EQ(bag->tabItems(kEquipTab).size(), 5u);
    EXPECT_EQ(shownPage()->items().size(), 5u);
    for (const char* tab : {"装备", "道具", "宝石", "其他"}) EXPECT_TRUE(showsText(tab)) << tab;
    EXPECT_TRUE(buttonShown("开启空位"));
    EXPECT_TRUE(buttonShown("批量卖出"));
    EXPECT_FALSE(buttonShown("卖出"));
}

TEST_F(Bag, TappingAnItemShowsItsTipAndTheButtonsItAllows) {
    struct Case {
        int cell;
        long long id;
        std::vector<const char*> shown, hidden;
    };
    const Case cases[] = {
        {0, kSword, {"展示", "卖出"}, {"使用", "属性调整", "领取"}},
        {2, kRing, {"展示", "卖出", "属性调整"}, {"使用", "领取"}},
        {3, kCloak, {"领取", "卖出"}, {"展示", "使用"}},
    };
    for (const Case& c : cases) {
        tapCell(c.cell);
        ASSERT_NE(bag->selectedItem(), nullptr);
        EXPECT_EQ(bag->selectedItem()->m_uid, c.id);
        for (const char* b : c.shown) EXPECT_TRUE(buttonShown(b)) << c.id << " " << b;
        for (const char* b : c.hidden) EXPECT_FALSE(buttonShown(b)) << c.id << " " << b;
    }
    ASSERT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u) << "one tip at a time";
    EXPECT_NE(findAll<GameDetailsInfoLayer>()[0]->text().find("踏雪披风"), std::string::npos);
}

// The forge level is a plain number of every item record. Whatever the server sends, the tip shows
// no more stars than the highest forge level has, so it is built and laid out at once.
TEST_F(Bag, TheForgeLineHoldsAtTheHighestForgeLevel) {
    struct Case {
        int forgeLevel;
        std::size_t stars;
        const char* line;
    };
    const Case cases[] = {
        {999, 99, "打造等级：99星9级"},
        {2147483647, 99, "打造等级：99星9级"},
    };
    for (const Case& c : cases) {
        GameLayerManager::removeLayer(bag, false);
        server.reply(msg::kBagPage, swordPage(c.forgeLevel));
        openBag(*this);
        advance(0.5);
        bag = findAll<GameBagLayer>().at(0);
        tapCell(0);
        ASSERT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u) << c.forgeLevel;
        const std::string& tip = findAll<GameDetailsInfoLayer>()[0]->text();
        std::size_t stars = 0;
        for (std::size_t at = tip.find("★"); at != std::string::npos; at = tip.find("★", at + 1)) ++stars;
        EXPECT_EQ(stars, c.stars) << c.forgeLevel;
        EXPECT_NE(tip.find(c.line), std::string::npos) << c.forgeLevel << ": " << tip.substr(0, 400);
    }
}

TEST_F(Bag, AScreenOverTheBagLeavesTheChosenItemItsTipAndButtons) {
    tapCell(2);
    coverAndUncover(false, 0.3, 0.3);
    ASSERT_NE(bag->selectedItem(), nullptr);
    EXPECT_EQ(bag->selectedItem()->m_uid, kRing);
    EXPECT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u);
    for (const char* b : {"展示", "卖出", "属性调整"}) EXPECT_TRUE(buttonShown(b)) << b;
    press("属性调整");
    EXPECT_EQ(server.lastRequest(msg::kRingReroll), Body().i64(kRing));
}

TEST_F(Bag, SellsNoMoreThanTheStackHolds) {
    press("道具");
    EXPECT_EQ(server.lastRequest(msg::kBagPage), Body().i32(12).i32(0).i32(40000));
    tapCell(0);  // 金创药 ×5
    press("卖出");
    ASSERT_EQ(findAll<GameDialogConfirm>().size(), 1u);
    EXPECT_EQ(findAll<GameDialogConfirm>()[0]->editBox()->getText(), "5");
    typeIntoDialog("9");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kBagSell), Body().i64(kSalve).i32(5));
}

TEST_F(Bag, AnEmptyCountSendsNothing) {
    press("道具");
    tapCell(0);
    press("卖出");
    typeIntoDialog("");
    press("确定");
    EXPECT_EQ(server.count(msg::kBagSell), 0);
}

// Only a whole count is sold: a count the server could not take is refused aloud and sends
// nothing; letters never enter the box. The one sale comes last, as it changes the stack.
TEST_F(Bag, ATypedCountIsSoldOnlyWhenItIsACount) {
    struct Case {
        const char* typed;
        const char* shown;  // what the box holds
        std::optional<int> sold;
    };
    const Case cases[] = {{"0", "0", std::nullopt},
                          {"2147483648", "2147483648", std::nullopt},
                          {"99999999999", "99999999999", std::nullopt},
                          {"12abc", "12", 5}};
    press("道具");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        int before = server.count(msg::kBagSell);
        tapCell(0);  // 金创药 ×5
        press("卖出");
        typeIntoDialog(c.typed);
        EXPECT_EQ(findAll<GameDialogConfirm>().at(0)->editBox()->getText(), c.shown);
        press("确定");
        if (c.sold) {
            EXPECT_EQ(server.lastRequest(msg::kBagSell), Body().i64(kSalve).i32(*c.sold));
        } else {
            EXPECT_EQ(server.count(msg::kBagSell), before);
        }
        EXPECT_EQ(showsText("输入的字符非法！"), !c.sold);
        advance(5);
    }
}

TEST_F(Bag, EquipmentIsSoldOnePieceAtATimeAndLeavesTheBag) {
    tapCell(0);
    press("卖出");
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "卖出【青锋剑】可获得1200铜钱，是否确定卖出？");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kBagSell), Body().i64(kSword).i32(1));
    advance(0.5);
    EXPECT_TRUE(showsText("获得1200铜钱"));
    EXPECT_EQ(bag->tabItems(kEquipTab).size(), 4u);
    EXPECT_EQ(bag->selectedItem(), nullptr);
}

TEST_F(Bag, ATreasureMapCanNeitherBeSoldNorPicked) {
    press("道具");
    tapCell(3);
    EXPECT_EQ(bag->selectedItem()->m_uid, kTreasureMap);
    EXPECT_FALSE(buttonShown("卖出"));
    EXPECT_TRUE(buttonShown("使用"));
    press("批量卖出");
    tapCell(3);
    EXPECT_TRUE(bag->pickedItems().empty());
}

TEST_F(Bag, BatchSellSendsEveryPickedIdAndStartsAfresh) {
    press("批量卖出");
    EXPECT_TRUE(showsText("请选择要出售的物品，然后点击确认卖出"));
    tapCell(0);
    tapCell(1);
    EXPECT_EQ(bag->pickedItems().size(), 2u);
    EXPECT_NE(shownPage()->cell(0)->getChildByTag(GameBagPage::kTickTag), nullptr);
    tapCell(1);  // picked again: unpicked
    tapCell(1);
    press("确认卖出");
    EXPECT_EQ(findAll<GameDialog>().at(0)->text(), "所选择的物品价值2100铜钱,是否确认卖出？");
    press("确定");
    EXPECT_EQ(server.lastRequest(msg::kBagSellBatch), Body().str("1001,1002,"));
    advance(0.5);
    EXPECT_TRUE(showsText("获得1500铜钱"));
    EXPECT_TRUE(bag->pickedItems().empty());
    EXPECT_EQ(shownPage()->cell(0)->getChildByTag(GameBagPage::kTickTag), nullptr);
}

TEST_F(Bag, PicksOutliveAReloadOfTheTabAndGoWithTheirItems) {
    press("批量卖出");
    tapCell(0);
    tapCell(1);
    // Buying a slot stays possible while picking, and reloads the tab.
    press("开启空位");
    press("确定");
    advance(0.5);
    EXPECT_EQ(bag->pickedItems(), (std::vector<long long>{kSword, 1002}));
    EXPECT_NE(shownPage()->cell(1)->getChildByTag(GameBagPage::kTickTag), nullptr);
    // The next list no longer holds the armour: its pick goes with it.
    server.reply(msg::kBagPage, swordPage(12));
    press("开启空位");
    press("确定");
    advance(0.5);
    EXPECT_EQ(bag->pickedItems(), (std::vector<long long>{kSword}));
    press("确认卖出");
    EXPECT_EQ(findAll<GameDialog>().at(0)->text(), "所选择的物品价值1200铜钱,是否确认卖出？");
}

TEST_F(Bag, LeavingBatchSellWithNothingPickedOnlySaysSo) {
    press("批量卖出");
    press("确认卖出");
    EXPECT_TRUE(showsText("未选择物品"));
    EXPECT_TRUE(findAll<GameDialog>().empty());
    EXPECT_EQ(server.count(msg::kBagSellBatch), 0);
}

TEST_F(Bag, ALockedSlotOffersOneMoreAtTheServersPrice) {
    // 30 usable slots and 32 cells a page: the last two cells are locked.
    int locked = bag->capacity() % shownPage()->cellsPerPage();
    tapCell(locked);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_NE(findAll<GameDialog>()[0]->text().find("20元宝"), std::string::npos);
    int pages = server.count(msg::kBagPage);
    press("确定");
    EXPECT_EQ(server.count(msg::kBagBuySlot), 1);
    EXPECT_EQ(server.count(msg::kBagPage), pages + 1);
}

TEST_F(Bag, BuyingASlotWithoutTheYuanbaoOffersRechargeInstead) {
    GameLayerManager::instance()->m_userData.m_gold = 19;
    press("开启空位");
    press("确定");
    EXPECT_EQ(server.count(msg::kBagBuySlot), 0);
    ASSERT_FALSE(findAll<GameDialog>().empty());
    EXPECT_EQ(findAll<GameDialog>().back()->text(), "您拥有的元宝不足，是否充值?");
}

TEST_F(Bag, UsingAnItemAsksAgainForEveryTabOnce) {
    press("道具");
    tapCell(0);
    press("使用");
    EXPECT_EQ(server.lastRequest(msg::kBagUse), Body().i64(kSalve).i32(0));
    advance(0.5);
    EXPECT_TRUE(showsText("使用了金创药"));
    int pages = server.count(msg::kBagPage);
    press("宝石");
    press("装备");
    press("宝石");
    EXPECT_EQ(server.count(msg::kBagPage), pages + 2);
}

TEST_F(Bag, TheEquipmentAskedOnEnteringIsFiledUnderItsOwnTab) {
    press("道具");
    tapCell(0);
    press("使用");
    advance(0.5);
    coverAndUncover(true);  // a full-screen screen over the bag, then closed: the bag enters again
    ASSERT_GT(server.count(msg::kBagPage), 0);
    EXPECT_EQ(server.lastRequest(msg::kBagPage), Body().i32(1).i32(0).i32(40000)) << "the equipment";
    auto ids = [](const std::vector<StoreItemDto>& items) {
        std::vector<long long> out;
        for (const StoreItemDto& item : items) out.push_back(item.m_uid);
        return out;
    };
    std::vector<long long> props = ids(bag->tabItems(kPropsTab));
    EXPECT_NE(std::find(props.begin(), props.end(), kSalve), props.end()) << "道具 shows its own items";
    std::vector<long long> equipment = ids(bag->tabItems(kEquipTab));
    EXPECT_NE(std::find(equipment.begin(), equipment.end(), kSword), equipment.end());
    for (const StoreItemDto* item : shownPage()->items())
        EXPECT_NE(item->m_uid, kSword) << "equipment under 道具";
}

// The equipment is slow: the player gives up, closes the bag and opens it again before the list
// comes. The closed bag's late list (the props here) is none of the new bag's: its equipment tab
// shows nothing until its own list comes.
TEST_F(Bag, AClosedBagsLateListNeverFillsTheNextBag) {
    GameLayerManager::removeLayer(bag, false);
    advance(0.5);
    sandbox::Frame props = server.samples().repliesTo(msg::kBagPage, Body().i32(12).bytes()).at(0);
    server.replyAfter(msg::kBagPage, 25, props);
    openBag(*this);
    advance(21);
    GameLayerManager::removeToplayer(false);
    advance(0.5);
    server.replyAfter(msg::kBagPage, 5,
                      server.samples().repliesTo(msg::kBagPage, Body().i32(1).bytes()).at(0));
    openBag(*this);
    bag = findAll<GameBagLayer>().at(0);
    advance(4.5);
    ASSERT_EQ(bag->currentTab(), kEquipTab);
    for (const StoreItemDto& item : bag->tabItems(kEquipTab))
        EXPECT_NE(item.m_uid, kSalve) << "the closed bag's props under the new bag's equipment";
    advance(6);
    ASSERT_EQ(bag->tabItems(kEquipTab).size(), 5u) << "the new bag's own list";
}

TEST_F(Bag, ShowingAnItemCopiesItsLinkForTheChat) {
    tapCell(0);
    press("展示");
    EXPECT_EQ(engine::Clipboard::instance().text(), "[0]");
    EXPECT_EQ(GamePasteboard::m_value, "<a href='event:item|1001'><font color='#FFFF'>青锋剑</font></a>");
    EXPECT_TRUE(showsText("已拷贝到系统剪贴板，请到聊天框粘贴发送。"));
}

TEST_F(Bag, ATimedItemCountsDownAndIsClaimed) {
    // 90 minutes left when the list came, a little before the page was first seen.
    EXPECT_TRUE(showsText("01:29:59") || showsText("01:30:00")) << ::testing::PrintToString(textsShown());
    advance(60);
    EXPECT_TRUE(showsText("01:28:59") || showsText("01:29:00")) << ::testing::PrintToString(textsShown());
    tapCell(3);
    press("领取");
    EXPECT_EQ(server.lastRequest(msg::kBagClaim), Body().i64(kCloak));
    advance(0.5);
    EXPECT_FALSE(showsText("01:28:59") || showsText("01:29:00"));
    EXPECT_TRUE(buttonShown("展示"));
    EXPECT_FALSE(buttonShown("领取"));
}

}  // namespace
}  // namespace game::test
