/*
 * Creates labels and sprites and passes each one to a shared helper that anchors, positions and
 * attaches it, so callers get back a node that is already placed.
 */
#include "common/Place.h"

#include "engine/render/SpriteFrameCache.h"

namespace place {

namespace {
void put(engine::Node* parent, engine::Node* node, const At& at) {
    node->setAnchorPoint(at.anchor);
    node->setPosition(at.position);
    // Without a parent the node is only anchored and positioned: z and tag travel solely through
    // addChild and are dropped.
    if (parent) parent->addChild(node, at.z, at.tag);
}
}  // namespace

engine::Sprite* sprite(std::string_view name) {
    if (name.find('/') == std::string_view::npos) return engine::Sprite::createWithSpriteFrameName(name);
    return engine::Sprite::create(name);
}

engine::Sprite* sprite(engine::Node* parent, std::string_view name, const At& at) {
    engine::Sprite* s = sprite(name);
    put(parent, s, at);
    return s;
}

engine::Label* label(engine::Node* parent, std::string_view text, float size, const At& at,
                     engine::Color3B color, std::string_view font) {
    engine::Label* l = engine::Label::create(text, font, size);
    l->setColor(color);
    put(parent, l, at);
    return l;
}

}  // namespace place
