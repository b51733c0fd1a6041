#include "entry/guide/GameGuideCache.h"

// TODO(guide data): the guide data is not built yet, so there is nowhere to record the anchor.
void GameGuideCache::setRectPoint(int, engine::Vec2, bool) {}
