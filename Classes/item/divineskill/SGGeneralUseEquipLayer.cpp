/*
 * Lets the player pick one divine skill from an offer and put it on. The list is read from the
 * reply at creation and shown a page at a time, with the first item of a page selected at once.
 * Each selection marks its cell and replaces the details tip. The button sends the selected item
 * and closes the dialog; the server's answer is handled by the equip tab.
 */
#include "item/divineskill/SGGeneralUseEquipLayer.h"

#include <fmt/format.h>

#include "base/CountedList.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideLayer.h"
#include "item/divineskill/DivineMessages.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPageBox.h"

namespace {
constexpr const char* kCellFrame = "1_52.png";
constexpr const char* kSelectFrame = "r_c.png";
constexpr float kWidth = 354, kHeight = 518;
constexpr float kTipWidth = 310, kTipFont = 23;
}  // namespace

SGGeneralUseEquipLayer* SGGeneralUseEquipLayer::create(SGGeneralDto* general, InputMessage* reply) {
    return engine::create<SGGeneralUseEquipLayer>(general, reply);
}

bool SGGeneralUseEquipLayer::init(SGGeneralDto* general, InputMessage* reply) {
    if (!general || !reply || !initWithConfig("装备信息", kWidth, kHeight, true)) return false;
    // Just the id is kept, so the dialog does not depend on the general's record once init is
    // over.
    m_generalId = general->generalId();
    readCountedList(m_items, reply, readEquipMagicDto);
    // Rounds up, so one item past a full page opens another; an empty list still has one page.
    int pages = std::max(1, static_cast<int>((m_items.size() + kCells - 1) / kCells));
    UIPageBox* pager = UIPageBox::create(1, pages, this, &SGGeneralUseEquipLayer::onPageChange);
    pager->setAnchorPoint({0, 0.5f});
    pager->setPosition(20, 44);
    addChild(pager, 1);
    UIButtonObject* wear = UIButtonObject::createDefault(this, &SGGeneralUseEquipLayer::onTakeOn, "装备");
    wear->setAnchorPoint({1, 0.5f});
    wear->setPosition(kWidth - 20, 44);
    addChild(wear, 1);
    // Draws the first page and selects its first item, so it must come after the items are read.
    onPageChange(nullptr, 1);
    setTouchEnabled(true);
    return true;
}

void SGGeneralUseEquipLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

void SGGeneralUseEquipLayer::drawCells() {
    // The cells are redrawn under the same tags, so the old ones go first, and the select mark
    // goes with the cell that holds it.
    for (int j = 0; j < kCells; ++j) removeChildByTag(kCellTagBase + j, true);
    engine::Size cell{90, 90};
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName(kCellFrame))
        cell = frame->originalSize();
    // The gaps share out the space the cells leave and are cut to whole numbers, which keeps the
    // frames on whole coordinates.
    float g = static_cast<int>((kWidth - kColumns * cell.width) / 4);
    float v = static_cast<int>((kHeight - 120 - kRows * cell.width) / 5);
    for (int j = 0; j < kCells; ++j) {
        int r = j / kColumns, c = j % kColumns;
        engine::Vec2 at{g + static_cast<float>(c) * (g + cell.width),
                        kHeight - 60 - v - static_cast<float>(r) * (v + cell.height)};
        engine::Sprite* node = place::sprite(
            this, kCellFrame, {.position = at, .anchor = {0, 1}, .z = 1, .tag = kCellTagBase + j});
        // Cells past the end of the list are still drawn, as empty frames.
        std::size_t index = itemIndex(j);
        if (index < m_items.size())
            place::sprite(node, fmt::format("item/{}.png", m_items[index].m_icon), {.anchor = {0, 0}});
    }
}

// The mark is a child of its cell, which is why it is removed and made again instead of moved.
void SGGeneralUseEquipLayer::markCell(int j) {
    if (engine::Node* old = m_selectMark.get()) old->removeFromParent();
    engine::Node* cell = getChildByTag(kCellTagBase + j);
    if (!cell) return;
    m_selectMark = place::sprite(cell, kSelectFrame,
                                 {.position = {0, cell->contentSize().height}, .anchor = {0, 1}, .z = 999});
}

void SGGeneralUseEquipLayer::onPageChange(engine::Ref*, int page) {
    int pages = std::max(1, static_cast<int>((m_items.size() + kCells - 1) / kCells));
    // A page number out of range is brought to the nearest page, so the first index below fails
    // just for an empty list.
    m_page = std::clamp(page, 1, pages);
    drawCells();
    std::size_t first = itemIndex(0);
    if (first < m_items.size()) {
        markCell(0);
        onSelectEquipDto(m_items[first]);
    }
}

void SGGeneralUseEquipLayer::onSelectEquipDto(EquipMagicDto& item) {
    // The pointer leads into m_items, which is filled once in init, so it holds across page
    // changes.
    m_selectedItem = &item;
    GameDetailsInfoLayer* tip =
        GameDetailsInfoLayer::create(GameDetailsInfoLayer::CloseHandler(), {-kTipWidth, kHeight - 20},
                                     item.getShowInfo(), kTipWidth, kTipFont);
    // The tip stands to the left of the dialog, its own width of 310 away, and takes the place of
    // the one before it.
    place::replaceChild(this, kTipTag, tip, 2);
}

bool SGGeneralUseEquipLayer::onTouchBegan(engine::Touch* touch) {
    for (int j = 0; j < kCells; ++j) {
        std::size_t index = itemIndex(j);
        engine::Node* cell = getChildByTag(kCellTagBase + j);
        // An empty frame cannot be selected, so the earlier choice stays.
        if (!cell || index >= m_items.size()) continue;
        engine::Size size = cell->contentSize();
        if (!engine::Rect(0, 0, size.width, size.height).containsPoint(cell->convertTouchToNodeSpace(touch)))
            continue;
        GameGuideLayer::toShowNextGuide(0);
        onSelectEquipDto(m_items[index]);
        markCell(j);
        break;
    }
    // The touch is claimed whether or not it hit a cell.
    return true;
}

void SGGeneralUseEquipLayer::onTakeOn(engine::Ref*, uint32_t) {
    if (m_selectedItem) sendUnlocked(msg::kGeneralPutOn, m_generalId, m_selectedItem->instanceId());
    // The dialog closes without waiting for the answer, and also when an empty offer left nothing
    // selected.
    GameLayerManager::removeLayer(this, false);
}
