#include "world/area/GameAreaLayer.h"

// TODO(GameAreaLayer): the area's cities, mines and requests are not built yet; the layer only
// carries the number it was asked for.
bool GameAreaLayer::init(int area) {
    if (!engine::Layer::init()) return false;
    m_requestedArea = area;
    return true;
}
