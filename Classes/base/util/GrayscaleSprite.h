// Grey versions of pictures, for disabled looks. The grey texture of a file is made once and kept
// in the texture cache under the file's name followed by "grayscale".
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/resources/Image.h"

class BYGraySprite;

// Every pixel becomes 0.3 R + 0.59 G + 0.11 B (cut to an integer); alpha stays.
engine::Image convertToGrayscale(const engine::Image& image);
// A sprite of the grey picture, or null when the file cannot be read.
engine::Sprite* getGrayscaleSprite(std::string_view file);
// The grey sprite when `grey` is set, else an ordinary sprite of the file.
engine::Sprite* createGrayscaleSprite(std::string_view file, bool grey);
// A sprite of the file drawn grey by the grey shader, with no grey copy of the picture.
BYGraySprite* createGraySprite(std::string_view file);
