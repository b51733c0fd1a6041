#include "social/writebook/GameWritebookLayer.h"

// TODO(GameWritebookLayer): the screen is not built yet; nothing opens.
GameWritebookLayer* GameWritebookLayer::create() {
    return nullptr;
}
