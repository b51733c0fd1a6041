#include "world/exam/GameExamLayer.h"

// TODO(GameExamLayer): the screen is not built yet; nothing opens.
GameExamLayer* GameExamLayer::create() {
    return nullptr;
}
