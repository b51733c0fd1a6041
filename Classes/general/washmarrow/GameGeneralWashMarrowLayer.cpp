#include "general/washmarrow/GameGeneralWashMarrowLayer.h"

// TODO(GameGeneralWashMarrowLayer): not built yet.
GameGeneralWashMarrowLayer* GameGeneralWashMarrowLayer::create(long long) {
    return nullptr;
}
