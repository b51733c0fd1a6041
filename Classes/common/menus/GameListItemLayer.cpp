/*
 * Builds a list row from a solid colour layer and moves one highlight picture between the rows of
 * a menu, finding it by its tag on whichever row holds it.
 */
#include "common/menus/GameListItemLayer.h"

#include "engine/render/Sprite.h"
#include "engine/widgets/Menu.h"

bool GameListItemLayer::initWithTarget(int64_t id, engine::Color4B color, engine::Size size,
                                       engine::Ref* target, Callback callback) {
    if (!engine::MenuItem::init(target, std::move(callback))) return false;
    m_id = id;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    m_background = engine::LayerColor::create(color, size.width, size.height);
    m_background->setPosition(0, 0);
    addChild(m_background.get(), 0);
    return true;
}

void GameListItemLayer::selected() {
    if (m_isSelected) return;
    engine::MenuItem::selected();
    if (auto* menu = dynamic_cast<engine::Menu*>(parent())) {
        // Other kinds of item in the same menu are skipped, since their children may use this tag
        // for something else.
        for (engine::MenuItem* item : menu->items()) {
            if (dynamic_cast<GameListItemLayer*>(item)) item->removeChildByTag(kHighlightTag, true);
        }
    }
    auto* highlight = engine::Sprite::createWithSpriteFrameName("r_c.png");
    engine::Size picture = highlight->contentSize();
    // Stretches the picture over the row: a picture 100 wide on a row 300 wide gets scale 3. A
    // zero dimension would divide by zero, so it keeps its scale.
    if (picture.width > 0) highlight->setScaleX(m_contentSize.width / picture.width);
    if (picture.height > 0) highlight->setScaleY(m_contentSize.height / picture.height);
    highlight->setPosition(m_contentSize.width / 2, m_contentSize.height / 2);
    addChild(highlight, 0, kHighlightTag);
}
