/*
 * Shows the reputation tiers, each with its condition, its gold reward and a claim button.
 * Entering registers the handlers and asks for the tiers, and the reply fills the rows and sets
 * the button states. A press sends the tier's id; the answer to it is shown as a message and
 * followed by a new request for the tiers.
 */
#include "activity/milestones/ReputationCompetitionLayer.h"

#include <fmt/format.h>

#include <utility>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"

namespace {
constexpr float kText = 19.8f;
}  // namespace

ReputationCompetitionLayer* ReputationCompetitionLayer::create(std::string_view title) {
    auto* layer = engine::create<ReputationCompetitionLayer>();
    if (!layer || !layer->initMilestone(title)) return nullptr;
    return layer;
}

void ReputationCompetitionLayer::onEnter() {
    MilestoneDialog::onEnter();
    m_handlers.on(msg::kReputationTiers, &ReputationCompetitionLayer::onTiers);
    m_handlers.on(msg::kClaimReputationTier, &ReputationCompetitionLayer::onClaim);
    buildContent("当前声望:", 60, 160);
    // The reputation is the player's own at opening; the replies do not carry it.
    if (GameLayerManager* manager = GameLayerManager::instance()) {
        valueLabel()->setString(fmt::format("{}", manager->m_userData.m_reputation));
    }
    sendLocked(msg::kReputationTiers);
}

void ReputationCompetitionLayer::onTiers(InputMessage* message) {
    ReputationTiers reply;
    readReputationTiers(reply, message);
    // The rows and the states need the holders made by buildContent, so a reply that finds no
    // content is dropped after decoding.
    if (!content()) return;
    m_tiers = std::move(reply.tiers);
    float y = 310;
    // Each row is laid out around its own y, 310 for the first and 120 less for each one after. In
    // row 0 the condition stands at 330, the reward at 310 and the button at 296.
    for (std::size_t i = 0; i < m_tiers.size(); ++i, y -= 120) {
        const DataInfo& tier = m_tiers[i];
        int n = static_cast<int>(i);
        placeTierButton(tier.tierId, {200, y - 14});
        // The label is created without a parent, since placeLayout is what puts it into the layout
        // under its tag.
        engine::Label* needed = place::label(nullptr, fmt::format("声望达到{}", tier.reputationNeeded), kText,
                                             {.position = {100, y + 20}});
        placeLayout(kNeededTagBase + n, needed);
        GameLabelTTF* reward = GameLabelTTF::create(
            fmt::format("奖励<font color='##FFFF00'>{}元宝</font>", tier.goldReward), place::kFont, kText);
        if (reward) reward->setPosition(100, y);
        placeLayout(kRewardTagBase + n, reward);
    }
    // The states go to the buttons placed by the loop, so this has to stay after it.
    applyStates(reply.states, {});
}

void ReputationCompetitionLayer::tierPressed(int tierId) {
    sendLocked(msg::kClaimReputationTier, tierId);
}

void ReputationCompetitionLayer::onClaim(InputMessage* message) {
    std::string text = reputationRewardText(message);
    // When all seven amounts are 0 the text is empty and no message appears, but the tiers are
    // asked for again either way.
    if (!text.empty()) GameScene::popMessage(text, 23.8f);
    sendLocked(msg::kReputationTiers);
}
