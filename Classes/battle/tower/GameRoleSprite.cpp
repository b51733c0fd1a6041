/*
 * Builds a node that shows one general, as a head picture or as a figure, with the outlined name
 * on it. init picks the picture first, takes the node's size from it and then places the name by
 * that size, so these steps cannot change places.
 */
#include "battle/tower/GameRoleSprite.h"

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "base/Singleton.h"
#include "common/Place.h"
#include "common/util/LabelStroke.h"
#include "engine/render/Sprite.h"

namespace {
constexpr engine::Color3B kOutline{0x40, 0x40, 0x40};
constexpr float kHeadNameSize = 19.8f;
constexpr float kFigureNameSize = 23.8f;
}  // namespace

GameRoleSprite* GameRoleSprite::create(const GeneralDto& general, bool head) {
    return engine::create<GameRoleSprite>(general, head);
}

bool GameRoleSprite::init(const GeneralDto& general, bool head) {
    if (!engine::Node::init()) return false;
    m_generalId = general.m_generalId;
    m_head = head ? 1 : 0;
    engine::Sprite* picture = nullptr;
    if (head) {
        picture = place::sprite(fmt::format("head/{}.png", general.m_headImage));
    } else {
        picture = Singleton<AnimatePacker>::getInstance()->getAnimateSpriteLoop(
            general.m_simpleText + "_daiji", false);
    }
    engine::Size size;
    if (picture) {
        picture->setAnchorPoint({0, 0});
        picture->setPosition(0, 0);
        addChild(picture, 0, kPictureTag);
        size = picture->contentSize();
    }
    setContentSize(size);
    // In head mode the name's lower edge stands 4 above the bottom; in figure mode its centre is
    // at half height, so a picture 200 high puts it at 100.
    float y = head ? 4 : size.height / 2;
    engine::Label* name =
        place::label(this, general.m_name, head ? kHeadNameSize : kFigureNameSize,
                     {.position = {size.width / 2, y}, .anchor = {0.5f, head ? 0.f : 0.5f}, .z = 1});
    setLabelStroke(name, kOutline);
    return true;
}

// Gives null when init found no picture to add.
engine::Sprite* GameRoleSprite::picture() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
}
