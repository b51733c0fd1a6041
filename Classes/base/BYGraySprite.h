// A sprite drawn in shades of grey by the grey shader (disabled looks that need no grey copy of
// the picture). Grey is the luma 0.299 R + 0.587 G + 0.114 B; transparent parts stay transparent.
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"

class BYGraySprite : public engine::Sprite {
public:
    bool init(std::string_view file);
    bool init(engine::Texture2D* texture, engine::Rect rect, bool rotated = false);
    bool init(engine::SpriteFrame* frame);
    ENGINE_CREATE_FUNC(BYGraySprite)
    // Null without a frame.
    static BYGraySprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    // A missing name gives the grey neutral tile, like any sprite.
    static BYGraySprite* createWithSpriteFrameName(std::string_view name);
};
