// The imperial exam.
#pragma once

#include "common/GameLayer.h"

class GameExamLayer : public GameLayer {
public:
    static GameExamLayer* create();
};
