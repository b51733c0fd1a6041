// The guide's data: its entries and the places on screen its highlight rectangles point at.
#pragma once

#include "engine/core/Geometry.h"

class GameGuideCache {
public:
    // Records `point` (world space) as the anchor of highlight `key`; without `replace` an anchor
    // already recorded stays. Nothing while the guide data does not exist.
    static void setRectPoint(int key, engine::Vec2 point, bool replace);
};
