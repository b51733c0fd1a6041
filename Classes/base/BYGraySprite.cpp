/*
 * Each init lets the plain sprite set itself up and selects the grey shader only once that has
 * succeeded. The factories by frame and by name differ in how they treat a missing frame.
 */
#include "base/BYGraySprite.h"

#include "engine/render/SpriteFrameCache.h"

bool BYGraySprite::init(std::string_view file) {
    if (!Sprite::init(file)) return false;
    setShader(engine::ShaderKind::Grey);
    return true;
}

bool BYGraySprite::init(engine::Texture2D* texture, engine::Rect rect, bool rotated) {
    if (!Sprite::init(texture, rect, rotated)) return false;
    setShader(engine::ShaderKind::Grey);
    return true;
}

bool BYGraySprite::init(engine::SpriteFrame* frame) {
    if (!Sprite::init(frame)) return false;
    setShader(engine::ShaderKind::Grey);
    return true;
}

BYGraySprite* BYGraySprite::createWithSpriteFrame(engine::SpriteFrame* frame) {
    // Checked here because create would turn a null frame into the neutral tile.
    return frame ? create(frame) : nullptr;
}

BYGraySprite* BYGraySprite::createWithSpriteFrameName(std::string_view name) {
    // The plain sprite's missing-frame path gives the neutral tile and its log line.
    return create(engine::SpriteFrameCache::instance().spriteFrameByName(name));
}
