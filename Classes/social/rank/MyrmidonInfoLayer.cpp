/*
 * Builds a dialog with blank labels and empty slot frames, asks for one general's details, and
 * fills everything in when the reply comes. The reply handler replaces the texts, portrait and
 * stars, then stores the equipment in m_equips and redraws the slot icons from it. A touch goes
 * from frame to slot number, to item type, to the item in m_equips, and opens a tip with a mark
 * over the slot. Slot numbers run from 1 to 8 in the methods, while the arrays behind them are
 * indexed from 0 to 7.
 */
#include "social/rank/MyrmidonInfoLayer.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/util/QualityColor.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/records/GeneralDto.h"
#include "engine/scene/Director.h"
#include "social/rank/RankMessages.h"

namespace {
// The offset is measured from the head's centre, and the type is matched against an item's
// m_itemType.
struct Slot {
    const char* frame;
    engine::Vec2 offset;
    int type;
};
// The order fixes the slot numbers: the first entry is slot 1 and shows type 5. No type appears
// twice, so an item belongs to one slot at most, and none is 0, which slotType returns for a
// number out of range.
constexpr Slot kSlots[MyrmidonInfoLayer::kSlotCount] = {
    {"ui/1_112.png", {-50, 150}, 5},   {"ui/1_108.png", {50, 150}, 7},   {"ui/1_109.png", {-150, 50}, 2},
    {"ui/1_115.png", {150, 50}, 1},    {"ui/1_111.png", {-150, -50}, 4}, {"ui/1_113.png", {150, -50}, 3},
    {"ui/1_114.png", {-50, -150}, 10}, {"ui/1_110.png", {50, -150}, 6},
};
constexpr engine::Color3B kYellow{0xFF, 0xFF, 0};
// This z counts inside a slot frame. The next two count inside the dialog, where the frames are at
// 1, so the mark covers a frame with its icon and the tip lies over both.
constexpr int kIconZ = 2;
constexpr int kMarkZ = 3;
constexpr int kTipZ = 20;
}  // namespace

int MyrmidonInfoLayer::slotType(int slot) {
    return slot >= 1 && slot <= kSlotCount ? kSlots[slot - 1].type : 0;
}

// The order matters: the handler is registered before the request goes out, and build() has made
// the labels that the reply writes to.
bool MyrmidonInfoLayer::initWithId(long long ownerId, long long generalId) {
    if (!initWithConfig("家将信息", kWidth, kHeight, true)) return false;
    m_ownerId = ownerId;
    m_generalId = generalId;
    m_handlers.on(msg::kRankGeneralDetail, &MyrmidonInfoLayer::responeJiaJiangInfo);
    setTouchEnabled(true);
    build();
    requestJiaJiangInfo(ownerId, generalId);
    return true;
}

void MyrmidonInfoLayer::onEnter() {
    GameDialogBase::onEnter();
}

engine::Vec2 MyrmidonInfoLayer::headCentre() const {
    // With 480 by 640 this gives (240, 380), so slot 1 with its offset (-50, 150) sits at (190,
    // 530).
    return {kWidth / 2, kHeight / 2 + 60};
}

void MyrmidonInfoLayer::build() {
    engine::Vec2 head = headCentre();
    // This placeholder is not removed later; the reply puts the real portrait at the same spot
    // under a tag of its own.
    m_head = place::sprite(this, "head/nonePeople.png", {.position = head, .z = 1});
    for (int i = 0; i < kSlotCount; ++i)
        m_slots[i] = place::sprite(this, kSlots[i].frame, {.position = head + kSlots[i].offset, .z = 1});
    m_name = place::label(this, "", 31.8f, {.position = {head.x, head.y - 60}, .z = 2});
    m_level = place::label(this, "", place::kTextSize, {.position = {head.x, head.y + 54}, .z = 2});
    // The stars get a node of their own, so a reply can clear them in one call and starCount() can
    // simply count its children.
    m_stars = engine::Node::create();
    m_stars->setPosition(head);
    addChild(m_stars, 2);
    // The figures, two columns of captions with their values.
    const char* left[5] = {"血量", "心法", "资质", "职业", "技能"};
    const char* right[3] = {"武力", "内力", "灵力"};
    float top = 170;
    // Rows go down by 30 from 170, so the left column ends at 50 and the right one, with three
    // rows, at 110.
    for (int i = 0; i < 5; ++i) {
        engine::Label* caption =
            place::label(this, left[i], place::kToastSize,
                         {.position = {30, top - 30 * i}, .anchor = {0, 0.5f}, .z = 1}, kYellow);
        // The value starts 6 to the right of the measured caption: a caption 50 wide, starting at
        // 30, puts its value at 86. The caption text is also the key that valueLabel() looks up.
        m_values.emplace_back(left[i],
                              place::label(this, "", place::kToastSize,
                                           {.position = {36 + caption->contentSize().width, top - 30 * i},
                                            .anchor = {0, 0.5f},
                                            .z = 1}));
    }
    for (int i = 0; i < 3; ++i) {
        engine::Label* caption =
            place::label(this, right[i], place::kToastSize,
                         {.position = {260, top - 30 * i}, .anchor = {0, 0.5f}, .z = 1}, kYellow);
        m_values.emplace_back(right[i],
                              place::label(this, "", place::kToastSize,
                                           {.position = {266 + caption->contentSize().width, top - 30 * i},
                                            .anchor = {0, 0.5f},
                                            .z = 1}));
    }
    engine::Sprite* icon =
        place::sprite(this, "1_32.png", {.position = {kWidth - 120, kHeight - 90}, .z = 1});
    m_number = engine::LabelAtlas::create("0", "ui/number_0_9.png", 12, 18, '0');
    // The 9 taken off the height is half of the 18 high digits.
    m_number->setPosition(icon->position().x + icon->contentSize().width / 2 + 6, icon->position().y - 9);
    addChild(m_number, 1);
    m_built = true;
}

// The names are std::string, so this compares text and not pointers. An unknown caption gives
// null.
engine::Label* MyrmidonInfoLayer::valueLabel(const char* caption) const {
    for (const auto& [name, label] : m_values) {
        if (name == caption) return label;
    }
    return nullptr;
}

engine::Node* MyrmidonInfoLayer::slotFrame(int slot) const {
    return slot >= 1 && slot <= kSlotCount ? m_slots[slot - 1] : nullptr;
}

void MyrmidonInfoLayer::requestJiaJiangInfo(long long ownerId, long long generalId) {
    m_detailAsks.askUnlocked(generalId, ownerId, generalId);
}

void MyrmidonInfoLayer::responeJiaJiangInfo(InputMessage* message) {
    // A refused answer returns before anything is read, so the dialog keeps what it shows.
    if (!m_detailAsks.answer()) return;
    GeneralDto general;
    // The general comes first in the message and the equipment list after it. Both are read into
    // locals before the first label changes.
    readGeneralDto(general, message);
    std::vector<EquipDto> equips;
    readCountedList(equips, message, readEquipDto);
    engine::Vec2 head = headCentre();
    // Tag 77 marks the portrait of an earlier reply; without this, portraits would pile up.
    removeAllChildrenByTag(77);
    place::sprite(this, fmt::sprintf("head/%s.png", general.m_headImage),
                  {.position = head, .z = 1, .tag = 77});
    // The lookups here are used without a null check, so each caption must match one in build()
    // character for character.
    valueLabel("血量")->setString(fmt::sprintf("%d", general.m_hp));
    valueLabel("心法")->setString(fmt::sprintf("%d", general.m_heartLayer));
    engine::Label* aptitude = valueLabel("资质");
    aptitude->setString(fmt::sprintf("%s(%d)", getQualityName(general.m_quality), general.m_aptitude));
    aptitude->setColor(getQualityColor(general.m_quality));
    valueLabel("职业")->setString(general.m_job);
    valueLabel("技能")->setString(general.m_skillName);
    valueLabel("武力")->setString(fmt::sprintf("%d", general.m_forceNow));
    valueLabel("内力")->setString(fmt::sprintf("%d", general.m_innerNow));
    valueLabel("灵力")->setString(fmt::sprintf("%d", general.m_spiritNow));
    m_number->setString(fmt::sprintf("%d", general.m_power));
    m_name->setString(general.m_name);
    m_level->setString(fmt::sprintf("LV %d", general.m_level));
    m_stars->removeAllChildren();
    // A hostile star value draws no more than a row's worth.
    int stars = std::clamp(general.m_starValue / 10, 0, 10);
    // Centres the row on the head: a star value of 35 gives 3 stars at x -36, 0 and 36, and 2
    // stars would stand at -18 and 18.
    for (int i = 0; i < stars; ++i)
        place::sprite(m_stars, "1_20.png", {.position = {36 * (i - (stars - 1) / 2.0f), -90}});
    // Replacing the list ends the life of pointers got earlier from getEquipDtoFromType(). The
    // icons are drawn afterwards because they are read from m_equips.
    m_equips = std::move(equips);
    addEquipImageToLayer();
}

void MyrmidonInfoLayer::addEquipImageToLayer() {
    for (int i = 0; i < kSlotCount; ++i) {
        engine::Node* slot = m_slots[i];
        // Clearing first leaves a slot empty when the new list has no item for it.
        slot->removeAllChildren();
        for (const EquipDto& equip : m_equips) {
            // An item without an icon leaves its slot blank, yet a touch there still finds it.
            if (equip.m_itemType != kSlots[i].type || equip.m_icon.empty()) continue;
            engine::Size size = slot->contentSize();
            place::sprite(slot, fmt::sprintf("item/%s.png", equip.m_icon),
                          {.position = {size.width / 2, size.height / 2}, .z = kIconZ});
        }
    }
}

EquipDto* MyrmidonInfoLayer::getEquipDtoFromType(int type) {
    // Iterates by reference, since the address returned must point into m_equips and not at a
    // copy.
    for (EquipDto& equip : m_equips) {
        if (equip.m_itemType == type) return &equip;
    }
    return nullptr;
}

EquipDto* MyrmidonInfoLayer::getEquipDtoFromTag(int slot) {
    int type = slotType(slot);
    // Type 0 means the slot number was out of range, so no search is made for it.
    return type ? getEquipDtoFromType(type) : nullptr;
}

void MyrmidonInfoLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, -1, true);
}

bool MyrmidonInfoLayer::onTouchBegan(engine::Touch* touch) {
    if (!isVisibleOnScreen()) return false;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        engine::Node* frame = m_slots[slot - 1];
        engine::Size size = frame->contentSize();
        // In the frame's own space its corner is the origin, hence the rectangle from 0, 0.
        engine::Vec2 at = frame->convertTouchToNodeSpace(touch);
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(at)) continue;
        EquipDto* equip = getEquipDtoFromTag(slot);
        // Touching an empty slot leaves an open tip as it is.
        if (!equip) continue;
        // The old tip and mark must go before their pointers are overwritten, or they would stay
        // on the dialog with nothing left to remove them by.
        onCloseInfoLayer(nullptr, 0);
        // Holds a reference so the dialog outlives the calls made in the rest of this pass.
        engine::RefPtr<MyrmidonInfoLayer> keep(this);
        m_tipLayer = GameDetailsInfoLayer::create(this, &MyrmidonInfoLayer::onCloseInfoLayer,
                                                  frame->position(), equip->getShowInfo(), 310.f, 23);
        if (m_tipLayer) addChild(m_tipLayer, kTipZ);
        m_slotMark = place::sprite(this, "r_c.png", {.position = frame->position(), .z = kMarkZ});
        engine::Size mark = m_slotMark->contentSize();
        // Stretches the mark to the frame's size; the test avoids dividing by zero for a picture
        // without a size.
        if (mark.width > 0 && mark.height > 0) {
            m_slotMark->setScaleX(size.width / mark.width);
            m_slotMark->setScaleY(size.height / mark.height);
        }
        break;
    }
    // Also true when no slot was hit: a visible dialog accepts the touch either way.
    return true;
}

// Serves both as the tip's callback and as the clean-up before a new tip, and ignores its
// arguments. Clearing the pointers makes a second call do nothing.
void MyrmidonInfoLayer::onCloseInfoLayer(engine::Ref*, uint32_t) {
    if (m_tipLayer) m_tipLayer->removeFromParent();
    if (m_slotMark) m_slotMark->removeFromParent();
    m_tipLayer = nullptr;
    m_slotMark = nullptr;
}

void MyrmidonInfoLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // Takes away whichever layer is on top, so it relies on this dialog being the top one.
    GameLayerManager::removeToplayer();
}
