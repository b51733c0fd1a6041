/*
 * Fills one seat in two stages: create() makes a bare node, and setGeneralDto or setBackImage
 * later gives it its picture through showPicture. The first picture that succeeds settles the
 * seat, and later calls change neither the picture nor the general.
 */
#include "general/person/GeneralNode.h"

#include <fmt/format.h>

#include "common/Place.h"
#include "common/util/LabelStroke.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"

namespace {
constexpr engine::Color3B kNameStroke{64, 64, 64};
}

GeneralNode* GeneralNode::create() {
    return engine::create<GeneralNode>();
}

bool GeneralNode::init() {
    // The base init is left to showPicture, because the frame, target and selector it needs are
    // not known yet.
    setIgnoreAnchorPointForPosition(false);
    return true;
}

bool GeneralNode::showPicture(engine::SpriteFrame* frame, engine::Ref* target, Selector selector) {
    // A seat is filled once; a second call keeps the first picture.
    if (m_pictured || !frame) return false;
    if (!UISelectSprite::init(frame, target, std::move(selector), 0)) return false;
    m_pictured = true;
    return true;
}

void GeneralNode::setGeneralDto(GeneralDto& general, engine::Ref* target, Selector selector) {
    engine::Texture2D* texture =
        engine::TextureCache::instance().addImage(fmt::format("head/{}.png", general.m_headImage));
    // Without a portrait texture the seat stays unfilled, so a later call can still fill it.
    if (!texture) return;
    engine::SpriteFrame* frame =
        engine::SpriteFrame::create(texture, engine::Rect(engine::Vec2(0, 0), texture->contentSize()));
    if (!showPicture(frame, target, std::move(selector))) return;
    m_general = &general;
    // Read after showPicture, since the picture gives the node the size that centres the name.
    engine::Size size = contentSize();
    engine::Label* name = place::label(this, general.m_name, kNameSize,
                                       {.position = {size.width / 2, 4}, .anchor = {0.5f, 0}, .z = 2});
    setLabelStroke(name, kNameStroke);
}

void GeneralNode::setBackImage(std::string_view frameName, engine::Ref* target, Selector selector) {
    if (showPicture(engine::SpriteFrameCache::instance().spriteFrameByName(frameName), target,
                    std::move(selector)))
        m_general = nullptr;
}
