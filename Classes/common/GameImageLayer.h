// A full-screen layer whose background is one picture stretched to the layer's size.
#pragma once

#include <string_view>

#include "common/GameLayer.h"

class GameImageLayer : public GameLayer {
public:
    static GameImageLayer* create(std::string_view file, float width, float height);
    bool initWithConfig(std::string_view file, float width, float height);
};
