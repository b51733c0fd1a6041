#include "entry/topup/GameAddHpLayer.h"

// TODO(GameAddHpLayer): the window is not built yet; nothing opens.
GameAddHpLayer* GameAddHpLayer::create() {
    return nullptr;
}
