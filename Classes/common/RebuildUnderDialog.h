// Rebuilding a screen's controls while a dialog may cover it. A covered screen has its input
// switched off; controls made meanwhile would register on entering the scene and take touches
// through the dialog. So the screen's input is switched on for the rebuild and off again after,
// which takes the new controls off with the old.
#pragma once

#include <utility>

#include "common/GameLayer.h"

template <class Rebuild>
void rebuildUnderDialog(GameLayer* layer, Rebuild&& rebuild) {
    bool covered = layer && !layer->gameLayerTouch();
    if (covered) layer->setGameLayerTouch(true);
    std::forward<Rebuild>(rebuild)();
    if (covered) layer->setGameLayerTouch(false);
}
