#include "entry/spree/GameSpreeLayer.h"

#include <fmt/format.h>

#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "entry/recharge/GameRechargeLayer.h"

namespace {
constexpr float kLineSize = 18.8f;
constexpr const char* kPackPicture = "ui/menu/mm_13_1.png";
}  // namespace

GameSpreeLayer* GameSpreeLayer::create() {
    return engine::create<GameSpreeLayer>();
}

bool GameSpreeLayer::init() {
    return initWithConfig(kTitle, kWidth, kHeight, true);
}

// The pack is asked for as the window comes up; a window coming back from under a full screen
// still shows it, and an answer adds its item pictures to those there, so it does not ask again.
void GameSpreeLayer::onEnter() {
    GameDialogBase::onEnter();
    setTouchEnabled(true);
    m_handlers.on(msg::kFirstRecharge, &GameSpreeLayer::responeOpenFirstRecharge);
    if (m_asked) return;
    m_asked = true;
    requestOpenFirstRecharge();
}

void GameSpreeLayer::onExit() {
    m_handlers.off(msg::kFirstRecharge);
    GameDialogBase::onExit();
}

void GameSpreeLayer::requestOpenFirstRecharge() {
    sendLocked(msg::kFirstRecharge);
}

void GameSpreeLayer::responeOpenFirstRecharge(InputMessage* message) {
    readSpreeOffer(m_offer, message);
    drawItems();
    drawLines();
}

void GameSpreeLayer::drawItems() {
    place::sprite(this, kPackPicture, {.position = {100, 340}});
    // A key is a file name from the server: the picture look-up keeps it inside the package.
    for (std::size_t k = 0; k < m_offer.itemKeys.size() && k < kMaxItems; ++k) {
        place::sprite(this, fmt::format("item/{}.png", m_offer.itemKeys[k]),
                      {.position = {280 + 100 * static_cast<float>(k), 360}});
    }
}

void GameSpreeLayer::drawLines() {
    for (std::size_t i = 0; i < m_offer.lines.size() && i < kMaxLines; ++i) {
        GameLabelTTF* line = GameLabelTTF::create(m_offer.lines[i].text, place::kFont, kLineSize);
        if (!line) continue;
        line->setAnchorPoint({0, 0});
        line->setPosition(40, 260 - 40 * static_cast<float>(i));
        place::replaceChild(this, static_cast<int>(i), line, 0);
    }
}

void GameSpreeLayer::buttonSpreeCallBack(engine::Ref*, uint32_t) {
    GameLayerManager::addLayer(GameRechargeLayer::create(), false);
}
