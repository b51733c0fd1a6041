#include "entry/userinfo/GameUserInfoLayer.h"

// TODO(GameUserInfoLayer): the screen is not built yet; nothing opens.
GameUserInfoLayer* GameUserInfoLayer::create(const std::string&) {
    return nullptr;
}
