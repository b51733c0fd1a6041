/*
 * Asks whether to buy a ring and passes the answer to a callback. create builds the dialog around
 * the text and pushes it on the layer stack; the buy button and the inherited close event both end
 * in closeButtonEvent, which tells them apart by tag, removes the dialog and then reports.
 */
#include "activity/liveness/LivenessBuyLayer.h"

#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {
constexpr float kWidth = 454;
constexpr float kTextWrap = 394;
constexpr float kTextSize = 23.8f;
}  // namespace

LivenessBuyLayer* LivenessBuyLayer::create(std::string_view text, engine::Ref* target, Callback callback) {
    auto* dialog = engine::create<LivenessBuyLayer>();
    // On failure nothing has been pushed and the caller gets null.
    if (!dialog || !dialog->initBuy(text, target, std::move(callback))) return nullptr;
    GameLayerManager::addLayer(dialog, false);
    return dialog;
}

bool LivenessBuyLayer::initBuy(std::string_view text, engine::Ref* target, Callback callback) {
    // The label comes first because its wrapped height sets the dialog's: a text 60 high asks for
    // a dialog 220 high. The panel's top edge stays 70 below the dialog's top for any text height.
    GameLabelTTF* label = GameLabelTTF::create(text, place::kFont, kTextSize, kTextWrap);
    if (!label) return false;
    engine::Size textSize = label->contentSize();
    if (!initWithConfig("提示", kWidth, textSize.height + 160, true)) return false;
    m_target = target;
    m_callback = std::move(callback);
    float height = contentSize().height;
    UIPanelBox* panel = UIPanelBox::create(textSize.width + 10, textSize.height + 10, "ui/UI_06.png");
    panel->setPosition((kWidth - textSize.width - 10) / 2, height - 70 - textSize.height - 10);
    addChild(panel, 1);
    label->setAnchorPoint({0, 0});
    label->setPosition(5, 5);
    panel->addChild(label);
    UIButtonObject* buy = UIButtonObject::createDefault(this, &LivenessBuyLayer::closeButtonEvent, "购 买");
    buy->setPosition(kWidth / 2, 46);
    addChild(buy, 2, kBuyTag);
    return true;
}

void LivenessBuyLayer::closeButtonEvent(engine::Ref* sender, uint32_t) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    bool buy = node && node->tag() == kBuyTag;
    // Removing the layer may release the last reference to this dialog, so it is held until the
    // function returns. The callback and a strong reference to the target are taken before the
    // removal; if the target has died, the answer is dropped, since the callback holds only a
    // plain pointer to it.
    engine::RefPtr<LivenessBuyLayer> keep(this);
    Callback callback = m_callback;
    engine::RefPtr<engine::Ref> target = m_target.lock();
    GameLayerManager::removeLayer(this, false);
    if (callback && target) callback(buy);
}
