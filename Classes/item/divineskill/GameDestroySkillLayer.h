// The divine-skill window (神功): equipping, intensifying and decomposing divine skills.
#pragma once

#include "common/GameLayer.h"

class GameDestroySkillLayer : public GameLayer {
public:
    static GameDestroySkillLayer* create();
};
