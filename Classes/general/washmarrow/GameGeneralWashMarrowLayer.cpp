/*
 * Runs the cycle of load, roll and decide for one general's bonus points. Entering registers the
 * handlers and asks for the data; each reply updates m_attributes and m_pending, and the panels
 * are then redrawn from those fields. While a roll is pending, the bottom panel offers "维持" and
 * "替换" in place of the wash button, so a roll is settled before the next one. The panels are
 * rebuilt under fixed tags and never edited in place.
 */
#include "general/washmarrow/GameGeneralWashMarrowLayer.h"

#include <fmt/format.h>

#include <algorithm>

#include "base/CountedList.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/InputMessage.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "general/common/ModeRadios.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"

namespace {
constexpr float kWidth = 694, kHeight = 518;
constexpr float kText = 23.8f;
constexpr engine::Color3B kCaption{220, 220, 150}, kYellow{255, 255, 0};
constexpr engine::Color3B kGreen{0, 255, 0}, kRed{255, 0, 0}, kGrey{166, 166, 166};

// The anchor is the middle of the right edge, so `at.x` is where the box ends. A value at 180
// therefore stays clear of the bonus that starts at 200.
void valueBox(engine::Node* parent, engine::Vec2 at, std::string_view text,
              engine::Color3B colour = engine::colors::kWhite) {
    auto* box = GameTTFLabelTextSprite::create(text, false);
    box->setBackgroundWidth(60);
    box->setAnchorPoint({1, 0.5f});
    box->setPosition(at);
    box->setColor(colour);
    parent->addChild(box);
}
}  // namespace

GameGeneralWashMarrowLayer* GameGeneralWashMarrowLayer::create(long long generalId) {
    GameGeneralWashMarrowLayer* layer = engine::create<GameGeneralWashMarrowLayer>();
    if (layer && !layer->initWashMarrow(generalId)) return nullptr;
    return layer;
}

// Builds only what lasts from one showing to the next. The panels belong to onEnter and the
// replies, because onExit removes them.
bool GameGeneralWashMarrowLayer::initWashMarrow(long long generalId) {
    if (!initWithConfig("洗髓", kWidth, kHeight, true)) return false;
    m_generalId = generalId;
    place::label(this, "原属性", kText, {.position = {100, kHeight - 100}, .z = 1}, kYellow);
    place::label(this, "新属性", kText, {.position = {kWidth / 2 + 80, kHeight - 100}, .z = 1}, kYellow);
    engine::Size win = engine::Director::instance().winSize();
    setPosition(win.width / 2 + 1, win.height / 2);
    return true;
}

void GameGeneralWashMarrowLayer::onEnter() {
    GameDialogBase::onEnter();
    // Registered before the load is requested, so the handlers are in place when its reply comes.
    m_handlers.on({msg::kWashLoad, msg::kWashRoll, msg::kWashDecide}, &GameGeneralWashMarrowLayer::onMsg);
    // Drawn before the reply: on the first showing the values read "未知", on a later one the last
    // known figures stand until the load arrives. The event panel is left out, so there is no wash
    // button before the data.
    drawPropertyPanel();
    drawOptionsPanel();
    sendLocked(msg::kWashLoad, m_generalId);
}

void GameGeneralWashMarrowLayer::onExit() {
    // Only what the replies drew goes: the frame, its close button and the headings stay for
    // the next showing.
    for (int tag : {kPropertyTag, kOptionsTag, kEventTag}) removeChildByTag(tag);
    // From here until the next onEnter no reply reaches onMsg through these handlers. That showing
    // loads everything again, so nothing needs catching up.
    m_handlers.clear();
    GameDialogBase::onExit();
}

void GameGeneralWashMarrowLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // The removal may drop the last other reference; this one keeps the layer valid until the
    // method ends.
    engine::RefPtr<GameGeneralWashMarrowLayer> self(this);
    GameLayerManager::removeLayer(this, false);
}

void GameGeneralWashMarrowLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kWashLoad: {
            // The dialog is one general's: a late load of another general's dialog, which the
            // player closed, is not this one's.
            RefreshGeneralDto attributes;
            // Read into a local, so that a reply for another general leaves the shown values
            // untouched.
            readRefreshGeneralDto(attributes, message);
            if (attributes.generalId != m_generalId) return;
            m_attributes = attributes;
            readCountedList(m_modes, message, readXiModelDto);
            m_dataLoaded = true;
            // A roll that was never decided comes back with the load, and the dialog reopens on
            // the choice between keeping and replacing it.
            m_pending = m_attributes.pending();
            drawPropertyPanel();
            // The load is the only reply that redraws the modes. Redrawing resets the choice to
            // the first mode, so after a roll or a decision the player's choice stands.
            drawOptionsPanel();
            drawEventPanel();
            return;
        }
        case msg::kWashRoll:
            m_attributes.newForce = message->getInt32();
            m_attributes.newInner = message->getInt32();
            m_attributes.newSpirit = message->getInt32();
            // Set outright and not through pending(), which would be false for a roll of three
            // zeros; such a roll must be decided too.
            m_pending = true;
            drawPropertyPanel();
            drawEventPanel();
            return;
        case msg::kWashDecide:
            // The reply does not say what was decided, so m_replace from the button press is used.
            // With a bonus of 12 and a roll of 15, replacing shows 12 becoming 15 and keeping
            // leaves 12.
            if (m_replace) {
                m_attributes.forceBonus = m_attributes.newForce;
                m_attributes.innerBonus = m_attributes.newInner;
                m_attributes.spiritBonus = m_attributes.newSpirit;
            }
            // Zeros mean that no roll is waiting, in line with RefreshGeneralDto::pending().
            m_attributes.newForce = m_attributes.newInner = m_attributes.newSpirit = 0;
            m_pending = false;
            drawPropertyPanel();
            drawEventPanel();
            return;
        default:
            return;
    }
}

// The left half holds the current values, the right half the rolled ones. Both show the same base,
// since a roll changes only the bonus.
void GameGeneralWashMarrowLayer::drawPropertyPanel() {
    auto* panel = engine::Node::create();
    float width = kWidth - 40;
    panel->setContentSize({width, 160});
    panel->setPosition(20, 240);
    place::replaceChild(this, kPropertyTag, panel, 1);
    struct Row {
        const char* caption;
        float y;
        int base, bonus, fresh;
    };
    const RefreshGeneralDto& a = m_attributes;
    // Shown inner strength first, though the server lists force first.
    const Row rows[] = {{"内力", 120, a.innerBase, a.innerBonus, a.newInner},
                        {"武力", 80, a.forceBase, a.forceBonus, a.newForce},
                        {"灵力", 40, a.spiritBase, a.spiritBonus, a.newSpirit}};
    float right = width / 2;
    for (const Row& row : rows) {
        place::label(panel, row.caption, kText, {.position = {60, row.y}}, kCaption);
        place::label(panel, row.caption, kText, {.position = {right + 40, row.y}}, kCaption);
        valueBox(panel, {180, row.y}, m_dataLoaded ? fmt::format("{}", row.base) : "未知");
        if (m_dataLoaded) {
            place::label(panel, fmt::format("+ {} ", row.bonus), kText,
                         {.position = {200, row.y}, .anchor = {0, 0.5f}}, kGreen);
        }
        // Without a roll the right half shows a grey "未知" and no bonus.
        if (!m_pending) {
            valueBox(panel, {right + 160, row.y}, "未知", kGrey);
            continue;
        }
        valueBox(panel, {right + 160, row.y}, fmt::format("{}", row.base), kGrey);
        // An equal roll counts as up: against a bonus of 12, a 12 is green with "↑" and an 11 is
        // red with "↓".
        bool up = row.fresh >= row.bonus;
        place::label(panel, fmt::format("+ {} {}", row.fresh, up ? "↑" : "↓"), kText,
                     {.position = {right + 180, row.y}, .anchor = {0, 0.5f}}, up ? kGreen : kRed);
    }
}

// Rebuilds the mode radios from m_modes. Before the first load the list is empty, and 0 is passed
// as the chosen id.
void GameGeneralWashMarrowLayer::drawOptionsPanel() {
    float width = kWidth - 40;
    UIPanelBox* panel = UIPanelBox::create(width, 140);
    panel->setPosition(20, 80);
    place::replaceChild(this, kOptionsTag, panel, 1);
    std::vector<moderadios::Mode> modes;
    for (const XiModelDto& mode : m_modes) modes.push_back({mode.id, mode.name, mode.costText, kYellow});
    // The first mode is chosen again on every drawing.
    m_selectedMode =
        moderadios::lay(panel, width, modes, {.top = 130, .rowStep = 50, .priceFont = kText},
                        modes.empty() ? 0 : modes.front().id, this,
                        UIControl::bind(this, &GameGeneralWashMarrowLayer::buttonXiModeCallback));
}

void GameGeneralWashMarrowLayer::drawEventPanel() {
    auto* panel = engine::Node::create();
    float width = kWidth - 40;
    panel->setContentSize({width, 60});
    panel->setPosition(20, 20);
    place::replaceChild(this, kEventTag, panel, 1);
    if (m_pending) {
        for (auto [caption, x] : {std::pair{"维持", width / 4}, std::pair{"替换", width * 3 / 4}}) {
            UIButtonObject* b = UIButtonObject::createDefault(
                this, &GameGeneralWashMarrowLayer::buttonKeepOrRepalceCallback, caption);
            // The caption is also the button's payload: the callback tells the two apart by
            // comparing this string with "替换", so both places must change together.
            b->setCString(caption);
            b->setPosition(x, 30);
            panel->addChild(b, 1);
        }
        return;
    }
    UIButtonObject* wash =
        UIButtonObject::createDefault(this, &GameGeneralWashMarrowLayer::buttonWashMarrowCallback, "洗髓");
    wash->setPosition(width / 2, 30);
    panel->addChild(wash, 1);
}

// Senders that are not radios are ignored, which leaves the selected mode as it was.
void GameGeneralWashMarrowLayer::buttonXiModeCallback(engine::Ref* sender, uint32_t) {
    if (dynamic_cast<UIRadio*>(sender)) m_selectedMode = moderadios::valueOf(sender);
}

void GameGeneralWashMarrowLayer::buttonWashMarrowCallback(engine::Ref*, uint32_t) {
    auto mode = std::find_if(m_modes.begin(), m_modes.end(),
                             [this](const XiModelDto& m) { return m.id == m_selectedMode; });
    // An id that matches no loaded mode is priced at 0. The price only decides whether the request
    // goes out; the request itself carries the mode's id.
    int price = mode == m_modes.end() ? 0 : mode->gold;
    if (!GameLayerManager::checkGold(this, price)) return;
    sendLocked(msg::kWashRoll, m_generalId, m_selectedMode);
}

void GameGeneralWashMarrowLayer::buttonKeepOrRepalceCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    // Remembered until the reply to kWashDecide, which applies it. A sender that is not a button
    // counts as keeping.
    m_replace = button && button->getCString() == "替换";
    sendLocked(msg::kWashDecide, m_generalId, m_replace);
}
