// Placing a label or a picture in one call: what to show, where (anchor and position in the
// parent), at which z and with which tag; and replacing the child that carries a tag.
//
// A picture name without a folder is a sprite frame of the loaded sheets ("1_52.png"); a name
// with a folder is a picture file ("item/jinchuangyao.png").
#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace place {

constexpr const char* kFont = "Helvetica";
constexpr float kTextSize = 23.8f;
constexpr float kToastSize = 19.8f;

struct At {
    engine::Vec2 position{0, 0};
    engine::Vec2 anchor{0.5f, 0.5f};
    int z = 0;
    int tag = engine::Node::kInvalidTag;
};

// A sprite of a frame name or a file name (see above).
engine::Sprite* sprite(std::string_view name);
engine::Sprite* sprite(engine::Node* parent, std::string_view name, const At& at);
engine::Label* label(engine::Node* parent, std::string_view text, float size, const At& at,
                     engine::Color3B color = engine::colors::kWhite, std::string_view font = kFont);

// Removes the child with `tag` (if any) and adds `node` with that tag at z.
template <class T>
T* replaceChild(engine::Node* parent, int tag, T* node, int z = 0) {
    parent->removeAllChildrenByTag(tag);
    if (node) parent->addChild(node, z, tag);
    return node;
}

}  // namespace place
