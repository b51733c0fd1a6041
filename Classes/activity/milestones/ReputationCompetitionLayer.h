// The reputation milestones: reward tiers claimed by the reputation won during the event.
#pragma once

#include <string_view>

#include "common/GameDialogBase.h"

class ReputationCompetitionLayer : public GameDialogBase {
public:
    static ReputationCompetitionLayer* create(std::string_view title);
};
