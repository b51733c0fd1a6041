// The formation picture under a side, breathing slowly in and out; null for an index that has
// no picture.
#pragma once

#include "engine/render/Sprite.h"

engine::Sprite* createPulsingMatrix(int formationIndex);
