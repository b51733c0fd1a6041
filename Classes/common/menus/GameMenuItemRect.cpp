/*
 * Gives a bare menu item a number and a size, adding no child that would draw.
 */
#include "common/menus/GameMenuItemRect.h"

bool GameMenuItemRect::initWithTarget(int32_t value, float width, float height, engine::Ref* target,
                                      Callback callback) {
    if (!engine::MenuItem::init(target, std::move(callback))) return false;
    m_value = value;
    setContentSize({width, height});
    return true;
}
