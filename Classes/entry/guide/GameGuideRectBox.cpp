/*
 * Sets up the rectangle that cuts a hole into the veil, and tests points against it.
 */
#include "entry/guide/GameGuideRectBox.h"

GameGuideRectBox* GameGuideRectBox::create(const GuideRect& rect) {
    return engine::create<GameGuideRectBox>(rect);
}

bool GameGuideRectBox::initPanel(const GuideRect& rect) {
    if (!engine::LayerColor::init(engine::Color4B{0, 0, 0, 255}, rect.w, rect.h)) return false;
    // Drawn into the veil it keeps none of the veil's darkness beneath it.
    setBlendFunc(engine::BlendFunc{0, 0x0303});
    setPosition(rect.x, rect.y);
    m_touch = rect.touch;
    return true;
}

// Compares in window coordinates without any conversion, which works because the box has no
// parent. Points on the edges count as inside.
bool GameGuideRectBox::contains(engine::Vec2 point) const {
    engine::Size size = contentSize();
    return point.x >= m_position.x && point.x <= m_position.x + size.width && point.y >= m_position.y &&
           point.y <= m_position.y + size.height;
}
