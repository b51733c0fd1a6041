/*
 * Keeps the last caravan list with its arrival time and the selected id, and builds from them a
 * table whose cells the derived tab fills in. On entry it registers the handlers, draws, asks for
 * a list if none was stored, and then calls `entered`. A derived tab hands a new list to
 * `takeList`, then clears its children and draws again. The selection is held as a caravan id
 * rather than a row, and remaining times are worked out from the arrival time at each drawing.
 */
#include "world/caravan/GameTransportCaravanTab.h"

#include <fmt/format.h>

#include "base/GameTTFLabelTextSprite.h"
#include "common/Place.h"
#include "common/TimeLeft.h"
#include "common/menus/GameListItemLayer.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"
#include "world/caravan/CaravanMessages.h"

namespace {
constexpr engine::Color4B kEvenRow{23, 31, 34, 255};
constexpr engine::Color4B kOddRow{0, 8, 19, 255};
constexpr float kHeaderBelowTop = 30;
constexpr float kRowsBelowTop = 60;
constexpr float kRowInset = 2;
constexpr const char* kArrived = "已到达";
}  // namespace

bool GameTransportCaravanTab::initLayer(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    return true;
}

void GameTransportCaravanTab::onEnter() {
    engine::Layer::onEnter();
    // Registered before `requestList`, so the reply has a handler waiting.
    listen();
    draw();
    if (!m_loaded) requestList();
    entered();
}

void GameTransportCaravanTab::onExit() {
    stopListening();
    // Every entry draws anew from the stored state.
    removeAllChildren(true);
    // The table was among the children just removed; without this, `row` would follow a stale
    // pointer.
    m_table = nullptr;
    engine::Layer::onExit();
}

// A row's index is its tag in the menu, so an index outside the six rows gives null.
GameListItemLayer* GameTransportCaravanTab::row(int index) const {
    engine::Node* menu = m_table ? m_table->getChildByTag(kRowMenuTag) : nullptr;
    return menu ? dynamic_cast<GameListItemLayer*>(menu->getChildByTag(index)) : nullptr;
}

// The server's figure holds for the moment of the reply. With 90000 ms left and a reply 30 seconds
// old, 60 seconds remain, so a stored list can be drawn later without asking again.
long long GameTransportCaravanTab::secondsLeft(const CaravanItemDto& caravan) const {
    return TimeLeft{caravan.remainingMs(), m_replyTime}.secondsLeft();
}

// Expects a layer without an earlier table. `m_columnX` and `m_rowHeight` are set before the rows
// are made, because `fillRow` places its cells through `cellPoint`, which reads both.
void GameTransportCaravanTab::drawTable(const std::vector<Column>& columns) {
    engine::Size size = contentSize();
    m_table = engine::Scale9Sprite::create("ui/UI_06.png");
    m_table->setPreferredSize({size.width - 20, size.height - kBarHeight - 20});
    m_table->setAnchorPoint({0, 0});
    m_table->setPosition(10, kBarHeight);
    addChild(m_table, 1);
    engine::Size panel = m_table->contentSize();

    m_columnX.clear();
    for (const Column& column : columns) {
        float x = panel.width * column.fraction;
        m_columnX.push_back(x);
        place::label(m_table, column.caption, caravan::kTextSize,
                     {.position = {x, panel.height - kHeaderBelowTop}}, caravan::kHeaderColor,
                     "Helvetica-Bold");
    }

    // The rows share what the header leaves. A panel 420 high gives (420 - 60) / 6 = 60 per row,
    // and row 0 is centred at 420 - 60 - 30 = 330.
    m_rowHeight = (panel.height - kRowsBelowTop) / kRows;
    auto* menu = GameTouchMenu::create();
    menu->setPosition(0, 0);
    m_table->addChild(menu, 1, kRowMenuTag);
    for (int i = 0; i < kRows; ++i) {
        // Rows past the end of the list carry id 0, which `selectedCaravan` treats as no
        // selection.
        long long id = static_cast<std::size_t>(i) < m_caravans.size()
                           ? m_caravans[static_cast<std::size_t>(i)].caravanId()
                           : 0;
        auto* item = GameListItemLayer::create(id, i % 2 == 0 ? kEvenRow : kOddRow,
                                               {panel.width - 2 * kRowInset, m_rowHeight}, this,
                                               [this](engine::MenuItem* tapped) {
                                                   auto* chosen = dynamic_cast<GameListItemLayer*>(tapped);
                                                   if (!chosen) return;
                                                   // Stored before the hook runs, so `rowSelected`
                                                   // already sees the new choice.
                                                   m_selectedCaravanId = chosen->getId();
                                                   rowSelected();
                                               });
        item->setPosition(panel.width / 2,
                          panel.height - kRowsBelowTop - (static_cast<float>(i) + 0.5f) * m_rowHeight);
        menu->addChild(item, 0, i);
        // The hook both fills the row and decides whether it can be tapped.
        item->setEnabled(fillRow(i, item));
        // The row of the kept selection wears the highlight again.
        if (item->isEnabled() && id > 0 && id == m_selectedCaravanId) {
            // Reached when the stored list is drawn again; after a new list the selection is 0 and
            // no row qualifies.
            item->selected();
            item->unselected();
        }
    }
}

// Column positions are measured in the table, but a row starts `kRowInset` further right, so x =
// 480 in the table is 478 in the row. An unknown column falls back to the left edge.
engine::Vec2 GameTransportCaravanTab::cellPoint(int column) const {
    float x = column >= 0 && static_cast<std::size_t>(column) < m_columnX.size()
                  ? m_columnX[static_cast<std::size_t>(column)]
                  : 0;
    return {x - kRowInset, m_rowHeight / 2};
}

engine::Label* GameTransportCaravanTab::cellText(engine::Node* row, int column, std::string_view text,
                                                 engine::Color3B colour) {
    return place::label(row, text, caravan::kTextSize, {.position = cellPoint(column), .z = 1}, colour);
}

engine::Label* GameTransportCaravanTab::nameCell(engine::Node* row, int column,
                                                 const CaravanItemDto& caravan) {
    return cellText(row, column, fmt::format("{}({})", caravan.counterpartName(), caravan.subtitle()));
}

void GameTransportCaravanTab::timeCell(engine::Node* row, int column, const CaravanItemDto& caravan) {
    long long seconds = secondsLeft(caravan);
    // A countdown given nothing ends inside its creation and would ask the list again at once,
    // over and over: an arrived caravan gets the plain text.
    if (seconds <= 0) {
        cellText(row, column, kArrived);
        return;
    }
    // The callback holds a plain `this`. The label hangs below the tab's own table and is removed
    // with it on exit.
    UITimeLabel* time = UITimeLabel::create(seconds, kArrived, [this] { requestList(); });
    time->setFontSize(caravan::kTextSize);
    time->setPosition(cellPoint(column));
    row->addChild(time, 1);
}

// The list and `m_replyTime` must change together, since the remaining times count from that
// moment. Nothing is drawn here; the caller clears the children and draws.
void GameTransportCaravanTab::takeList(std::vector<CaravanItemDto> caravans) {
    m_caravans = std::move(caravans);
    m_replyTime = millisecondNow();
    m_loaded = true;
    m_selectedCaravanId = 0;
}

// The pointer leads into `m_caravans` and is good until the next `takeList`. It is null without a
// selection or when the id is not in the list.
CaravanItemDto* GameTransportCaravanTab::selectedCaravan() {
    if (m_selectedCaravanId <= 0) return nullptr;
    for (CaravanItemDto& caravan : m_caravans) {
        if (caravan.caravanId() == m_selectedCaravanId) return &caravan;
    }
    return nullptr;
}

// The template in the header casts a derived tab's method to this base type, so `tap` must belong
// to the class the object really has.
UIButtonObject* GameTransportCaravanTab::barButton(std::string_view caption, float x,
                                                   void (GameTransportCaravanTab::*tap)()) {
    UIButtonObject* button = UIButtonObject::createDefault(
        this, [this, tap](engine::Ref*, uint32_t) { (this->*tap)(); }, caption);
    button->setPosition(x, kBarY);
    addChild(button, 2);
    return button;
}

engine::Node* GameTransportCaravanTab::countBar(std::string_view caption, int left, int limit) {
    engine::Label* label =
        place::label(this, caption, caravan::kTextSize,
                     {.position = {20, kBarY}, .anchor = {0, 0.5f}, .z = 2}, caravan::kHeaderColor);
    auto* box = GameTTFLabelTextSprite::create(fmt::format("{}/{}", left, limit), false);
    box->setAnchorPoint({0, 0.5f});
    // Both nodes are anchored at their left edge, so the box starts 8 past the caption's end: a
    // caption 140 wide puts it at 20 + 140 + 8 = 168.
    box->setPosition(label->positionX() + label->contentSize().width + 8, kBarY);
    addChild(box, 2);
    return box;
}
