/*
 * Wraps a vertical menu in a bordered panel that is sized from its items. It starts hidden;
 * `showPoint` positions and reveals it, and a touch outside removes it from its parent. Adding or
 * removing an item measures everything again, so items should be settled before `showPoint` picks
 * a corner from the size.
 */
#include "ui/UIPopMenuLayer.h"

#include <algorithm>

bool UIPopMenuLayer::initPopMenulayer(const std::vector<engine::MenuItem*>& items) {
    // The zero size is a placeholder until `resizeContentSize` has items to measure.
    if (!initWithColorAndBorder(kBodyColor, 0, 0, kBorderColor, kBorderWidth)) return false;
    setAnchorPoint({0, 1});
    setTouchEnabled(true);
    std::vector<engine::MenuItem*> listed;
    for (engine::MenuItem* item : items) {
        if (!item) break;
        listed.push_back(item);
    }
    m_menu = engine::Menu::create(listed);
    addChild(m_menu, 1);
    m_itemCount = static_cast<int>(listed.size());
    resizeContentSize();
    setVisible(false);
    return true;
}

void UIPopMenuLayer::addMenuItem(engine::MenuItem* item) {
    if (!item) return;
    m_menu->addChild(item, m_menu->childrenCount());
    ++m_itemCount;
    resizeContentSize();
}

void UIPopMenuLayer::removeMenuItem(engine::MenuItem* item, bool cleanup) {
    // Items of another parent are ignored, which keeps the count true.
    if (!item || item->parent() != m_menu) return;
    m_menu->removeChild(item, cleanup);
    --m_itemCount;
    resizeContentSize();
}

void UIPopMenuLayer::resizeContentSize() {
    float width = 0, height = 0;
    for (engine::MenuItem* item : m_menu->items()) {
        engine::Rect box = item->boundingBox();
        width = std::max(width, box.size.width);
        height += box.size.height;
    }
    // Items of 80 x 20 and 120 x 20 give a panel of 140 x 80. The spacing between items is not
    // added; it comes out of the height margin.
    setContentSize({width + kWidthMargin, height + kHeightMargin});
    m_menu->alignItemsVertically(kItemSpacing);
    m_menu->setPosition(m_contentSize.width / 2, m_contentSize.height / 2);
}

void UIPopMenuLayer::showPoint(engine::Vec2 point) {
    // A 140 x 80 panel at (100, 300) gets anchor (0, 1): it extends right, as 140 exceeds 100, and
    // hangs down, as 80 fits under 300.
    setAnchorPoint({m_contentSize.width > point.x ? 0.f : 1.f, m_contentSize.height > point.y ? 0.f : 1.f});
    setPosition(point);
    setVisible(true);
}

bool UIPopMenuLayer::onTouchBegan(engine::Touch* touch) {
    if (!isVisible()) return false;
    if (containsTouchLocation(touch)) return true;
    // Removal may destroy this object, so no member is used afterwards.
    removeFromParent(true);
    return false;
}
