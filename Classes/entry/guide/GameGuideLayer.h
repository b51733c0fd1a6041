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
    // Moves the showing guide on by `n` entries after its next one (0: the next); nothing when no
    // guide shows.
    static void toShowNextGuide(int n);
    // `toShowNextGuide(n)` only while the guide stands at `step`.
    static void setNextGuideInStep(int step, int n);
};
