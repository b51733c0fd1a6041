/*
 * Builds a layer of the given size, centred on the window, and stretches one picture over it.
 */
#include "common/GameImageLayer.h"

#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"

GameImageLayer* GameImageLayer::create(std::string_view file, float width, float height) {
    auto* layer = engine::create<GameImageLayer>();
    if (layer && !layer->initWithConfig(file, width, height)) return nullptr;
    return layer;
}

bool GameImageLayer::initWithConfig(std::string_view file, float width, float height) {
    if (!GameLayer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize({width, height});
    engine::Size win = engine::Director::instance().winSize();
    setPosition(win.width / 2, win.height / 2);
    engine::Sprite* background = engine::Sprite::create(file);
    engine::Size picture = background->contentSize();
    // Each axis has its own factor, so proportions may change: a 480 x 320 picture on a 960 x 480
    // layer is scaled by 2 and 1.5. A side of 0 is left unscaled to avoid dividing by zero.
    if (picture.width > 0) background->setScaleX(width / picture.width);
    if (picture.height > 0) background->setScaleY(height / picture.height);
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    addChild(background);
    return true;
}
