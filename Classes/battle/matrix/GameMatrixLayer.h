// The formation screen (布阵): the player's formations and the generals placed on them.
#pragma once

#include <vector>

#include "common/GameLayer.h"
#include "common/records/GeneralDto.h"

class GameMatrixLayer : public GameLayer {
public:
    static GameMatrixLayer* create(std::vector<GeneralDto>* generals);
};
