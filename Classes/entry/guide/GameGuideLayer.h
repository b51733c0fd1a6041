// A guide overlay: one step of the newbie guide above every screen, with holes over the controls
// the player should press. Screens move it on through the static hooks.
#pragma once

#include "common/GameLayer.h"

class GameGuideLayer : public GameLayer {
public:
    // Puts the top overlay aside (kept, off the guide stack) while the quit dialog is up.
    static void removeGuideToCache();
    // Brings the overlay put aside back onto the guide stack.
    static void resumeCacheGuide();
    // The overlay put aside, or null.
    static GameLayer* cachedGuide();
};
