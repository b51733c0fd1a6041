// The main screen: the map body under the HUD and its menus.
#pragma once

#include "common/GameLayer.h"

class GameMainLayer : public GameLayer {
public:
    static GameMainLayer* getInstance();
    static void clean();
    // Swaps the map view under the HUD.
    void replaceBodyLayer(engine::Layer* layer);
};
