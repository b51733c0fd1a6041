#include "entry/addhp/GameAddHpLayer.h"

// TODO(GameAddHpLayer): the screen is not built yet; nothing opens.
GameAddHpLayer* GameAddHpLayer::create() {
    return nullptr;
}
