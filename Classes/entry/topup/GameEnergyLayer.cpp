#include "entry/topup/GameEnergyLayer.h"

// TODO(GameEnergyLayer): the window is not built yet; nothing opens.
GameEnergyLayer* GameEnergyLayer::create() {
    return nullptr;
}
