// The tomb-sweeping event: offerings made at the shrine for a reward.
#pragma once

#include <string_view>

#include "common/GameDialogBase.h"

class TombSweepingDay : public GameDialogBase {
public:
    static TombSweepingDay* create(std::string_view title);
};
