#include "entry/recharge/GameRechargeLayer.h"

// TODO(GameRechargeLayer): the screen is not built yet; nothing opens.
GameRechargeLayer* GameRechargeLayer::create() {
    return nullptr;
}

// TODO(GameRechargeLayer): no window exists until the screen is built.
GameRechargeLayer* GameRechargeLayer::SharedInstance() {
    return nullptr;
}

// TODO(GameRechargeLayer): redraws the panels once the screen is built.
void GameRechargeLayer::refresh() {}
