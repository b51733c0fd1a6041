// The world map's dialogs: donating copper for prestige, and the guide's force choice with the
// move home that follows it.
#include "base/GameFadebox.h"
#include "common/GameDialog.h"
#include "game/worldmap/WorldMapTest.h"
#include "sandbox/Frame.h"
#include "world/worldmap/GameWorldChoiceNactionPanel.h"
#include "world/worldmap/GameWorldDonatePanel.h"

namespace game::test {
namespace {

// The colour of a cost the player cannot pay; the others stay white.
constexpr engine::Color3B kRed{255, 0, 0};

// Builds three pairs of copper cost and prestige, each led by its length, then the yuanbao price
// of doubling: 1000 for 1, 5000 for 6, 30000 for 13, and 20.
Body donateOptions(int pairSize = 2) {
    // Only the first length comes from pairSize; the pair itself keeps two numbers, so any other
    // value makes the reply malformed.
    return Body().i32(pairSize).i32(1000).i32(1).i32(2).i32(5000).i32(6).i32(2).i32(30000).i32(13).i32(20);
}

class WorldDonate : public WorldMapTest {
protected:
    // Opens the donation dialog of area 2 through its panel.
    GameWorldDonatePanel* openDonation(Body options = donateOptions()) {
        // Queued before openMap(), which brings in the area list; the options likewise have to be
        // ready before 捐赠 is tapped.
        server.reply(msg::kWorldAreas, areaList({{.id = 2}}));
        openMap();
        server.reply(msg::kWorldDonateOptions, std::move(options));
        tapBuilding(2);
        tap("捐赠");
        advance(0.5);
        // Null when some other layer is on top, which is how a test sees that no donation opened.
        return dynamic_cast<GameWorldDonatePanel*>(GameLayerManager::getTopLayer());
    }
    // Finds the label by its tag. Options count from 1, in the order of the pairs in
    // donateOptions.
    engine::Label* costText(GameWorldDonatePanel* dialog, int option) {
        return dynamic_cast<engine::Label*>(dialog->getChildByTag(GameWorldDonatePanel::costTag(option)));
    }
};

TEST_F(WorldDonate, ShowsTheOptionsAndMarksThoseThePlayerCannotPay) {
    GameWorldDonatePanel* dialog = openDonation();
    ASSERT_NE(dialog, nullptr);
    // The request is empty: it does not say which area the donation is for.
    EXPECT_EQ(server.lastRequest(msg::kWorldDonateOptions), Body());
    EXPECT_FALSE(showsText("进入")) << "the area panel closed first";
    for (const char* text : {"捐赠", "1繁荣度", "5繁荣度", "10繁荣度", "20元宝", "捐献效率双倍", "确定"})
        EXPECT_TRUE(showsText(text)) << text;
    EXPECT_EQ(costText(dialog, 1)->string(), "1000铜钱\n获得1声望");
    EXPECT_EQ(costText(dialog, 3)->string(), "30000铜钱\n获得13声望");
    // 20000 copper covers the 5000 of the second option.
    EXPECT_EQ(costText(dialog, 2)->color(), engine::colors::kWhite);
    EXPECT_EQ(costText(dialog, 3)->color(), kRed) << "20000 copper do not pay 30000";
}

TEST_F(WorldDonate, DoublingChangesCaptionsAndPrestigeButNotTheCosts) {
    GameWorldDonatePanel* dialog = openDonation();
    ASSERT_NE(dialog, nullptr);
    tap("20元宝");
    advance(0.2);
    EXPECT_EQ(dialog->m_doubled, 1);
    // The captions double from 1, 5 and 10.
    for (const char* text : {"2繁荣度", "10繁荣度", "20繁荣度"}) EXPECT_TRUE(showsText(text)) << text;
    // Prestige goes from 6 to 12 while the copper stays at 5000, so the colours checked below must
    // not change either.
    EXPECT_EQ(costText(dialog, 2)->string(), "5000铜钱\n获得12声望");
    EXPECT_EQ(costText(dialog, 3)->color(), kRed);
    EXPECT_EQ(costText(dialog, 1)->color(), engine::colors::kWhite);
    // A second tap has to bring back the plain figures, not double the doubled ones.
    tap("20元宝");
    advance(0.2);
    EXPECT_EQ(dialog->m_doubled, 0);
    EXPECT_TRUE(showsText("1繁荣度"));
    EXPECT_EQ(costText(dialog, 2)->string(), "5000铜钱\n获得6声望");
}

TEST_F(WorldDonate, DoublingWithoutTheGoldOffersRechargeAndStaysOff) {
    // One short of the 20 yuanbao that doubling costs.
    player().m_gold = 19;
    GameWorldDonatePanel* dialog = openDonation();
    ASSERT_NE(dialog, nullptr);
    tap("20元宝");
    advance(0.2);
    EXPECT_EQ(dialog->m_doubled, 0);
    auto* box = dynamic_cast<UICheckBox*>(dialog->getChildByTag(GameWorldDonatePanel::kDoubleTag));
    // The box must fall back along with m_doubled, or it would show a doubling that is not
    // counted.
    EXPECT_FALSE(box->isOn());
    EXPECT_TRUE(showsText("1繁荣度"));
    auto* offer = dynamic_cast<GameDialog*>(GameLayerManager::getTopLayer());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->text(), "您拥有的元宝不足，是否充值?");
}

TEST_F(WorldDonate, SendsTheChosenOptionWithoutWaitingAndCountsTheNewCoolDown) {
    ASSERT_NE(openDonation(), nullptr);
    tap("5繁荣度");
    tap("20元宝");
    tap("确定");
    // Checked before any time passes, so this is the state right after the tap, with the reply
    // still to come.
    EXPECT_EQ(session().lockId(), -1) << "the donation does not lock the screen";
    EXPECT_EQ(GameLayerManager::getTopLayer(), host.get()) << "the dialog closed";
    // The reply carries the prestige gained and the new cool-down in milliseconds. After the half
    // second below, 59500 are left, which shows as 00:00:59.
    server.reply(msg::kWorldDonate, Body().i32(12).i64(60000));
    advance(0.5);
    // Option 2, followed by 1 for doubled.
    EXPECT_EQ(server.lastRequest(msg::kWorldDonate), Body().i32(2).i32(1));
    EXPECT_TRUE(showsText("获得12声望"));
    tapBuilding(2);
    EXPECT_TRUE(showsText("00:00:59")) << "a minute from the reply, not from the area list";
}

TEST_F(WorldDonate, TooLittleCopperSendsNothing) {
    ASSERT_NE(openDonation(), nullptr);
    // The third option costs 30000 copper and the player has 20000.
    tap("10繁荣度");
    tap("确定");
    // Gives a request time to reach the server, so the zero below means that none was sent.
    advance(0.5);
    EXPECT_EQ(server.count(msg::kWorldDonate), 0);
    auto* offer = dynamic_cast<GameDialog*>(GameLayerManager::getTopLayer());
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->text(), "铜钱不足，通过摇钱或者元宝兑换获得一些铜钱吧。");
}

// 洛阳's donation options are slow: past the wait the player opens 长安's panel. The late options
// open no donation over it.
TEST_F(WorldDonate, LateOptionsOpenNoDonationOverAnotherAreasPanel) {
    server.reply(msg::kWorldAreas, areaList({{.id = 2}, {.id = 4, .name = "长安"}}));
    openMap();
    // Thirty seconds outlast the 25 waited below, so 长安's panel is opened before the options
    // arrive; the 6 seconds after it take the clock past them.
    server.replyAfter(msg::kWorldDonateOptions, 30,
                      sandbox::frame(msg::kWorldDonateOptions, donateOptions()));
    tapBuilding(2);
    tap("捐赠");
    advance(25);  // past the lock, and the toast saying so has gone
    tapBuilding(4);
    advance(6);
    EXPECT_TRUE(findAll<GameWorldDonatePanel>().empty()) << "a donation opened over 长安's panel";
    EXPECT_TRUE(showsText("长安"));
}

TEST_F(WorldDonate, OptionsThatAreNotPairsOpenNoDialog) {
    // The first pair claims three numbers. The reply is refused as a whole, although the other two
    // pairs are well formed.
    EXPECT_EQ(openDonation(donateOptions(3)), nullptr);
    EXPECT_FALSE(showsText("捐献效率双倍"));
}

// Starts with a player who has no force and stands at guide step 21, the state in which opening
// the map brings up the choice.
class WorldForce : public WorldMapTest {
protected:
    void SetUp() override {
        // The base set-up runs first, so the two values below are the ones in place when a test
        // opens the map.
        WorldMapTest::SetUp();
        player().m_forceId = 0;
        player().m_guideStep = "21";
    }
};

TEST_F(WorldForce, AGuidedPlayerChoosesAForceAndMovesToTheAreaTheServerGives) {
    openMap();
    auto* dialog = dynamic_cast<GameWorldChoiceNactionPanel*>(GameLayerManager::getTopLayer());
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(showsText("势力"));
    // Confirming with nothing chosen must only show a toast: no request goes out and the dialog
    // stays usable for the taps below.
    tap("确定");
    advance(0.6);
    EXPECT_TRUE(showsText("请选择一个势力？"));
    EXPECT_EQ(server.count(msg::kWorldChooseForce), 0);
    advance(GameFadebox::kLifetime);  // the toast sits over the middle force

    // Picks the middle force first so that the next tap has a choice to replace, both its radio
    // and its description.
    tapNode(*this, dialog->forceRadio(2));
    advance(0.2);
    EXPECT_TRUE(showsText("神秘而古老的地方，隐居在此地的家将精通于操控灵力"));
    tapNode(*this, dialog->forceRadio(3));
    advance(0.2);
    EXPECT_FALSE(dialog->forceRadio(2)->isOn()) << "one force at a time";
    EXPECT_FALSE(showsText("神秘而古老的地方，隐居在此地的家将精通于操控灵力"));
    EXPECT_TRUE(showsText("最适宜内功修炼的江南，隐藏着内功高深的家将，各种内功经脉的配搭"));

    // 7 is the area the server gives the player. It differs from the chosen force, 3, so the
    // checks below would notice the two being mixed up.
    server.reply(msg::kWorldChooseForce, Body().i32(7));
    tap("确定");
    advance(1.0);
    EXPECT_EQ(server.lastRequest(msg::kWorldChooseForce), Body().i32(3));
    EXPECT_EQ(player().m_forceId, 3);
    EXPECT_EQ(server.lastRequest(msg::kWorldMigrate), Body().i32(7)) << "the move follows at once";
    EXPECT_EQ(map->selectedArea(), 7);
    EXPECT_EQ(player().m_guideStep, "23") << "the guide goes on to the town";
    // The new guide step is reported to the server too, not just kept in the player's data.
    EXPECT_EQ(server.lastRequest(1100001), Body().str("23"));
    EXPECT_EQ(GameLayerManager::getTopLayer(), host.get());
}

TEST_F(WorldForce, AWindowOverTheChoiceLeavesItTheOnlyOneAndOnTopWhenItCloses) {
    openMap();
    // Kept as a pointer so that the last check can tell this very dialog from one built anew.
    GameLayer* choice = GameLayerManager::getTopLayer();
    ASSERT_NE(dynamic_cast<GameWorldChoiceNactionPanel*>(choice), nullptr);
    coverAndUncover(false, 0.2, 1.0);
    // The map coming back into view must not ask a second time while the first choice is still
    // open.
    EXPECT_EQ(findAll<GameWorldChoiceNactionPanel>().size(), 1u);
    EXPECT_EQ(GameLayerManager::getTopLayer(), choice);
}

TEST_F(WorldForce, APlayerWithAForceIsNotAskedAgain) {
    // The guide step stays at 21 from SetUp, so having a force is enough to keep the choice away.
    player().m_forceId = 2;
    openMap();
    EXPECT_EQ(GameLayerManager::getTopLayer(), host.get());
    EXPECT_FALSE(showsText("势力"));
}

}  // namespace
}  // namespace game::test
