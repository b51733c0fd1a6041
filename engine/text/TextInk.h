// Where a text's picture carries ink: the rectangles a label draws of it, so that the rasteriser
// shades the glyphs and not the empty box around and between them (the line's leading, the
// spaces, the margins of a wrapped box).
//
// Drawing only these leaves every pixel as the whole picture would leave it. Each part reaches a
// pixel past the ink around it, the most that filtering at a sample point reads, so a sample
// outside every part reads only transparent texels, which premultiplied blending leaves as they
// are. Parts side by side share their edge exactly, so no pixel is drawn twice.
#pragma once

#include <vector>

#include "engine/core/Geometry.h"
#include "engine/resources/Image.h"

namespace engine {

// The parts of a picture to draw, in its pixels from the top left; empty for a blank picture.
std::vector<Rect> inkParts(const Image& picture);

}  // namespace engine
