// The name colour of an army by its type: elite, chief and the masters fought by groups of
// players stand out; the rest are white.
#pragma once

#include "engine/core/Geometry.h"

engine::Color3B getColorByNPCType(int type);
