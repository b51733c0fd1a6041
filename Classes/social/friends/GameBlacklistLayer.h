// The blacklist panel. Blocking a player by name works from any screen, without the panel.
#pragma once

#include <string_view>

#include "common/GameLayer.h"

class GameBlacklistLayer : public GameLayer {
public:
    static void callAddBlack(std::string_view name);
};
