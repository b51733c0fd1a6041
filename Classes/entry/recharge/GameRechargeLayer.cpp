#include "entry/recharge/GameRechargeLayer.h"

// TODO(GameRechargeLayer): the screen is not built yet; nothing opens.
GameRechargeLayer* GameRechargeLayer::create() {
    return nullptr;
}
