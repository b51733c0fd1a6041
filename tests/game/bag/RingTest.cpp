// The ring re-roll dialog, played from the bag: open the bag, tap the ring, press "属性调整",
// choose how to pay, roll. The sandbox answers with its sample offer and rolls
// (sandbox/replies/ring.txt); each case checks the bytes sent and what the dialog shows.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/GameLabelTTF.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "item/bag/GameBagLayer.h"
#include "item/bag/GameBagPage.h"
#include "item/bag/GameRingPropertyChangesLayer.h"
#include "support/GameTest.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

constexpr long long kRing = 1003;

GameBagPage* shownPage() {
    GameLayer* top = GameLayerManager::getTopLayer();
    auto* bag = dynamic_cast<GameBagLayer*>(top);
    return bag ? dynamic_cast<GameBagPage*>(bag->pageView()->getCurGamePageLayer()) : nullptr;
}

// Taps the first ring of the bag's page in view; false when none is there.
bool tapRing(GameTest& t) {
    GameBagPage* page = shownPage();
    if (!page) return false;
    for (std::size_t k = 0; k < page->items().size(); ++k) {
        engine::Node* cell = page->cell(static_cast<int>(k));
        if (page->items()[k]->m_itemType != kRingType || !cell) continue;
        engine::Size size = cell->contentSize();
        t.tap(cell->convertToWorldSpace({size.width / 2, size.height / 2}));
        t.advance(0.2);
        return true;
    }
    return false;
}

// The player's way in; with a reply cut short or hostile it goes as far as the bag lets it. He
// waits a little for the bag to list the ring: its list may wait for an earlier bag's answer.
void openRingDialog(GameTest& t) {
    GameLayerManager::addLayer(GameBagLayer::create(), false);
    t.advance(0.5);
    bool tapped = tapRing(t);
    for (double waited = 0; !tapped && waited < 5; waited += 0.25) {
        t.advance(0.25);
        tapped = tapRing(t);
    }
    if (!tapped || !t.labelShowing("属性调整")) return;
    t.tap("属性调整");
    t.advance(0.5);
}

void closeRingDialog(GameTest& t) {
    while (GameLayer* top = GameLayerManager::getTopLayer()) {
        bool bag = dynamic_cast<GameBagLayer*>(top) != nullptr;
        if (!bag && !dynamic_cast<GameRingPropertyChangesLayer*>(top) && !dynamic_cast<GameDialog*>(top))
            break;
        GameLayerManager::removeLayer(top, false);
        if (bag) break;
    }
}

const TourRow ringRow{{"ring re-roll", openRingDialog, closeRingDialog}};

// A roll's answer: balances and the ring with these additional properties.
struct Addition {
    const char* name;
    float value;
};
// The ring's record as the bag's list and a roll's answer carry it.
Body ringRecord(const std::vector<Addition>& additions) {
    Body body;
    body.i64(kRing).i32(2003).i32(0).str("碧玉戒").i32(4).i32(2600).i32(20).str("温润碧玉，可调整其属性。");
    body.str("jie_biyu").boolean(false).i32(1).i32(1).boolean(false).i64(0).i32(40).i32(0).i32(10);
    body.boolean(false).i32(0).i32(0).str("").i32(400).boolean(false).i32(0);
    body.i32(static_cast<int32_t>(additions.size()));
    for (const Addition& a : additions) body.i32(1).str(a.name).f32(a.value);
    return body.i32(0);
}
Body rollReply(int points, int gold, const std::vector<Addition>& additions) {
    Body body;
    body.i32(points).i32(gold);
    body.append(ringRecord(additions));
    return body;
}
// A fresh equipment page from the server: these records replace the bag's list.
Body equipmentPage(const std::vector<Body>& records) {
    Body body;
    body.i32(0).i32(40).i32(10).i32(static_cast<int32_t>(records.size()));
    for (const Body& record : records) body.append(record);
    return body;
}

class Ring : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        gold() = 100;
        openRingDialog(*this);
        auto dialogs = findAll<GameRingPropertyChangesLayer>();
        ASSERT_EQ(dialogs.size(), 1u);
        dialog = dialogs[0];
    }
    static int& gold() { return GameLayerManager::instance()->m_userData.m_gold; }
    // The value shown on the line of caption "属性N".
    std::string valueOfLine(int n) const {
        engine::Label* caption = labelShowing(fmt::format("属性{}", n));
        if (!caption) return "<no caption>";
        for (engine::Label* label : findAll<engine::Label>()) {
            if (label->parent() == caption->parent() && label != caption &&
                label->positionY() == caption->positionY() && label->positionX() > caption->positionX())
                return label->string();
        }
        return "<no value>";
    }
    std::vector<std::string> values() const { return {valueOfLine(1), valueOfLine(2), valueOfLine(3)}; }
    std::string balance() const {
        for (GameLabelTTF* label : findAll<GameLabelTTF>()) {
            if (label->getText().starts_with("我的元宝")) return label->getText();
        }
        return "<none>";
    }
    bool inDialog(const engine::Node* node) const {
        for (; node; node = node->parent()) {
            if (node == dialog) return true;
        }
        return false;
    }
    // The dialog's payment radio of a mode (the bag beneath has radios too: its tabs).
    UIRadio* radio(int mode) const {
        for (UIRadio* r : findAll<UIRadio>()) {
            if (r->tag() == mode && r->isVisibleOnScreen() && inDialog(r)) return r;
        }
        return nullptr;
    }
    void tapRadio(int mode) {
        UIRadio* r = radio(mode);
        ASSERT_NE(r, nullptr);
        engine::Size size = r->contentSize();
        tap(r->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.2);
    }
    void roll() {
        tap("刷新属性");
        advance(0.5);
    }
    GameRingPropertyChangesLayer* dialog = nullptr;
};

TEST_F(Ring, OpensOverTheBagWithTheRingAndTheServersOffer) {
    EXPECT_EQ(server.lastRequest(840031), Body().i64(kRing));
    EXPECT_EQ(GameLayerManager::getTopLayer(), dialog);
    EXPECT_TRUE(findAll<GameDetailsInfoLayer>().empty()) << "the bag's tip closes";
    EXPECT_TRUE(showsText("碧玉戒"));
    // Two properties: the third line keeps its caption and shows nothing.
    EXPECT_EQ(values(), (std::vector<std::string>{"暴击+3%", "普攻+8", ""}));
    for (const char* text : {"活跃积分刷新", "20积分", "元宝刷新", "10元宝", "(随机生成新属性)"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_EQ(balance(), "我的元宝：100\n我的活跃积分：135");
    ASSERT_TRUE(radio(1) && radio(2));
    EXPECT_TRUE(radio(1)->isOn());
    EXPECT_FALSE(radio(2)->isOn());
}

TEST_F(Ring, RollingForPointsAsksNoYuanbaoAndShowsTheNewRing) {
    gold() = 0;
    roll();
    EXPECT_EQ(server.lastRequest(msg::kRingRoll), Body().i64(kRing).i32(1));
    EXPECT_TRUE(findAll<GameDialog>().empty());
    EXPECT_EQ(values(), (std::vector<std::string>{"暴击+5%", "普攻+12", "血量+120"}));
    EXPECT_EQ(balance(), "我的元宝：100\n我的活跃积分：115");
    EXPECT_EQ(gold(), 100) << "the server's count of yuanbao is the player's";
    EXPECT_TRUE(radio(1)->isOn());
    EXPECT_EQ(GameLayerManager::getTopLayer(), dialog) << "the dialog stays for the next roll";
}

TEST_F(Ring, RollingForYuanbaoKeepsThatChoiceAndTheBagShowsTheNewRing) {
    tapRadio(2);
    EXPECT_FALSE(radio(1)->isOn());
    roll();
    EXPECT_EQ(server.lastRequest(msg::kRingRoll), Body().i64(kRing).i32(2));
    EXPECT_EQ(values(), (std::vector<std::string>{"闪避+4%", "技攻+15", "暴击+2%"}));
    EXPECT_EQ(gold(), 90);
    EXPECT_EQ(balance(), "我的元宝：90\n我的活跃积分：135");
    EXPECT_TRUE(radio(2)->isOn());
    EXPECT_FALSE(radio(1)->isOn());
    roll();
    EXPECT_EQ(server.count(msg::kRingRoll), 2);
    EXPECT_EQ(server.lastRequest(msg::kRingRoll), Body().i64(kRing).i32(2));

    tap(dialog->closeButton()->convertToWorldSpace(
        {dialog->closeButton()->contentSize().width / 2, dialog->closeButton()->contentSize().height / 2}));
    advance(0.3);
    EXPECT_TRUE(findAll<GameRingPropertyChangesLayer>().empty());
    ASSERT_TRUE(tapRing(*this));
    ASSERT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u);
    const std::string& tip = findAll<GameDetailsInfoLayer>()[0]->text();
    EXPECT_NE(tip.find("闪避+4%"), std::string::npos) << tip;
    EXPECT_EQ(tip.find("普攻+8"), std::string::npos) << "the old properties are gone: " << tip;
}

TEST_F(Ring, TooFewYuanbaoOfferRechargeInPlaceOfTheDialog) {
    gold() = 9;
    tapRadio(2);
    roll();
    EXPECT_EQ(server.count(msg::kRingRoll), 0);
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_EQ(findAll<GameDialog>()[0]->text(), "您拥有的元宝不足，是否充值?");
    // Going to recharge closes the ring dialog; the bag stays beneath.
    tap("确定");
    advance(0.5);
    EXPECT_TRUE(findAll<GameRingPropertyChangesLayer>().empty());
    EXPECT_EQ(findAll<GameBagLayer>().size(), 1u);
}

TEST_F(Ring, PropertiesShowAsPercentagesOrWholeNumbersWithTheirSign) {
    struct Case {
        std::vector<Addition> rolled;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {{{"暴击", 0.05f}, {"普攻", 12}, {"闪避", -3}}, {"暴击+5%", "普攻+12", "闪避-3"}},
        {{{"反击", -0.5f}, {"血量", 0}}, {"反击-50%", "血量+0%", ""}},
        {{{"法攻", 1}}, {"法攻+1", "", ""}},
        {{}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        server.reply(msg::kRingRoll, rollReply(100, 100, c.rolled));
        roll();
        EXPECT_EQ(values(), c.shown);
    }
}

TEST_F(Ring, ARefusalLeavesTheDialogAsItWas) {
    server.reply(msg::kRingRoll, sandbox::errorFrame(msg::kRingRoll, "活跃积分不足"));
    roll();
    EXPECT_TRUE(showsText("活跃积分不足"));
    EXPECT_EQ(values(), (std::vector<std::string>{"暴击+3%", "普攻+8", ""}));
    EXPECT_EQ(balance(), "我的元宝：100\n我的活跃积分：135");
}

// The bag's list may be replaced while the dialog is up: the dialog keeps the ring by its id,
// so a roll answered after the new list goes to the ring of that list, and a ring no longer
// listed is neither rolled nor written.
TEST_F(Ring, ANewBagPageUnderTheDialogLeavesTheRollToTheRingItNames) {
    server.replyAfter(msg::kRingRoll, 1.0,
                      sandbox::frame(msg::kRingRoll, rollReply(100, 100, {{"闪避", 0.04f}})));
    tap("刷新属性");
    server.push(msg::kBagPage, equipmentPage({ringRecord({{"暴击", 0.03f}})}));
    advance(1.5);
    EXPECT_EQ(values(), (std::vector<std::string>{"闪避+4%", "", ""}));
    auto bags = findAll<GameBagLayer>();
    ASSERT_EQ(bags.size(), 1u);
    ASSERT_EQ(bags[0]->tabItems(kEquipTab).size(), 1u);
    const StoreItemDto& listed = bags[0]->tabItems(kEquipTab)[0];
    ASSERT_EQ(listed.m_additions.size(), 1u);
    EXPECT_EQ(listed.m_additions[0].m_name, "闪避") << "the roll lands on the record now listed";

    server.push(msg::kBagPage, equipmentPage({}));
    advance(0.3);
    int rolls = server.count(msg::kRingRoll);
    roll();
    EXPECT_EQ(server.count(msg::kRingRoll), rolls) << "the ring is gone from the bag";
    server.push(msg::kRingRoll, rollReply(90, 90, {{"普攻", 9}}));
    advance(0.3);
    EXPECT_TRUE(bags[0]->tabItems(kEquipTab).empty());
    EXPECT_EQ(values(), (std::vector<std::string>{"闪避+4%", "", ""}))
        << "an answer for no ring changes nothing";
}

TEST_F(Ring, ACutShortAnswerKeepsTheRingItsIdAndTheDialogItsState) {
    allowOverruns();
    server.reply(msg::kRingRoll, Body().i32(115).i32(100).i64(kRing).i32(2003));
    roll();
    EXPECT_EQ(values(), (std::vector<std::string>{"暴击+3%", "普攻+8", ""}));
    EXPECT_EQ(balance(), "我的元宝：100\n我的活跃积分：135");
    roll();
    EXPECT_EQ(server.lastRequest(msg::kRingRoll), Body().i64(kRing).i32(1));
    EXPECT_EQ(values(), (std::vector<std::string>{"暴击+5%", "普攻+12", "血量+120"}));
}

}  // namespace
}  // namespace game::test
