/*
 * Builds a fixed view of one legion in init: a box of facts, a box with its sign below and a back
 * button. The layer keeps its own copy of the record and draws from that once, so later changes to
 * the caller's record don't show. Going back is left to the callback, as the layer doesn't remove
 * itself.
 */
#include "legion/list/LegionDetailInfo.h"

#include <fmt/printf.h>

#include "base/GameTextView.h"
#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kSignFontSize = 19;
}

LegionDetailInfo* LegionDetailInfo::create(const LegionDto& legion, engine::Size size,
                                           std::function<void()> onBack) {
    return engine::create<LegionDetailInfo>(legion, size, std::move(onBack));
}

bool LegionDetailInfo::init(const LegionDto& legion, engine::Size size, std::function<void()> onBack) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    // Must precede the draw calls, which read m_legion rather than the parameter.
    m_legion = legion;
    m_onBack = std::move(onBack);
    drawFacts();
    drawSign();
    UIButtonObject* back = UIButtonObject::createDefault(
        this, [this](engine::Ref*, uint32_t) { this->back(); }, "返回");
    back->setPosition(size.width / 2, 40);
    addChild(back);
    return true;
}

void LegionDetailInfo::drawFacts() {
    engine::Size size = contentSize();
    engine::Node* box = look::framedBox(this, {size.width - 40, 220}, {20, size.height - 230});
    place::sprite(box, "item/lingpai.png", {.position = {58, 110}})->setScale(0.85f);
    // Columns are written as panel positions less the box's own offset of 20: with a panel 800
    // wide, right is 520 in the box and 540 in the panel.
    float left = 230 - 20;
    float right = size.width / 2 + 140 - 20;
    const LegionDto& l = m_legion;
    look::captionValue(box, "帮派名称", l.m_legionName, left, 180);
    look::captionValue(box, "帮派帮主", l.leader(), right, 180);
    // The text array is positional: entry 0 is shown as the badge's name and entry 1 as the
    // banner.
    look::captionValue(box, "帮徽名称", l.m_legionTexts[0], left, 140);
    look::captionValue(box, "帮徽等级", fmt::sprintf("%d", l.badgeLevel()), right, 140);
    look::captionValue(box, "帮派等级", fmt::sprintf("%d", l.m_legionLevel), left, 100);
    look::captionValue(box, "所属势力", l.forceName(), right, 100);
    look::captionValue(box, "帮派旗号", l.m_legionTexts[1], left, 60);
    look::captionValue(box, "帮派人数", fmt::sprintf("%d/%d", l.memberCount(), l.m_memberMax), right, 60);
}

void LegionDetailInfo::drawSign() {
    engine::Size size = contentSize();
    // With its bottom at 80, the box's top lands at height - 250, which leaves a gap of 20 under
    // the facts box. The text view inside is 50 lower still, so the panel must be taller than 380
    // for it to have any height.
    engine::Size boxSize{size.width - 40, size.height - 330};
    engine::Node* box = look::framedBox(this, boxSize, {20, 80});
    place::label(box, "帮派签名", place::kTextSize,
                 {.position = {14, boxSize.height - 24}, .anchor = {0, 0.5f}}, look::kCaption);
    auto* view = GameTextView::create({boxSize.width - 20, boxSize.height - 50},
                                      engine::Scale9Sprite::create(look::kBoxPicture));
    view->setFontSize(kSignFontSize);
    view->setText(m_legion.sign());
    // The same kind of view takes input in the founding form; here the sign is only for reading.
    view->setEnabled(false);
    view->setAnchorPoint({0, 1});
    view->setPosition(10, boxSize.height - 44);
    box->addChild(view);
}

// Without a callback the button does nothing.
void LegionDetailInfo::back() {
    if (m_onBack) m_onBack();
}
