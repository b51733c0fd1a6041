// Marrow washing: a general's bonuses rolled again, then kept or replaced.
#pragma once

#include <vector>

#include "common/GameLayer.h"
#include "common/records/GeneralDto.h"

class GameGeneralWashMarrowLayer : public GameLayer {
public:
    static GameGeneralWashMarrowLayer* create(long long generalId);
};
