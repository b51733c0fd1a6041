// The acupoints tab: a general's acupoints, their needs, certain success and the item question,
// played through the sandbox's sample acupoints.
#include <gtest/gtest.h>

#include "base/TextEvent.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "game/generals/GeneralsTestSupport.h"
#include "general/acupoint/AcupointMessages.h"
#include "general/acupoint/GameGeneralAcupointLayer.h"
#include "general/person/GameGeneralPersonLayer.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"
#include "ui/UIOption.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// The feature is opened before the first tap, and the half-second after 家将 gives the generals
// window time to appear before its 穴位 tab is looked for.
const TourRow acupointsRow{{"generals-acupoints",
                            [](GameTest& t) {
                                setFeatureOpen(kFunAcupoint, true);
                                t.tap("家将");
                                t.advance(0.5);
                                t.tap("穴位");
                                t.advance(0.5);
                            },
                            nullptr, openMainMenu}};

// Opens the generals window on the acupoints page for each test and keeps raw pointers to both.
// The tests go on using them after switching tabs, so they rely on the window and the page staying
// alive while another tab is shown.
class GeneralAcupoint : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        enterMainScreen(*this);
        // Both feature switches are set before the window is opened. The page is then fetched with
        // at(0), which throws if no acupoint layer exists, so a wrong tab number or switch fails
        // here and not later on a null page.
        setFeatureOpen(kFunMeridian, false);
        setFeatureOpen(kFunAcupoint, true);
        GameLayerManager::instance()->m_userData.m_gold = 100;
        window = openGenerals(*this, 2);
        page = findAll<GameGeneralAcupointLayer>().at(0);
    }
    // A radio is matched by its value, the acupoint's id as text, among the direct children of the
    // body. The result is null when the id has no radio.
    UIRadio* radioOf(int id) const {
        engine::Node* body = page->getChildByTag(GameGeneralAcupointLayer::kBodyTag);
        for (const auto& child : body->children()) {
            auto* radio = dynamic_cast<UIRadio*>(child.get());
            if (radio && radio->getValue() == std::to_string(id)) return radio;
        }
        return nullptr;
    }
    // Gives the first direct child of type T, in the order of the children. A second control of
    // the same type in the event panel would not be found this way, and a missing one comes back
    // as null, which the callers do not check.
    template <class T>
    T* inEventPanel() const {
        engine::Node* box = page->getChildByTag(GameGeneralAcupointLayer::kEventTag);
        for (const auto& child : box->children()) {
            if (auto* t = dynamic_cast<T*>(child.get())) return t;
        }
        return nullptr;
    }
    // The general's entry of the drop-down.
    void pickGeneral(long long id) {
        engine::RefPtr<UIOption> option(UIOption::create(std::to_string(id), "家将", "Helvetica", 35));
        page->menuSelectChangeCallback(option.get());
        advance(0.3);
    }
    // The sample reply the sandbox would give for this general. A test can hold it and deliver it
    // late itself.
    sandbox::Frame acupointsOf(long long id) const {
        return server.samples().repliesTo(msg::kAcupointData, Body().i64(id).bytes()).at(0);
    }
    // A failed ASSERT returns from this helper alone, so the test calling it still runs on with
    // the wrong acupoint selected.
    void choose(int id) {
        tapNode(*this, radioOf(id));
        ASSERT_EQ(page->selectedAcupoint(), id);
    }
    GameGeneralLayer* window = nullptr;
    GameGeneralAcupointLayer* page = nullptr;
};

TEST_F(GeneralAcupoint, TheFirstGeneralsFirstAcupointIsShown) {
    EXPECT_EQ(server.lastRequest(msg::kAcupointData), Body().i64(kLiu));
    EXPECT_EQ(page->selectedAcupoint(), 1);
    EXPECT_TRUE(showsText("太冲1重"));
    EXPECT_TRUE(showsText("柳随风"));
    EXPECT_TRUE(showsText("200真气(已达成)"));
    EXPECT_TRUE(page->canUpgrade());
}

TEST_F(GeneralAcupoint, UnmetNeedsAreNamed) {
    struct Case {
        int id, mask;
        const char* status;
    };
    // The masks are sums of bits: acupoint 4 has 3 = 1 + 2, two needs unmet at once, and one
    // status text is looked for. Acupoint 1 comes last with mask 0, so the button has to be
    // enabled again after three acupoints that disabled it. Its empty status skips the text check.
    const Case cases[] = {{2, 2, "物品不存在"}, {4, 3, "升级条件不足"}, {5, 4, "总等级和不满足"}, {1, 0, ""}};
    for (const Case& c : cases) {
        choose(c.id);
        EXPECT_EQ(page->failMask(), c.mask) << c.id;
        if (*c.status) {
            EXPECT_TRUE(showsText(c.status)) << c.id;
        }
        EXPECT_EQ(inEventPanel<UIButtonObject>()->isEnabled(), c.mask == 0) << c.id;
    }
}

TEST_F(GeneralAcupoint, AnItemIsNamedInTheQuestionBeforeTheUpgrade) {
    choose(1);
    tapNode(*this, inEventPanel<UIButtonObject>());
    ASSERT_EQ(findAll<GameDialog>().size(), 1u);
    EXPECT_NE(findAll<GameDialog>()[0]->text().find("【太冲二阶】"), std::string::npos);
    EXPECT_NE(findAll<GameDialog>()[0]->text().find("当前成功率为65%"), std::string::npos);
    tap("确定");
    advance(0.3);
    // The request carries the general, the acupoint, whether certain success was bought and the
    // rate shown in the question.
    EXPECT_EQ(server.lastRequest(msg::kAcupointUpgrade), Body().i64(kLiu).i32(1).boolean(false).i32(65));
    EXPECT_TRUE(showsText("升级穴位成功"));
    // One ask came from opening the page and the second from the successful upgrade.
    EXPECT_EQ(server.count(msg::kAcupointData), 2) << "reloaded";
    advance(3);  // the toast goes

    choose(3);  // no item needed
    EXPECT_TRUE(showsText("无(已达成)"));
    // Acupoint 3 needs no item, so this tap sends the upgrade at once, with no question in
    // between.
    tapNode(*this, inEventPanel<UIButtonObject>());
    EXPECT_TRUE(findAll<GameDialog>().empty());
    EXPECT_EQ(server.lastRequest(msg::kAcupointUpgrade), Body().i64(kLiu).i32(3).boolean(false).i32(65));
}

TEST_F(GeneralAcupoint, CertainSuccessIsPaidAndChecked) {
    choose(1);
    tapNode(*this, inEventPanel<UICheckBox>());
    EXPECT_TRUE(page->perfect());
    auto* rate = dynamic_cast<engine::LabelAtlas*>(page->getChildByTag(GameGeneralAcupointLayer::kEventTag)
                                                       ->getChildByTag(GameGeneralAcupointLayer::kRateTag));
    ASSERT_NE(rate, nullptr);
    // With the box ticked the rate reads 100 and the arrow is gone, since there is nothing left to
    // raise.
    EXPECT_EQ(rate->string(), "100");
    EXPECT_FALSE(showsText("↑"));

    // 19 is one short of the price of 20, so nothing may be sent.
    GameLayerManager::instance()->m_userData.m_gold = 19;
    tapNode(*this, inEventPanel<UIButtonObject>());
    EXPECT_EQ(server.count(msg::kAcupointUpgrade), 0) << "20 yuanbao needed";
    // Whatever dialog the refusal opened is removed here; otherwise the check below that no item
    // question appears would find it.
    for (GameDialog* d : findAll<GameDialog>()) GameLayerManager::removeLayer(d, false);
    advance(0.2);

    // Exactly the price is enough. Acupoint 1 asked about its item in the test above, but with
    // success bought the request goes straight out.
    GameLayerManager::instance()->m_userData.m_gold = 20;
    tapNode(*this, inEventPanel<UIButtonObject>());
    EXPECT_TRUE(findAll<GameDialog>().empty()) << "no item question when success is bought";
    // The flag is now true, yet the rate sent is still the acupoint's own 65, not the 100 on
    // display.
    EXPECT_EQ(server.lastRequest(msg::kAcupointUpgrade), Body().i64(kLiu).i32(1).boolean(true).i32(65));
    EXPECT_TRUE(showsText("升级穴位成功,花费20元宝"));
}

TEST_F(GeneralAcupoint, ACertainRateLeavesTheBoxOffAndDisabled) {
    choose(1);
    tapNode(*this, inEventPanel<UICheckBox>());
    // The box must be ticked before the general changes, or the check after the change would pass
    // without testing anything.
    ASSERT_TRUE(page->perfect());
    pickGeneral(kShen);
    EXPECT_FALSE(page->perfect()) << "a disabled box cannot stay ticked";
    EXPECT_FALSE(inEventPanel<UICheckBox>()->isEnabled());
}

// A slow server: one general's acupoints come after the reply lock gave up and the player chose
// another general, whose come at once. The late ones never take the page back to the general left.
TEST_F(GeneralAcupoint, ALateAnswerForAGeneralLeftNeverTakesThePageBack) {
    // The answer held back is the sample for 雷万钧, asked for by picking him. 沈青衣 is picked while it
    // is still on its way, and the ten seconds below let it arrive.
    askPastTheLock(msg::kAcupointData, acupointsOf(kLei), [&] { pickGeneral(kLei); });
    pickGeneral(kShen);
    ASSERT_EQ(page->selectedGeneralId(), kShen);
    advance(10);
    EXPECT_EQ(page->selectedGeneralId(), kShen);
    EXPECT_TRUE(showsText("沈青衣"));
    EXPECT_FALSE(showsText("太冲2重")) << "雷万钧's first acupoint";
}

// A slow server: an upgrade bought with certain success is answered after the reply lock gave up
// and the player unticked the box. The toast still tells the yuanbao it cost.
TEST_F(GeneralAcupoint, ALateCertainUpgradeTellsThePriceItWasBoughtAt) {
    choose(1);
    tapNode(*this, inEventPanel<UICheckBox>());
    ASSERT_TRUE(page->perfect());
    askPastTheLock(msg::kAcupointUpgrade, server.samples().repliesTo(msg::kAcupointUpgrade).at(0),
                   [&] { tapNode(*this, inEventPanel<UIButtonObject>()); });
    // Unticking before the answer comes separates the two possible sources of the price: the box
    // as it is now would give none, the upgrade as it was sent gives 20.
    tapNode(*this, inEventPanel<UICheckBox>());
    ASSERT_FALSE(page->perfect());
    advance(4);
    EXPECT_TRUE(showsText("升级穴位成功,花费20元宝"));
}

// An upgrade answered while the player is on another tab: back on the acupoints, the general's
// data is asked again.
TEST_F(GeneralAcupoint, AnUpgradeAnsweredWhileOnAnotherTabMakesTheTabAskAgain) {
    choose(3);  // no item needed, so no question
    // Exactly one ask is expected on return: none would leave the numbers from before the upgrade
    // on the page, two would be a needless reload.
    EXPECT_EQ(dataAsksAfterAnActionAnsweredAway(
                  *this, msg::kAcupointUpgrade, server.samples().repliesTo(msg::kAcupointUpgrade).at(0),
                  [&] { tapNode(*this, inEventPanel<UIButtonObject>()); }, "穴位", msg::kAcupointData),
              1);
    EXPECT_EQ(server.lastRequest(msg::kAcupointData), Body().i64(kLiu));
}

TEST_F(GeneralAcupoint, ItemLinksTellWhereTheItemDrops) {
    // Items of different acupoints and ranks lead to different places, and a name that is no
    // acupoint item gives an empty text.
    EXPECT_EQ(acupointItemSource("太冲一阶"), "少林寺的护院武僧有几率掉落此物品");
    EXPECT_EQ(acupointItemSource("冲阳四阶"), "天山缥缈峰的童姥有几率掉落此物品");
    EXPECT_TRUE(acupointItemSource("青锋剑").empty());
    // The item's name follows the bar in the link's target.
    TextEvent link = TextEvent::fromTarget("event:acupoint|太冲二阶");
    page->onEvenCallBack(link);
    advance(0.2);
    ASSERT_EQ(findAll<GameDetailsInfoLayer>().size(), 1u);
    EXPECT_NE(findAll<GameDetailsInfoLayer>()[0]->text().find("少林寺的罗汉堂首座"), std::string::npos);
    // The first info layer is closed before the unknown item is tried, so the empty result at the
    // end speaks for that link alone.
    page->buttonIntorCloseCallback(nullptr, 0);
    advance(0.2);
    TextEvent unknown = TextEvent::fromTarget("event:acupoint|青锋剑");
    page->onEvenCallBack(unknown);
    advance(0.2);
    EXPECT_TRUE(findAll<GameDetailsInfoLayer>().empty());
}

TEST_F(GeneralAcupoint, ADismissedGeneralGivesWayToTheFirst) {
    tap("人物");
    advance(0.3);
    tap("解聘");
    advance(0.3);
    tap("确定");
    advance(0.3);
    // The page still had 柳随风 selected when he was dismissed. This makes sure he has left the list
    // before the tab is opened again.
    ASSERT_EQ(window->generalList().front().m_generalId, kShen);
    advance(3);  // the toast goes
    tap("穴位");
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kAcupointData), Body().i64(kShen));
    EXPECT_EQ(page->selectedGeneralId(), kShen);
    EXPECT_TRUE(showsText("沈青衣"));
}

TEST_F(GeneralAcupoint, DataForAGeneralNotInTheWindowIsIgnored) {
    int before = server.count(msg::kAcupointData);
    // Unasked data for id 999, who is not in the list: the page must neither switch to him nor
    // answer with an ask of its own.
    server.push(msg::kAcupointData, Body().i64(999).i32(1).i32(2).i32(3).i32(1).i32(0).i32(0));
    advance(0.5);
    EXPECT_EQ(server.count(msg::kAcupointData), before);
    EXPECT_EQ(page->selectedGeneralId(), kLiu);
}

}  // namespace
}  // namespace game::test
