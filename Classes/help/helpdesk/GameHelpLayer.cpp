#include "help/helpdesk/GameHelpLayer.h"

// TODO(GameHelpLayer): the screen is not built yet; nothing opens.
GameHelpLayer* GameHelpLayer::create() {
    return nullptr;
}
