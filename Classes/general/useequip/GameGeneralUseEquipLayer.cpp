/*
 * Shows a general's candidate equipment page by page and hands the picked piece to the opener's
 * callback, or sends the request itself when there is none. The reply is parsed once into
 * m_candidates, and paging and touches only choose an index into it. m_picked points into that
 * vector, so the vector must not be resized once the first page is drawn. Picking also rebuilds
 * the comparison tip, and putting on closes the dialog.
 */
#include "general/useequip/GameGeneralUseEquipLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "base/CountedList.h"
#include "base/InputMessage.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideLayer.h"
#include "general/generals/GeneralMessages.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPageBox.h"

namespace {
constexpr const char* kTitle = "装备信息";
constexpr float kWidth = 354, kHeight = 518;
constexpr const char* kCellFrame = "1_52.png";
constexpr float kTipWidth = 310, kTipFont = 23;
constexpr int kFrameZ = 999;
// A list beyond this many pages is the server's mistake, not a bag.
constexpr int kMaxCandidates = 12 * 100;
}  // namespace

GameGeneralUseEquipLayer* GameGeneralUseEquipLayer::create(GeneralDto* general, EquipDto* slotEquip,
                                                           PutOn putOn, InputMessage* reply) {
    GameGeneralUseEquipLayer* layer = engine::create<GameGeneralUseEquipLayer>();
    if (layer && !layer->initEquip(general, slotEquip, std::move(putOn), reply)) return nullptr;
    return layer;
}

// A null general or reply is refused before anything is built. The reply is consumed here, while
// the general gives only its id and is not kept.
bool GameGeneralUseEquipLayer::initEquip(GeneralDto* general, EquipDto* slotEquip, PutOn putOn,
                                         InputMessage* reply) {
    if (!general || !reply || !initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    m_generalId = general->m_generalId;
    // The vector serves as an optional value: no element means an empty slot, one element is the
    // worn piece.
    if (slotEquip) m_slotEquip.push_back(*slotEquip);
    m_putOn = std::move(putOn);
    readCountedList(m_candidates, reply, readEquipDto);
    // Trimmed before the page count is taken and before m_picked can point at an element, which a
    // later resize could leave dangling.
    if (m_candidates.size() > kMaxCandidates) m_candidates.resize(kMaxCandidates);
    m_selectFrame = place::sprite("r_c.png");
    m_selectFrame->setAnchorPoint({0, 1});
    // Draws page 1 and picks its first item. The selection frame must exist by now, since the
    // drawing positions it.
    onPageChange(nullptr, 1);
    // Rounds up: 13 items give (13 + 11) / 12 = 2 pages. No items would give 0, so at least one
    // page is forced.
    int pages = std::max(1, static_cast<int>((m_candidates.size() + kCellsPerPage - 1) / kCellsPerPage));
    UIPageBox* box = UIPageBox::create(1, pages, this, &GameGeneralUseEquipLayer::onPageChange);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(20, 44);
    addChild(box, 2);
    UIButtonObject* button = UIButtonObject::createDefault(this, &GameGeneralUseEquipLayer::onTakeOn, "装备");
    button->setAnchorPoint({1, 0.5f});
    button->setPosition(kWidth - 20, 44);
    addChild(button, 2, kPutOnTag);
    setTouchEnabled(true);
    return true;
}

void GameGeneralUseEquipLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// Redraws the twelve cells for a page clamped to the valid range. The cell sprites are made once
// and found again by tag; only their icons change.
void GameGeneralUseEquipLayer::onPageChange(engine::Ref*, int page) {
    int pages = std::max(1, static_cast<int>((m_candidates.size() + kCellsPerPage - 1) / kCellsPerPage));
    m_page = std::clamp(page, 1, pages);
    // Cleared first, so that a page without items ends with nothing picked and "装备" does nothing.
    m_picked = nullptr;
    engine::Size size = contentSize();
    for (int i = 0; i < kRows; ++i) {
        for (int k = 0; k < kColumns; ++k) {
            int j = kColumns * i + k;
            auto* cell = dynamic_cast<engine::Sprite*>(getChildByTag(kFirstCellTag + j));
            if (!cell) {
                cell = place::sprite(this, kCellFrame, {.tag = kFirstCellTag + j});
            }
            // Drops the icon of the page shown before; without this the icons would pile up in the
            // reused cell.
            cell->removeAllChildren(true);
            cell->setAnchorPoint({0, 1});
            engine::Size cellSize = cell->contentSize();
            // Three columns leave four equal gaps. With a width of 354 and cells 90 wide the gap
            // is 21, and the columns start at 21, 132 and 243.
            float gx = std::trunc((size.width - 3 * cellSize.width) / 4);
            float gy = std::trunc((size.height - 120 - 4 * cellSize.width) / 5);
            cell->setPosition(gx + static_cast<float>(k) * (gx + cellSize.width),
                              (size.height - 60 - gy) - static_cast<float>(i) * (gy + cellSize.height));
            // Cell 3 of page 2 shows candidate 12 + 3 = 15. Cells past the end of the list stay as
            // empty frames.
            int index = (m_page - 1) * kCellsPerPage + j;
            auto number = static_cast<std::size_t>(index);
            if (number < m_candidates.size()) {
                place::sprite(cell, fmt::format("item/{}.png", m_candidates[number].m_icon),
                              {.anchor = {0, 0}});
            }
            // Each page starts with its first cell selected. The frame is added to the dialog only
            // once and then just moved.
            if (j == 0) {
                if (!m_selectFrame->parent()) addChild(m_selectFrame.get(), kFrameZ);
                m_selectFrame->setPosition(cell->position());
                if (number < m_candidates.size()) onSelectEquipDto(m_candidates[number]);
            }
        }
    }
    // With nothing picked, the tip of an earlier item would otherwise stay up.
    if (!m_picked) removeChildByTag(kTipTag);
}

// `equip` must be an element of m_candidates, because its address is kept. An empty slot is passed
// to the comparison as null.
void GameGeneralUseEquipLayer::onSelectEquipDto(EquipDto& equip) {
    m_picked = &equip;
    removeChildByTag(kTipTag);
    std::string text = equip.compare(m_slotEquip.empty() ? nullptr : &m_slotEquip.front());
    GameDetailsInfoLayer* tip =
        GameDetailsInfoLayer::create({}, {-kTipWidth, contentSize().height - 20}, text, kTipWidth, kTipFont);
    if (tip) addChild(tip, 1, kTipTag);
}

bool GameGeneralUseEquipLayer::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 at = touch->location();
    for (int j = 0; j < kCellsPerPage; ++j) {
        engine::Node* cell = getChildByTag(kFirstCellTag + j);
        if (!cell) continue;
        engine::Vec2 inCell = cell->convertToNodeSpace(at);
        engine::Size size = cell->contentSize();
        if (inCell.x < 0 || inCell.y < 0 || inCell.x > size.width || inCell.y > size.height) continue;
        // The same index as in the drawing: page 2, cell 3 gives 24 + 3 - 12 = 15. An empty cell
        // is passed over and the current pick stays.
        std::size_t number = static_cast<std::size_t>(m_page * kCellsPerPage + j - kCellsPerPage);
        if (number >= m_candidates.size()) continue;
        GameGuideLayer::toShowNextGuide(0);
        onSelectEquipDto(m_candidates[number]);
        m_selectFrame->setPosition(cell->position());
    }
    // The touch is claimed whether or not it hit a cell.
    return true;
}

void GameGeneralUseEquipLayer::onTakeOn(engine::Ref*, uint32_t) {
    if (!m_picked) return;
    // Copied before the callback runs, so the data sent does not depend on m_picked staying valid
    // meanwhile.
    EquipDto picked = *m_picked;
    if (m_putOn) {
        m_putOn(m_generalId, picked);
    } else {
        sendUnlocked(msg::kGeneralPutOn, m_generalId, picked.m_uid);
    }
    GameGuideLayer::toShowNextGuide(0);
    // Keeps the layer alive until this method returns, even if the removal drops the last other
    // reference.
    engine::RefPtr<GameGeneralUseEquipLayer> self(this);
    GameLayerManager::removeLayer(this, false);
}
