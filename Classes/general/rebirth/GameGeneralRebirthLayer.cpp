#include "general/rebirth/GameGeneralRebirthLayer.h"

// TODO(GameGeneralRebirthLayer): not built yet.
GameGeneralRebirthLayer* GameGeneralRebirthLayer::create(long long) {
    return nullptr;
}
