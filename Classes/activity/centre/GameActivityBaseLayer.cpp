#include "activity/centre/GameActivityBaseLayer.h"

#include <cmath>

#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr const char* kTile = "activity/newbase/newbase_item_1.png";
constexpr float kTileGap = 20;
}  // namespace

bool GameActivityBaseLayer::initWithConfig(engine::Size size, std::string_view title) {
    if (!GameLayer::init()) return false;
    setIgnoreAnchorPointForPosition(false);
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(size);
    engine::Size win = engine::Director::instance().winSize();
    setPosition(win.width / 2, win.height / 2);
    m_title = title;
    return true;
}

void GameActivityBaseLayer::onEnter() {
    GameLayer::onEnter();
    drawFrame();
}

void GameActivityBaseLayer::onExit() {
    GameLayer::onExit();
    removeAllChildren(true);
    m_closeButton = nullptr;
}

void GameActivityBaseLayer::drawFrame() {
    float w = m_contentSize.width, h = m_contentSize.height;
    engine::Scale9Sprite* background = engine::Scale9Sprite::create("activity/base/ac_bg.png");
    background->setContentSize({w, h});
    background->setPosition(w / 2, h / 2);
    addChild(background);

    engine::Size tile = place::sprite(kTile)->contentSize();
    int columns = static_cast<int>(w / (tile.width + kTileGap));
    int rows = static_cast<int>(h / (tile.height + kTileGap));
    if (columns > 0 && rows > 0) {
        float cellW = w / static_cast<float>(columns), cellH = h / static_cast<float>(rows);
        for (int i = 0; i < rows; ++i) {
            for (int j = 0; j < columns; ++j) {
                place::sprite(this, kTile,
                              {.position = {cellW * (static_cast<float>(j) + 0.5f),
                                            h - cellH * (static_cast<float>(i) + 0.5f)}});
            }
        }
    }

    engine::Sprite* bar = place::sprite(this, "activity/newbase/newbase_title_bg.png",
                                        {.position = {0, h}, .anchor = {0, 1}, .z = 1});
    engine::Size barSize = bar->contentSize();
    if (barSize.width > 0) bar->setScaleX(w / barSize.width);
    // The bar's children live in its unscaled space; the title and button are placed so that
    // they show unstretched on the scaled bar.
    float across = barSize.width > 0 ? w / barSize.width : 1;
    engine::Label* title = place::label(bar, m_title, kTitleSize,
                                        {.position = {barSize.width / 2, barSize.height - 65}}, kTitleColor);
    title->setScaleX(1 / across);
    m_closeButton =
        UIButtonObject::create("activity/newbase/newbase_close_0.png", "activity/newbase/newbase_close_1.png",
                               this, &GameActivityBaseLayer::closeButtonEvent);
    m_closeButton->setAnchorPoint({1, 1});
    m_closeButton->setPosition(barSize.width - 5 / across, barSize.height - 5);
    m_closeButton->setScaleX(1 / across);
    bar->addChild(m_closeButton, 1);

    place::sprite(this, "activity/base/ac_06.png", {.position = {w / 2, 12}, .anchor = {0.5f, 1}, .z = 1});
}

void GameActivityBaseLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
