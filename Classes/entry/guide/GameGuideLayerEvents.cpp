#include "entry/guide/GameGuideLayer.h"

// TODO(guide overlay): the overlay's entries and their step reports are not built yet, so there
// is nothing to post.
void GameGuideLayer::postEventFristly(int) {}
