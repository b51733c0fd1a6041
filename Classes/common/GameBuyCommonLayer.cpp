/*
 * Builds a framed window from a text, a drop-down hung beneath it and a confirm button. `init`
 * fills the drop-down from the options, and confirming passes the selected index to the stored
 * callback. The window stays up until `close` is called.
 */
#include "common/GameBuyCommonLayer.h"

#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UISelectBox.h"

namespace {
constexpr int kTextZ = 2;
// Measured down from the window's top edge, so the text starts at y = 218 - 70 = 148; kConfirmY
// counts up from the bottom.
constexpr float kTextTop = 70;
constexpr float kBoxGap = 10;
constexpr float kConfirmY = 50;
}  // namespace

GameBuyCommonLayer* GameBuyCommonLayer::create(std::string_view title, std::vector<std::string> options,
                                               engine::Ref* target, std::function<void(int32_t)> callback,
                                               std::string_view text) {
    return engine::create<GameBuyCommonLayer>(title, std::move(options),
                                              Callback(target, std::move(callback)), text);
}

bool GameBuyCommonLayer::init(std::string_view title, std::vector<std::string> options, Callback callback,
                              std::string_view text) {
    // The frame comes first, since the label and the button are added to it.
    if (!initWithConfig(title, kWidth, kHeight, true)) return false;
    m_options = std::move(options);
    m_callback = std::move(callback);

    m_textLabel =
        place::label(this, text, kTextFontSize, {{kWidth / 2, kHeight - kTextTop}, {0.5f, 1}, kTextZ});

    auto* background = engine::Scale9Sprite::create("ui/UI_16.png");
    if (!background) return false;
    background->setPreferredSize(kBoxSize);
    m_selectBox =
        UISelectBox::create(background, engine::SpriteFrameCache::instance().spriteFrameByName("UI_10.png"));
    if (!m_selectBox) return false;
    // Just below the text's left edge, so a longer text moves the box with it.
    m_selectBox->setAnchorPoint({0, 1});
    m_selectBox->setPosition(0, -kBoxGap);
    // As a child of the label the box is placed in the label's coordinates, where y = 0 is the
    // text's bottom edge.
    m_textLabel->addChild(m_selectBox);
    // Options are added in list order, so the index given to the callback also fits `options()`.
    for (const std::string& option : m_options)
        m_selectBox->addOption(UIOption::create(option, option, place::kFont, kOptionFontSize));
    // Preselects the first option, so confirming without touching the box reports 0.
    m_selectBox->setIndex(0);

    m_confirm = UIButtonObject::createDefault(this, &GameBuyCommonLayer::onConfirm, kConfirmCaption);
    m_confirm->setPosition(kWidth / 2, kConfirmY);
    addChild(m_confirm, 1);
    return true;
}

// The extra reference lasts until the callback has returned. Without it, a callback that calls
// `close` could destroy the window, and m_callback with it, while it is still running.
void GameBuyCommonLayer::onConfirm(engine::Ref*, uint32_t) {
    // The callback may close the window.
    engine::RefPtr<GameBuyCommonLayer> self(this);
    m_callback(m_selectBox->getIndex());
}

void GameBuyCommonLayer::close() {
    GameLayerManager::removeLayer(this, false);
}
