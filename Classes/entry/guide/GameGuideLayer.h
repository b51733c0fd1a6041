// A guide overlay: one step of the newbie guide above every screen, with holes over the controls
// the player should press. Screens move it on through the static hooks.
#pragma once

#include <string_view>

#include "common/GameLayer.h"

class GameGuideLayer : public GameLayer {
public:
    // The overlay for a step text, its entries taken from the guide data; the caller hands it to
    // the guide stack.
    static GameGuideLayer* create(std::string_view step);
    // Moves the overlay on the guide stack on: its current entry's event, then the entry `n`
    // places after its next one (0: the next entry); nothing without an overlay.
    static void toShowNextGuide(int n);
    // The overlay swallows every touch until it is moved on next.
    static void setRectBoxEventTouchOver();
    // Puts the top overlay aside (kept, off the guide stack) while the quit dialog is up.
    static void removeGuideToCache();
    // Brings the overlay put aside back onto the guide stack.
    static void resumeCacheGuide();
    // The overlay put aside, or null.
    static GameLayer* cachedGuide();
    // At guide step `step`, reports the current entry's step to the server before the player
    // moves on; nothing at another step or without an overlay.
    static void postEventFristly(int step);
    // `toShowNextGuide(n)` only while the guide stands at `step`.
    static void setNextGuideInStep(int step, int n);
    // `toShowNextGuide(n)` only while the guide stands at `step` on its entry `index`.
    static void setNextGuideInStepWithIndex(int step, int index, int n);
};
