#include "battle/matrix/GameMatrixLayer.h"

// TODO(GameMatrixLayer): the screen is not built yet; nothing opens.
GameMatrixLayer* GameMatrixLayer::create(std::vector<GeneralDto>*) {
    return nullptr;
}
