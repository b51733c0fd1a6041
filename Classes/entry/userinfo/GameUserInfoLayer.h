// The personal info window.
#pragma once

#include <string>

#include "common/GameLayer.h"

class GameUserInfoLayer : public GameLayer {
public:
    static GameUserInfoLayer* create(const std::string& headImage);
};
