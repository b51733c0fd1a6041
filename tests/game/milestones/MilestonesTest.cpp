// The milestone dialogs, played as a player plays them: the tiers with their states, a claim and
// its toast, and the recharge tiers' item tips.
#include <gtest/gtest.h>

#include "activity/milestones/RechargeSupermanLayer.h"
#include "activity/milestones/ReputationCompetitionLayer.h"
#include "base/GameLabelTTF.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"

namespace game::test {
namespace {

// No sandbox event opens these yet: the tour opens them over the main screen.
const TourRow rechargeRow{{"recharge milestones",
                           [](GameTest& t) {
                               GameLayerManager::addLayer(RechargeSupermanLayer::create("充值达人"), false);
                               // The dialog asks for its tiers when it opens; the half second lets
                               // the answer arrive and be drawn before the stop is shown.
                               t.advance(0.5);
                           },
                           nullptr, enterMainScreen}};
const TourRow reputationRow{{"reputation milestones",
                             [](GameTest& t) {
                                 GameLayerManager::addLayer(ReputationCompetitionLayer::create("声望大比拼"),
                                                            false);
                                 t.advance(0.5);
                             },
                             nullptr, enterMainScreen}};

// Opens the dialogs straight over a connected session, without the walk through the main screen
// that the tour rows take.
class Milestones : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    // T needs a static create that takes the title. If no such layer is found, at(0) throws and
    // the test fails here instead of going on with a null pointer.
    template <class T>
    T* open(std::string_view title) {
        GameLayerManager::addLayer(T::create(title), false);
        advance(0.5);
        return findAll<T>().at(0);
    }
    // Taps the node's centre, taken in its own coordinates and then turned into world space. The
    // assertion leaves just this helper, so after a null node the calling test still runs on.
    void tapNode(engine::Node* node) {
        ASSERT_NE(node, nullptr);
        engine::Size size = node->contentSize();
        tap(node->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.5);
    }
};

TEST_F(Milestones, RechargeTiersShowTheirStatesAndAClaimReloads) {
    auto* dialog = open<RechargeSupermanLayer>("充值达人");
    EXPECT_EQ(server.lastRequest(msg::kRechargeTiers), Body());
    EXPECT_TRUE(showsText("1500"));
    EXPECT_TRUE(showsText("购买<font color='##FFFF00'>500元宝</font>"));
    // Buttons are looked up by tier id, not by position in the list: the tests below ask for 10,
    // 11 and 12 in the same way.
    UIButtonObject* claimed = dialog->tierButton(1);
    UIButtonObject* claimable = dialog->tierButton(2);
    UIButtonObject* waiting = dialog->tierButton(3);
    ASSERT_TRUE(claimed && claimable && waiting);
    EXPECT_EQ(claimed->getButtonLabelText(), "已领取");
    EXPECT_FALSE(claimed->isEnabled());
    EXPECT_EQ(claimable->getButtonLabelText(), "领取");
    EXPECT_TRUE(claimable->isEnabled() && claimable->isHighlight());
    EXPECT_EQ(waiting->getButtonLabelText(), "领 奖");
    EXPECT_FALSE(waiting->isEnabled());

    // The count is taken before the tap, so the check below proves exactly one reload, whatever
    // opening the dialog had already sent.
    int loads = server.count(msg::kRechargeTiers);
    tapNode(claimable);
    EXPECT_EQ(server.lastRequest(msg::kClaimRechargeTier), Body().i32(2));
    EXPECT_TRUE(showsText("获得 <font color='#00FF00'>红宝石</font>") ||
                server.count(msg::kRechargeTiers) == loads + 1);
    EXPECT_EQ(server.count(msg::kRechargeTiers), loads + 1);
}

TEST_F(Milestones, ClaimableWinsOverClaimedAndTierIdsNeverReplaceTheLayout) {
    // Tier ids 10 and 20 are the tags of the first tier's picture and label.
    Body tier = Body()
                    .i32(10)
                    .i32(100)
                    .str("")
                    .i64(1)
                    .str("金创药")
                    .i32(0)
                    .i32(1)
                    .i32(3001)
                    .str("")
                    .str("yao_jinchuang")
                    .i32(12)
                    .i32(0)
                    .i32(0)
                    .i32(0)
                    .boolean(false)
                    .str("");
    // After the single tier come two lists of ids, each a count of 1 followed by the id 10. The
    // tier is thus claimable and claimed at once, and the enabled button shows which state wins.
    server.reply(msg::kRechargeTiers, Body().i32(0).i32(1).append(tier).i32(1).i32(10).i32(1).i32(10));
    auto* dialog = open<RechargeSupermanLayer>("充值达人");
    ASSERT_NE(dialog->tierButton(10), nullptr);
    EXPECT_TRUE(dialog->tierButton(10)->isEnabled());
    // The button for tier 10 and the picture tagged 10 have to exist side by side. If the button
    // took its id as a tag among the layout nodes, one of the two would be lost or found in the
    // other's place.
    EXPECT_NE(dialog->layoutNode(RechargeSupermanLayer::kPictureTagBase), nullptr) << "the picture stays";
    EXPECT_NE(dialog->layoutNode(RechargeSupermanLayer::kAmountTagBase), nullptr);
}

TEST_F(Milestones, ATapOnARewardPictureOpensItsTipWithTheMark) {
    auto* dialog = open<RechargeSupermanLayer>("充值达人");
    // The offset counts from zero, so base + 1 is the picture of the second tier.
    tapNode(dialog->layoutNode(RechargeSupermanLayer::kPictureTagBase + 1));
    ASSERT_NE(dialog->infoLayer(), nullptr);
    ASSERT_NE(dialog->tipMark(), nullptr);
    EXPECT_EQ(dialog->tipMark()->parent(), dialog->layoutNode(RechargeSupermanLayer::kPictureTagBase + 1));
    // Closing the tip has to drop both pointers, or the dialog would go on holding a layer and a
    // mark that are gone.
    dialog->onCloseInfoLayer(nullptr, 0);
    EXPECT_EQ(dialog->infoLayer(), nullptr);
    EXPECT_EQ(dialog->tipMark(), nullptr);
}

TEST_F(Milestones, ReputationTiersKeepTheirCaptionAndToastOnlyWhatWasGiven) {
    // Set before the dialog opens, because the dialog shows the player's own reputation from here.
    GameLayerManager::instance()->m_userData.m_reputation = 6000;
    auto* dialog = open<ReputationCompetitionLayer>("声望大比拼");
    EXPECT_TRUE(showsText("6000"));
    EXPECT_TRUE(showsText("声望达到5000"));
    UIButtonObject* claimable = dialog->tierButton(12);
    ASSERT_NE(claimable, nullptr);
    // In this dialog a claimable tier keeps the caption "领 奖", which the recharge dialog gives to
    // a tier still waiting, so the state has to be read from isEnabled.
    EXPECT_EQ(claimable->getButtonLabelText(), "领 奖");
    EXPECT_TRUE(claimable->isEnabled());
    EXPECT_EQ(dialog->tierButton(11)->getButtonLabelText(), "已领取");

    int loads = server.count(msg::kReputationTiers);
    tapNode(claimable);
    EXPECT_EQ(server.lastRequest(msg::kClaimReputationTier), Body().i32(12));
    EXPECT_TRUE(showsText("获得 元宝×200"));
    EXPECT_EQ(server.count(msg::kReputationTiers), loads + 1);

    // The first toast has to fade out, or its "获得" would still be found by the last check.
    advance(3);
    server.reply(msg::kClaimReputationTier, Body().i32(0).i32(0).i32(0).i32(0).i32(0).i32(0).i32(0));
    // The claim reloaded the tiers, so the button is fetched again instead of using the earlier
    // pointer.
    tapNode(dialog->tierButton(12));
    EXPECT_FALSE(showsText("获得")) << "nothing given, nothing said";
}

}  // namespace
}  // namespace game::test
