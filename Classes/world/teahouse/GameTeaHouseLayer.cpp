#include "world/teahouse/GameTeaHouseLayer.h"

// TODO(GameTeaHouseLayer): the screen is not built yet; nothing opens.
GameTeaHouseLayer* GameTeaHouseLayer::create() {
    return nullptr;
}
