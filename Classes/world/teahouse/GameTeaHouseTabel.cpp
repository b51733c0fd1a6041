/*
 * Shows a tea table with its six seats and two effects. The seat panels are built once with the
 * word for empty, and entering the dialog asks for the table. Each accepted answer rewrites the
 * effect lines and replaces the whole menu of seats laid over the panels. Tapping a seat opens its
 * dialog, which receives the page, the table and the same reload callback.
 */
#include "world/teahouse/GameTeaHouseTabel.h"

#include <optional>

#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/GameTouchMenu.h"
#include "world/teahouse/GameTeaHouseSet.h"

namespace {
constexpr const char* kSeatPanel = "ui/UI_06.png";
constexpr engine::Size kSeatPanelSize{100, 116};
constexpr const char* kFreeCell = "1_52.png";
constexpr float kEmptySize = 31.8f;
constexpr float kEffectSize = 23.8f;
constexpr float kEffectMargin = 20;
constexpr float kEffectHeight = 120;
constexpr float kEffect1Top = 205, kEffect2Top = 120;
constexpr float kSeatRise = 5;
}  // namespace

// Seat n stands at index n - 1, the upper row first: seat 5 is at {177, 266}. Columns are 115
// apart and rows 126, which leaves gaps of 15 and 10 between panels of 100 by 116. drawSeats uses
// the same points, so panels and seats move together.
const std::array<engine::Vec2, teahouse::kSeatsPerTable> GameTeaHouseTabel::seatPoints = {{
    {62, 392},
    {177, 392},
    {292, 392},
    {62, 266},
    {177, 266},
    {292, 266},
}};

const char* GameTeaHouseTabelSetPanelMenu::portraitOf(int role) {
    switch (role) {
        case 1322:
            return "head/xiaoxunyao.png";
        case 1323:
            return "head/xixueqi.png";
        case 1325:
            return "head/shangguanlan.png";
        case 1327:
            return "head/moxuanhan.png";
        default:
            // A role without a portrait gets the free cell's picture, but init still writes the
            // guest's name under it, so the seat does not read as free.
            return kFreeCell;
    }
}

bool GameTeaHouseTabelSetPanelMenu::init(int seat, int role, std::string_view name, engine::Ref* target,
                                         Callback callback) {
    // A role of 0 or less means a free seat, here and in the label below.
    engine::Sprite* picture = place::sprite(role > 0 ? portraitOf(role) : kFreeCell);
    if (!engine::MenuItemSprite::init(picture, nullptr, nullptr, target, std::move(callback))) return false;
    m_seat = seat;
    // Read after the base init, because the item has its size from the picture set there.
    engine::Size size = contentSize();
    if (role > 0) {
        // Anchored by its top edge at height 0, the name hangs below the portrait instead of
        // covering it.
        place::label(this, name, kNameSize, {.position = {size.width / 2, 0}, .anchor = {0.5f, 1}},
                     kNameColor);
    } else {
        place::label(this, "坐下", kNameSize, {.position = {size.width / 2, size.height / 2}});
    }
    return true;
}

bool GameTeaHouseTabel::init(int page, int globalTable, teahouse::Reload reload) {
    if (!initWithConfig("茶馆", kWidth, kHeight, true)) return false;
    m_page = page;
    m_reload = std::move(reload);
    for (const engine::Vec2& point : seatPoints) {
        engine::Scale9Sprite* panel = engine::Scale9Sprite::create(kSeatPanel);
        panel->setContentSize(kSeatPanelSize);
        panel->setPosition(point);
        addChild(panel);
        // The panels are not redrawn later. A seat the answer does not list keeps showing this
        // word, and a listed one is covered by its menu item.
        place::label(panel, "空", kEmptySize,
                     {.position = {kSeatPanelSize.width / 2, kSeatPanelSize.height / 2}});
    }
    // The fixed width makes a long effect wrap inside the window, with the margin of 20 kept on
    // both sides.
    engine::Size box{kWidth - 2 * kEffectMargin, kEffectHeight};
    m_effect1 = engine::Label::create("效果一:", place::kFont, kEffectSize, box, engine::TextAlign::Left);
    m_effect1->setAnchorPoint({0, 1});
    m_effect1->setPosition(kEffectMargin, kEffect1Top);
    addChild(m_effect1);
    m_effect2 = engine::Label::create("效果二:", place::kFont, kEffectSize, box, engine::TextAlign::Left);
    m_effect2->setAnchorPoint({0, 1});
    m_effect2->setPosition(kEffectMargin, kEffect2Top);
    addChild(m_effect2);
    setInitData(globalTable);
    return true;
}

void GameTeaHouseTabel::setInitData(int globalTable) {
    // Only stores the number. The request goes out in onEnter, so a change made while the dialog
    // shows asks for nothing by itself.
    m_globalTable = globalTable;
}

void GameTeaHouseTabel::onEnter() {
    GameDialogBase::onEnter();
    m_handlers.on(msg::kTeaTable, &GameTeaHouseTabel::onTable);
    m_tableAsks.askLocked(m_globalTable, m_globalTable);
}

void GameTeaHouseTabel::onExit() {
    m_handlers.clear();
    GameDialogBase::onExit();
}

void GameTeaHouseTabel::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void GameTeaHouseTabel::onTable(InputMessage* message) {
    // The seat dialog over it asks the table again without a book of its own.
    std::optional<int> asked = m_tableAsks.answerOr(m_globalTable);
    // Drops an answer booked for another table, as when setInitData changed the number while a
    // request was under way.
    if (!asked || *asked != m_globalTable) return;
    TeaTableInfo info = readTeaTableInfo(message);
    drawEffects(info);
    drawSeats(info);
}

void GameTeaHouseTabel::drawEffects(const TeaTableInfo& info) {
    engine::Label* labels[] = {m_effect1, m_effect2};
    const char* captions[] = {"效果一:", "效果二:"};
    for (std::size_t i = 0; i < 2; ++i) {
        std::string text = captions[i];
        // With fewer than two effects the remaining line keeps its bare caption.
        if (i < info.effects.size()) text += info.effects[i];
        labels[i]->setString(text);
        // The highlighted number counts from 1: 2 colours the second line, and 0 leaves both
        // white.
        bool inForce = info.highlighted == static_cast<int>(i) + 1;
        labels[i]->setColor(inForce ? kInForceColor : engine::colors::kWhite);
    }
}

void GameTeaHouseTabel::drawSeats(const TeaTableInfo& info) {
    // The old menu goes before the new one is added, otherwise the taps and pictures of an earlier
    // answer would stay beneath.
    if (m_seatMenu) m_seatMenu->removeFromParent(true);
    std::vector<engine::MenuItem*> items;
    for (const TeaSeatDto& seat : info.seats) {
        // The number comes from the message and becomes an array index, so it is checked first:
        // seat 0 would give index -1.
        if (seat.seat < 1 || seat.seat > teahouse::kSeatsPerTable) continue;
        engine::Vec2 point = seatPoints[static_cast<std::size_t>(seat.seat - 1)];
        auto* item = GameTeaHouseTabelSetPanelMenu::create(seat.seat, seat.roleId, seat.name, this,
                                                           &GameTeaHouseTabel::seatCallback);
        item->setPosition(point.x, point.y + kSeatRise);
        // The tag is the seat number, by which seatItem finds the item again.
        item->setTag(seat.seat);
        items.push_back(item);
    }
    GameTouchMenu* menu = GameTouchMenu::create(items);
    menu->setPosition(0, 0);
    addChild(menu, 1, kSeatMenuTag);
    m_seatMenu = menu;
}

GameTeaHouseTabelSetPanelMenu* GameTeaHouseTabel::seatItem(int seat) const {
    // Gives null before the first answer and for a seat that has no item.
    return m_seatMenu ? dynamic_cast<GameTeaHouseTabelSetPanelMenu*>(m_seatMenu->getChildByTag(seat))
                      : nullptr;
}

void GameTeaHouseTabel::seatCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<GameTeaHouseTabelSetPanelMenu*>(sender);
    if (!item || item->seat() <= 0) return;
    // Handing on m_reload lets a guest who sits down or leaves in the seat dialog reach whoever
    // opened this table.
    GameLayerManager::addLayer(GameTeaHouseSet::create(m_page, m_globalTable, item->seat(), m_reload), false);
}
