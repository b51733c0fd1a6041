#include "item/bag/GameRingPropertyChangesLayer.h"

// TODO(GameRingPropertyChangesLayer): the re-roll dialog is not built yet; nothing opens.
GameRingPropertyChangesLayer* GameRingPropertyChangesLayer::create(StoreItemDto*, InputMessage*) {
    return nullptr;
}
