/*
 * Builds an area building's three looks from one picture and keeps the area's id and kind for
 * whoever handles the tap.
 */
#include "world/worldmap/GameWorldAreaMenuItem.h"

#include "base/util/GrayscaleSprite.h"
#include "world/worldmap/AreaDto.h"

bool GameWorldAreaMenuItem::init(int areaId, int kind, engine::Ref* target, Callback callback) {
    std::string picture = worldAreaPicture(kind);
    // Normal and pressed are separate sprites of the same picture, so each can carry its own tint.
    engine::Sprite* normal = engine::Sprite::create(picture);
    engine::Sprite* pressed = engine::Sprite::create(picture);
    pressed->setColor(kPressedTint);
    engine::Sprite* disabled = createGrayscaleSprite(picture, true);
    if (!engine::MenuItemSprite::init(normal, pressed, disabled, target, std::move(callback))) return false;
    m_areaId = areaId;
    m_areaKind = kind;
    return true;
}

// The pressed sprite is left alone, so it stays orange whatever the tint.
void GameWorldAreaMenuItem::setColor(engine::Color3B color) {
    m_color = color;
    if (engine::Node* normal = normalImage()) normal->setColor(color);
}
