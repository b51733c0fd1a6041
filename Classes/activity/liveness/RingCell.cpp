/*
 * Shows one ring for sale from its own copy of the goods record. The children are made in onEnter
 * and removed in onExit, so the background that the window tests touches against exists only in
 * between.
 */
#include "activity/liveness/RingCell.h"

#include <fmt/format.h>

#include "base/util/QualityColor.h"
#include "common/Place.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kPriceColour{220, 220, 150};
}  // namespace

RingCell* RingCell::create(const GoodsDto* ring) {
    auto* cell = engine::create<RingCell>();
    if (!cell) return nullptr;
    // A null record is accepted and leaves the cell with a default one.
    if (ring) cell->m_ring = *ring;
    return cell;
}

engine::Sprite* RingCell::background() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kBackgroundTag));
}

void RingCell::onEnter() {
    engine::Layer::onEnter();
    // The tag is how background() finds this sprite again. The item picture is placed inside it,
    // centred, while the name and price belong to the cell itself.
    engine::Sprite* back = place::sprite(this, "1_52.png", {.anchor = {0, 0}, .tag = kBackgroundTag});
    engine::Size size = back->contentSize();
    place::sprite(back, fmt::format("item/{}.png", m_ring.m_icon),
                  {.position = {size.width / 2, size.height / 2}});
    place::label(this, m_ring.m_name, kText, {.position = {90, 40}, .anchor = {0, 0.5f}},
                 getQualityColor(m_ring.m_quality));
    place::label(this, fmt::format("积分：{}", m_ring.m_price), kText,
                 {.position = {90, 16}, .anchor = {0, 0.5f}}, kPriceColour);
}

void RingCell::onExit() {
    // Without this, entering again would add a second set of children on top of the first.
    removeAllChildren(true);
    engine::Layer::onExit();
}
