/*
 * Draws one page of goods when it is shown and drops the drawing when it is hidden. The button
 * sends the message id that came with the page's data, and the reply makes the owning cell fetch
 * the whole event again. Touching a filled slot opens a tip that hangs in the owning cell, not in
 * the page, so the page has to close it itself. The owner is looked up by page type at each use
 * and may be gone.
 */
#include "activity/goods/ActivityPage.h"

#include <fmt/format.h>

#include "activity/centre/ActivityMessages.h"
#include "activity/goods/ActivityAnotherCell.h"
#include "activity/goods/ActivityAnotherNewCell.h"
#include "base/GameScene.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/DrawNode.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr const char* kSlotFrame = "1_53.png";
constexpr float kSlotScale = 0.8f;

// May return null when the cell no longer lives, so each caller checks.
GoodsEventCell* ownerOf(PageType type) {
    if (type == kAnotherNewPage) return ActivityAnotherNewCell::getInstance();
    return ActivityAnotherCell::getInstance();
}
}  // namespace

// The page keeps its own copy of the data, independent of the cell's list, which the next reply
// replaces.
ActivityPage* ActivityPage::create(const PageData& page, engine::Size size, PageType type) {
    auto* layer = engine::create<ActivityPage>();
    if (!layer) return nullptr;
    layer->m_pageData = page;
    layer->m_pageType = type;
    layer->setContentSize(size);
    return layer;
}

void ActivityPage::onShow() {
    // Starting empty keeps a repeated call from doubling the slots and the button.
    removeAllChildren(true);
    engine::Size size = contentSize();
    float h = size.height;
    for (std::size_t i = 0; i < kGoodsSlots; ++i) {
        engine::Sprite* slot = place::sprite(kSlotFrame);
        if (!slot) continue;
        // Three slots and the page button share the page's width.
        slot->setScale(kSlotScale);
        // The content size does not include the scale. A frame 100 wide takes 80, which puts the
        // columns at 10, 110 and 210; slots 0 to 2 form the upper row, 3 to 5 the lower.
        float slotWidth = slot->contentSize().width * kSlotScale;
        float x = static_cast<float>(i % 3) * (slotWidth + 20) + 10;
        float y = i < 3 ? h * 0.75f : h * 0.25f + 10;
        slot->setAnchorPoint({0, 0.5f});
        slot->setPosition(x, y);
        addChild(slot, 0, kFirstSlotTag + static_cast<int>(i));
    }
    const auto& goods = m_pageData.goods;
    // A page with more goods than slots shows none rather than a part of its offer.
    if (goods.size() <= kGoodsSlots) {
        // Goods k goes into the slot tagged kFirstSlotTag + k; with fewer goods the remaining
        // frames stay empty. Picture and count are children of the slot and shrink with it.
        for (std::size_t k = 0; k < goods.size(); ++k) {
            engine::Node* slot = getChildByTag(kFirstSlotTag + static_cast<int>(k));
            if (!slot) continue;
            engine::Sprite* picture =
                place::sprite(slot, fmt::format("item/{}.png", goods[k].m_icon), {.anchor = {0, 0}, .z = 1});
            engine::Size slotSize = slot->contentSize();
            engine::Label* count =
                place::label(slot, goodsQuantityText(goods[k].m_goodsId), kText,
                             {.position = {slotSize.width / 2, 0}, .anchor = {0.5f, 1}, .z = 1});
            count->setDimensions({picture->contentSize().width, 0});
            count->setHorizontalAlignment(engine::TextAlign::Center);
        }
    }
    UIButtonObject* button =
        UIButtonObject::create("activity/base/bt_up.png", "activity/base/bt_down.png", this,
                               &ActivityPage::buttonPressed, m_pageData.buttonText);
    // The tip is placed and sized by the button, so without one neither is drawn.
    if (!button) return;
    engine::Size buttonSize = button->contentSize();
    button->setAnchorPoint({0, 0.5f});
    button->setPosition(size.width - buttonSize.width, h / 2 - 20);
    addChild(button, 1, kButtonTag);
    // The button sits flush right: on a page 600 wide, a button of 120 starts at 480 and its
    // centre is 540.
    float centreX = size.width - buttonSize.width / 2;
    engine::Label* tip =
        place::label(this, m_pageData.tipText, kText,
                     {.position = {centreX, h / 2 - 20 + 10}, .anchor = {0.5f, 0}, .z = 1}, kYellow);
    tip->setDimensions({buttonSize.width, 40});
    tip->setHorizontalAlignment(engine::TextAlign::Center);
}

// The tip is a child of the cell, so removing the page's own children would leave it on screen.
void ActivityPage::onHide() {
    closeTip();
    removeAllChildren(true);
}

void ActivityPage::draw(engine::Renderer& renderer, const engine::Affine& transform) {
    engine::drawLine(renderer, transform, {60, 0}, {contentSize().width - 60, 0}, {255, 255, 255, 255});
}

void ActivityPage::buttonPressed(engine::Ref*, uint32_t) {
    int msgId = m_pageData.msgId;
    // The content's own id would take the cell's reply away from it.
    if (msgId <= 0 || msgId == msg::kActivityInfo) return;
    // The id is known only from the page's data, so its handler is registered at the press and
    // taken off again in onMsg.
    m_handlers.on(msgId, &ActivityPage::onMsg);
    sendLocked(msgId, m_pageData.pageId);
}

void ActivityPage::onMsg(InputMessage* message) {
    // Holds the page until the method returns, so m_handlers still exists for the last line even
    // if a call before it drops the page.
    engine::RefPtr<ActivityPage> keep(this);
    GameScene::popMessage(m_pageType == kAnotherNewPage ? "领取成功" : "操作成功", kText);
    if (GoodsEventCell* owner = ownerOf(m_pageType)) owner->requestActivityInfo();
    m_handlers.off(message->getMsgId());
}

// The touch is converted into each slot's own unscaled space, which is why it is compared with the
// plain content size. The edges count as inside, and a touch that hits no filled slot leaves an
// open tip alone.
void ActivityPage::GameTouchEnded(engine::Touch* touch) {
    const auto& goods = m_pageData.goods;
    for (std::size_t k = 0; k < goods.size() && k < kGoodsSlots; ++k) {
        engine::Node* slot = getChildByTag(kFirstSlotTag + static_cast<int>(k));
        if (!slot) continue;
        engine::Vec2 local = slot->convertTouchToNodeSpace(touch);
        engine::Size size = slot->contentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) continue;
        // Closed before the next one is made, because m_infoLayer can follow only one tip.
        closeTip();
        GoodsEventCell* owner = ownerOf(m_pageType);
        if (!owner) return;
        GoodsDto item = goods[k];
        GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(
            this, &ActivityPage::onCloseInfoLayer, engine::Vec2{300, 10}, item.getShowInfo(), 310.f, 23.f);
        if (!tip) return;
        owner->addChild(tip, GoodsEventCell::kTipZ);
        m_infoLayer = tip;
        return;
    }
}

void ActivityPage::onCloseInfoLayer(engine::Ref*, uint32_t) {
    closeTip();
}

// The cell may already have removed the tip while redrawing itself; the weak reference then gives
// null and only the reset is left to do.
void ActivityPage::closeTip() {
    if (GameDetailsInfoLayer* tip = m_infoLayer.get()) tip->removeFromParent(true);
    m_infoLayer = nullptr;
}
