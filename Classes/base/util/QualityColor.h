// Colours and names of the quality grades of items and generals.
#pragma once

#include <string>

#include "engine/core/Geometry.h"

engine::Color3B getQualityColor(int quality);
// The grade's colour as 0xRRGGBB, for "<font color='#%X'>" mark-up (no leading zeros).
int getQualityColorToInt(int quality);
int getColorToIntFromColor3B(engine::Color3B color);
std::string getQualityName(int quality);
