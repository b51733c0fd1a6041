#include "entry/main/GameMainLayer.h"

// TODO(GameMainLayer): the screen is not built yet; nothing opens.
GameMainLayer* GameMainLayer::getInstance() {
    return nullptr;
}
void GameMainLayer::clean() {}
void GameMainLayer::replaceBodyLayer(engine::Layer*) {}
