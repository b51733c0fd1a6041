// The reputation milestones: tiers of reputation won during the event, each paying gold.
#pragma once

#include <string_view>
#include <vector>

#include "activity/milestones/MilestoneDialog.h"

class ReputationCompetitionLayer : public MilestoneDialog {
public:
    // One reputation tier as the server sends it.
    using DataInfo = ReputationTier;
    static constexpr int kNeededTagBase = 10;
    static constexpr int kRewardTagBase = 20;

    static ReputationCompetitionLayer* create(std::string_view title);

protected:
    void onEnter() override;
    void tierPressed(int tierId) override;

private:
    void onTiers(InputMessage* message);
    void onClaim(InputMessage* message);

    std::vector<DataInfo> m_tiers;
};
