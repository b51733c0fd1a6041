#include "world/caravan/GameTransportPanel.h"

// TODO(GameTransportPanel): the panel is not built yet; nothing opens.
GameTransportPanel* GameTransportPanel::create(int64_t) {
    return nullptr;
}
