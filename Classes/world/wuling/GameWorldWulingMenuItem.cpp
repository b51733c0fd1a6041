/*
 * Builds a menu item whose three states share one sprite frame chosen by the force id, such as
 * dt_wl_3.png for force 3. The frame has to be in the sprite frame cache before init runs.
 */
#include "world/wuling/GameWorldWulingMenuItem.h"

#include <fmt/format.h>

#include "engine/render/Sprite.h"

bool GameWorldWulingMenuItem::init(int forceId, engine::Ref* target, Callback callback) {
    std::string frame = fmt::format("dt_wl_{}.png", forceId);
    engine::Sprite* normal = engine::Sprite::createWithSpriteFrameName(frame);
    engine::Sprite* pressed = engine::Sprite::createWithSpriteFrameName(frame);
    pressed->setColor(kPressedTint);
    engine::Sprite* disabled = engine::Sprite::createWithSpriteFrameName(frame);
    disabled->setColor(kDisabledTint);
    if (!engine::MenuItemSprite::init(normal, pressed, disabled, target, std::move(callback))) return false;
    m_forceId = forceId;
    return true;
}

GameWorldWulingMenuItem::~GameWorldWulingMenuItem() = default;

// Pressed and disabled sprites are left alone, so they keep the tints init gave them.
void GameWorldWulingMenuItem::setColor(engine::Color3B color) {
    m_color = color;
    if (engine::Node* normal = normalImage()) normal->setColor(color);
}
