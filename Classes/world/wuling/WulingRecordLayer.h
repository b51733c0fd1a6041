// The martial world's record of battles.
#pragma once

#include "common/GameLayer.h"

class WulingRecordLayer : public GameLayer {
public:
    static WulingRecordLayer* create();
};
