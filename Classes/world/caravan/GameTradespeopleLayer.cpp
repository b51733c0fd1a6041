/*
 * Draws a grid of three by three cells, five merchants followed by four extra columns, from the
 * state the last replies left behind. Entering registers the handlers, draws what is stored and
 * asks for the merchants if no list has come yet. Replies end in `onMsg`, which updates that
 * state, throws the cells away and builds them again, so the picture is not patched in place.
 * Buying a column runs from the button's tag through `openColumn` to `m_open`, and
 * `m_pendingColumn` carries the number across to the reply, which does not name the column.
 */
#include "world/caravan/GameTradespeopleLayer.h"

#include <memory>

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {
constexpr float kDetailsWidth = 310;
constexpr float kDetailsFont = 23;
constexpr float kCaptionAboveBottom = 22;
constexpr float kPortraitBelowTop = 60;
}  // namespace

bool GameTradespeopleLayer::initLayer(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    m_open.setQuestion(CoolDown::costQuestion(kColumnQuestion));
    // The purchase reply takes the same road as the merchant list; `onMsg` tells them apart by id,
    // and both end in a redraw.
    m_open.setBought([this](InputMessage* m) { onMsg(m); });
    return true;
}

// The drawing before the first reply works on empty state: no merchants, and an empty flag text,
// which counts as all columns open. So no "开启" button can be tapped before its price is known.
void GameTradespeopleLayer::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(msg::kMerchants, [this](InputMessage* m) { onMsg(m); });
    m_open.listen();
    draw();
    // Sent after the handlers are in place, so the reply finds one. Once a list is stored, later
    // entries redraw it without asking again.
    if (!m_loaded) sendLocked(msg::kMerchants);
}

// With the children gone, `cell` and `openButton` return null until the next entry draws again.
void GameTradespeopleLayer::onExit() {
    m_handlers.clear();
    m_open.stopListening();
    removeAllChildren(true);
    engine::Layer::onExit();
}

void GameTradespeopleLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kMerchants: {
            MerchantList list;
            readMerchantList(list, message);
            m_merchants = std::move(list.merchants);
            m_columnFlags = std::move(list.columnFlags);
            m_columnPrice = list.columnPrice;
            m_loaded = true;
            break;
        }
        case msg::kOpenColumn:
            GameScene::popMessage("成功开启");
            // Opening column 2 sets the digit at index 2, so "1,0,0,0" becomes "1,1,0,0". The
            // redraw below then shows that cell as open without fetching the list again.
            caravan::markColumnOpen(m_columnFlags, m_pendingColumn);
            break;
        default:
            // An unknown id leaves before the redraw, so the cells on screen stay as they are.
            return;
    }
    // The new cells reuse the same tags, so the old ones must go first, or a lookup by tag could
    // find a stale cell.
    removeAllChildren(true);
    draw();
}

engine::Node* GameTradespeopleLayer::cell(int index) const {
    return getChildByTag(kCellTagBase + index);
}

// Extra columns follow the merchants: column 1 is cell 5 + 1 - 1 = 5 and column 4 is cell 8. An
// open column has no child with its number as tag, so the result is null, as it is while nothing
// is drawn.
UIButtonObject* GameTradespeopleLayer::openButton(int column) const {
    engine::Node* c = cell(kMerchantCells + column - 1);
    return c ? dynamic_cast<UIButtonObject*>(c->getChildByTag(column)) : nullptr;
}

// Adds nine cells and removes none; the caller must have cleared the layer.
void GameTradespeopleLayer::draw() {
    std::array<bool, kColumns> open = caravan::columnsOpen(m_columnFlags);
    for (int k = 0; k < kMerchantCells; ++k) drawMerchant(addCell(k), k);
    for (int column = 1; column <= kColumns; ++column)
        drawColumn(addCell(kMerchantCells + column - 1), column, open);
}

// Index 5 is row 1, column 2. In a layer of 900 by 600 a cell takes 300 by 200, so its centre lies
// at x = 2.5 * 300 = 750 and y = 600 - 1.5 * 200 = 300; y is taken from the top because rows count
// downwards. The panel itself is 260 by 180, which leaves the gaps between cells.
engine::Node* GameTradespeopleLayer::addCell(int index) {
    engine::Size size = contentSize();
    float width = size.width / 3, height = size.height / 3;
    UIPanelBox* panel = UIPanelBox::create(width - 40, height - 20);
    panel->setIgnoreAnchorPointForPosition(false);
    panel->setAnchorPoint({0.5f, 0.5f});
    int row = index / 3, column = index % 3;
    panel->setPosition((static_cast<float>(column) + 0.5f) * width,
                       size.height - (static_cast<float>(row) + 0.5f) * height);
    addChild(panel, 1, kCellTagBase + index);
    return panel;
}

// Three cases: an index past the list gives the empty portrait without a caption, a record with id
// 0 adds the grey "空", and a real merchant gets his own portrait, a tap callback and his name in
// yellow.
void GameTradespeopleLayer::drawMerchant(engine::Node* cell, int index) {
    const CaravanNpcDto* merchant = static_cast<std::size_t>(index) < m_merchants.size()
                                        ? &m_merchants[static_cast<std::size_t>(index)]
                                        : nullptr;
    engine::Size size = cell->contentSize();
    bool present = merchant && merchant->npcId() != 0;
    auto* portrait = GameGeneralHeadMenuItem::create(
        present ? merchant->npcId() : 0, caravan::merchantImageKey(present ? merchant->npcId() : 0), this,
        present ? engine::MenuItem::Callback([this](engine::MenuItem* item) { showMerchant(item); })
                : engine::MenuItem::Callback());
    portrait->setPosition(size.width / 2, size.height - kPortraitBelowTop);
    auto* menu = GameTouchMenu::create(portrait);
    menu->setPosition(0, 0);
    cell->addChild(menu, 1, kPortraitMenuTag);
    if (!merchant) return;
    if (present) {
        place::label(cell, merchant->merchantName(), caravan::kTextSize,
                     {.position = {size.width / 2, kCaptionAboveBottom}}, caravan::kYellow);
    } else {
        place::label(cell, "空", caravan::kTextSize, {.position = {size.width / 2, kCaptionAboveBottom}},
                     caravan::kGrey);
    }
}

void GameTradespeopleLayer::drawColumn(engine::Node* cell, int column,
                                       const std::array<bool, kColumns>& open) {
    engine::Size size = cell->contentSize();
    auto* portrait = GameGeneralHeadMenuItem::create(0, caravan::merchantImageKeys[0]);
    portrait->setPosition(size.width / 2, size.height - kPortraitBelowTop);
    auto* menu = GameTouchMenu::create(portrait);
    menu->setPosition(0, 0);
    cell->addChild(menu, 1, kPortraitMenuTag);
    // `column` counts from 1, the array from 0.
    if (open[static_cast<std::size_t>(column - 1)]) {
        place::label(cell, "空", caravan::kTextSize, {.position = {size.width / 2, kCaptionAboveBottom}},
                     caravan::kGrey);
        return;
    }
    UIButtonObject* button = UIButtonObject::createDefault(
        this,
        [this](engine::Ref* sender, uint32_t) {
            if (auto* tapped = dynamic_cast<engine::Node*>(sender)) openColumn(tapped->tag());
        },
        "开启");
    // A full-size button would reach from the portrait down over the cell's rim.
    button->setScale(0.8f);
    button->setPosition(size.width / 2, kCaptionAboveBottom + 8);
    // The last column opens only after the three before it.
    if (column == kColumns) button->setEnabled(open[0] && open[1] && open[2], "");
    // The column number as tag is what the tap passes to `openColumn` and what `openButton`
    // searches for. It stays clear of the portrait menu's tag, 10.
    cell->addChild(button, 2, column);
}

void GameTradespeopleLayer::openColumn(int column) {
    if (column < 1 || column > kColumns) {
        GameScene::popMessage("参数异常");
        return;
    }
    // Kept for the reply, where `onMsg` needs it to mark the right digit.
    m_pendingColumn = column;
    m_open.offer(m_columnPrice, {column});
}

// Finds the merchant by the portrait's id, not by its cell; with a repeated id the first record
// wins.
void GameTradespeopleLayer::showMerchant(engine::Ref* sender) {
    auto* portrait = dynamic_cast<GameGeneralHeadMenuItem*>(sender);
    if (!portrait) return;
    const CaravanNpcDto* found = nullptr;
    for (const CaravanNpcDto& merchant : m_merchants) {
        if (merchant.npcId() == portrait->getId()) {
            found = &merchant;
            break;
        }
    }
    if (!found || found->npcId() <= 0) return;
    std::string text = fmt::sprintf(kDetailsText, found->merchantName(), found->merchantTitle(),
                                    found->merchantSkill(), found->merchantEffect());
    // World coordinates, because the panel goes to `GameLayerManager` and not into this layer.
    engine::Vec2 at = portrait->convertToWorldSpace({0, 0});
    // Closed by its button or by a tap beside it; the panel goes, whatever lies above it then.
    auto shown = std::make_shared<engine::WeakRef<GameDetailsInfoLayer>>();
    // The closing callback is needed before the panel exists, so it captures a shared slot that is
    // filled after creation. The slot holds a weak reference: it does not keep the panel alive,
    // and a call after the panel is gone does nothing.
    GameDetailsInfoLayer* details = GameDetailsInfoLayer::create(
        [shown](engine::Ref*, uint32_t) {
            if (GameDetailsInfoLayer* layer = shown->get()) GameLayerManager::removeLayer(layer, false);
        },
        at, text, kDetailsWidth, kDetailsFont);
    if (!details) return;
    *shown = details;
    GameLayerManager::addLayer(details, false);
}
