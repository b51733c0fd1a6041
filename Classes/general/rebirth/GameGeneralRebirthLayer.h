// Rebirth: a general's aptitude rolled again, then kept or replaced.
#pragma once

#include <vector>

#include "common/GameLayer.h"
#include "common/records/GeneralDto.h"

class GameGeneralRebirthLayer : public GameLayer {
public:
    static GameGeneralRebirthLayer* create(long long generalId);
};
