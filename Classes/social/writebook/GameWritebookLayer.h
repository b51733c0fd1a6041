// Book writing.
#pragma once

#include "common/GameLayer.h"

class GameWritebookLayer : public GameLayer {
public:
    static GameWritebookLayer* create();
};
