// The recharge milestones: reward tiers claimed by the gold recharged during the event.
#pragma once

#include <string_view>

#include "common/GameDialogBase.h"

class RechargeSupermanLayer : public GameDialogBase {
public:
    static RechargeSupermanLayer* create(std::string_view title);
};
