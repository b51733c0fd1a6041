/*
 * Lays out the gift bag dialog in two stacked panels, the goods above and the description with the
 * buy button below. The static create makes the dialog and then hands everything to initDialog,
 * which draws each good once; nothing is redrawn later. A tap on the button ends in onBuy, which
 * passes it to the caller's selector as long as the caller's target is still there.
 */
#include "entry/reward/GameGiftBagDialog.h"

#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "base/util/QualityColor.h"
#include "common/Place.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {

constexpr engine::Color3B kGreen{0, 255, 0};
constexpr const char* kBuyUp = "activity/base/bt_up.png";
constexpr const char* kBuyDown = "activity/base/bt_down.png";

GameLabelTTF* richText(engine::Node* parent, std::string_view text, engine::Vec2 anchor, engine::Vec2 at,
                       float wrap = 0) {
    GameLabelTTF* label = GameLabelTTF::create(text, place::kFont, place::kTextSize, wrap);
    if (!label) return nullptr;
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

}  // namespace

GameGiftBagDialog* GameGiftBagDialog::create(const std::vector<GoodsDto>& goods, int price,
                                             std::string_view description, engine::Ref* target,
                                             Selector selector) {
    auto* dialog = engine::create<GameGiftBagDialog>();
    if (!dialog || !dialog->initDialog(goods, price, description, target, std::move(selector)))
        return nullptr;
    return dialog;
}

bool GameGiftBagDialog::initDialog(const std::vector<GoodsDto>& goods, int, std::string_view description,
                                   engine::Ref* target, Selector selector) {
    if (!initActivityLayerWithCongfig("神装优惠购", kWidth, kHeight, true)) return false;
    m_target = target;
    // An emptied weak reference cannot tell a target that has gone from one never given, so onBuy
    // needs this flag as well.
    m_hasTarget = target != nullptr;
    m_selector = std::move(selector);

    float w = kWidth, h = kHeight, m = borderWidth();
    // The height left after 100 is shared two to one. With 518, the upper panel is about 278.7
    // high and the lower about 139.3, with a gap of 10 between them.
    engine::Size upper{w - 2 * m - 20, 2 * (h - 100) / 3};
    engine::Size lower{w - 2 * m - 20, (h - 100) / 3};
    m_upper = UIPanelBox::create(upper);
    m_upper->setPosition(m + 10, m + 20 + (h - 100) / 3);
    addChild(m_upper, 1);
    UIPanelBox* bottom = UIPanelBox::create(lower);
    bottom->setPosition(m + 10, m + 10);
    addChild(bottom, 1);

    float tw = upper.width, y = upper.height / 2 + 80;
    for (std::size_t i = 0; i < goods.size(); ++i) {
        float k = static_cast<float>(i);
        // Spreads the goods evenly about the middle. In a panel 600 wide, one good stands at 300,
        // two at 150 and 450, three at 100, 300 and 500.
        float x = goods.size() == 1   ? tw / 2
                  : goods.size() == 2 ? tw / 2 + (tw / 2) * (k - 0.5f)
                                      : tw / 2 + (tw / 3) * (k - 1);
        drawGood(goods[i], {x, y});
    }

    richText(bottom, description, {0, 1}, {30, lower.height - 10}, tw - 60);
    m_buy = UIButtonObject::create(kBuyUp, kBuyDown, this, &GameGiftBagDialog::onBuy, "购买");
    m_buy->setPosition(lower.width / 2, m_buy->contentSize().height / 2 + 10);
    bottom->addChild(m_buy, 2, kBuyTag);
    return true;
}

void GameGiftBagDialog::drawGood(const GoodsDto& good, engine::Vec2 at) {
    engine::Sprite* icon = place::sprite(m_upper, fmt::sprintf("item/%s.png", good.m_icon), {.position = at});
    // The texts below are children of the picture, so their positions count from its lower left
    // corner and negative heights lie under it.
    float iw = icon->contentSize().width;
    place::label(icon, good.m_name, place::kTextSize, {.position = {iw / 2, -10}, .anchor = {0.5f, 1}},
                 getQualityColor(good.m_quality));
    richText(icon, fmt::sprintf("等级限制:%d", good.m_levelLimit), {0, 1}, {-10, -60});
    place::label(icon, good.getAttributeString(), place::kTextSize,
                 {.position = {-10, -90}, .anchor = {0, 1}}, kGreen);
    richText(icon, fmt::sprintf("<font color='#00FF00'>血量+%d</font>", good.m_hpBonus), {0, 1}, {-10, -120});
}

void GameGiftBagDialog::onBuy(engine::Ref* sender, uint32_t) {
    // The selector may close this dialog, so the dialog and the target are both held until the
    // call returns.
    engine::RefPtr<GameGiftBagDialog> self(this);
    engine::RefPtr<engine::Ref> target = m_target.lock();
    // With no target given the selector is called on its own; with a target that has gone nothing
    // is called, because the selector may hold a bare pointer to it.
    if (m_selector && (!m_hasTarget || target)) m_selector(sender);
}
