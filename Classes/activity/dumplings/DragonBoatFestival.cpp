/*
 * Runs the dumpling page from one server answer to the next. Building the content registers both
 * handlers and asks for the status; the answer fills the prices, tickets and costs and redraws the
 * choices. The button then either sends the chosen kind or first asks whether to buy the missing
 * tickets, and the answer to eating asks for the status again. The figures stay in members while
 * the content is away, so m_page tells whether there is anything to draw on.
 */
#include "activity/dumplings/DragonBoatFestival.h"

#include <charconv>

#include <fmt/format.h>

#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/Place.h"
#include "common/Request.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"

namespace {
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kDarkBrown{30, 10, 10};
constexpr float kTextSize = 19.8f;
constexpr int kRadioGroup = 1;
// The radios themselves take tags 0 to 3, so kind 2 owns tags 2, 12 and 22. The ranges stay apart
// only while there are at most ten kinds.
constexpr int kFirstPictureTag = 10, kFirstCostTag = 20;
}  // namespace

// The reads consume the message in the order the server wrote it, so moving one line shifts every
// value after it.
DumplingStatus readDumplingStatus(InputMessage* message) {
    DumplingStatus s;
    s.ticketPrice = message->getInt32();
    s.tickets = message->getInt32();
    for (int& cost : s.costs) cost = message->getInt32();
    s.text = message->getUTF8String();
    return s;
}

DragonBoatFestival* DragonBoatFestival::create(std::string_view title) {
    return engine::create<DragonBoatFestival>(title);
}

bool DragonBoatFestival::init(std::string_view title) {
    return initActivityDialog(title);
}

void DragonBoatFestival::buildContent(engine::Node* content) {
    m_page = content;
    m_handlers.on(msg::kDumplingsOpen, &DragonBoatFestival::onOpen);
    m_handlers.on(msg::kDumplingEat, &DragonBoatFestival::onEat);
    float w = contentSize().width;
    UIPanelBox* panel = UIPanelBox::create(620, 110, "activity/base/ac_inBg.png");
    panel->setAnchorPoint({0.5f, 0.5f});
    panel->setPosition(w / 2, 80);
    content->addChild(panel);
    m_infoLabel = engine::create<engine::Label>("", place::kFont, kTextSize, engine::Size{620, 80},
                                                engine::TextAlign::Left, engine::VerticalAlign::Center);
    m_infoLabel->setColor(kDarkBrown);
    m_infoLabel->setAnchorPoint({0, 0.5f});
    m_infoLabel->setPosition(6, panel->contentSize().height / 2);
    panel->addChild(m_infoLabel, 1, kInfoTag);
    UIButtonObject* eat = UIButtonObject::createDefault(this, &DragonBoatFestival::uibuttonEvent, "享 用");
    eat->setPosition(w / 2, 170);
    content->addChild(eat, 1);
    m_selectedKind = -1;
    // Sent last, once the handlers and the label exist. The radios come with the answer; until
    // then a press on the button only asks for a choice.
    sendLocked(msg::kDumplingsOpen);
}

// These pointers belong to the content, so they are forgotten here, not deleted. The figures and
// m_questionKind stay.
void DragonBoatFestival::dropContent() {
    m_page = nullptr;
    m_infoLabel = nullptr;
    m_radios.clear();
}

void DragonBoatFestival::onOpen(InputMessage* message) {
    DumplingStatus status = readDumplingStatus(message);
    m_ticketPrice = status.ticketPrice;
    m_tickets = status.tickets;
    m_ticketCosts = status.costs;
    m_selectedKind = -1;
    // An answer may arrive after the content was dropped: the figures are kept, but the label and
    // the radios have no place to go.
    if (!m_page) return;
    m_infoLabel->setString(status.text);
    drawTheBalloon();
}

// Removes the previous drawing by tag and builds it anew, so a reload does not stack a second set.
// It needs m_page and the costs of the latest status.
void DragonBoatFestival::drawTheBalloon() {
    for (int i = 0; i < kKinds; ++i) {
        m_page->removeAllChildrenByTag(i);
        m_page->removeAllChildrenByTag(kFirstPictureTag + i);
        m_page->removeAllChildrenByTag(kFirstCostTag + i);
    }
    // The removed radios must leave the list too, since radioChangeCallback walks it.
    m_radios.clear();
    for (int i = 0; i < kKinds; ++i) {
        float step = static_cast<float>(i);
        place::sprite(m_page, fmt::format("activity/zongzi_{}.png", i + 1),
                      {.position = {44 + 155 * step, 310}, .anchor = {0, 0}, .tag = kFirstPictureTag + i});
        float x = 70 + 160 * step;
        UIRadio* radio = UIRadio::create(fmt::format("{}", i), this, &DragonBoatFestival::radioChangeCallback,
                                         kRadioGroup, fmt::format("{}大粽子", kKindNames[i]));
        radio->setLabelFontSize(kTextSize);
        radio->setAnchorPoint({0, 0});
        radio->setPosition(x - 30, 250);
        m_page->addChild(radio, 1, i);
        m_radios.push_back(radio);
        place::label(m_page, fmt::format("{}张粽子券", m_ticketCosts[i]), kTextSize,
                     {.position = {x, 220}, .anchor = {0, 0}, .tag = kFirstCostTag + i}, kYellow);
    }
}

// The radio's value is its index as text. If it is no number, from_chars leaves kind at -1, and an
// index outside 0 to 3 also becomes -1, so m_selectedKind is safe to use as an index once it is
// not negative.
void DragonBoatFestival::radioChangeCallback(engine::Ref* sender, uint32_t) {
    auto* chosen = dynamic_cast<UIRadio*>(sender);
    if (!chosen) return;
    int kind = -1;
    const std::string& value = chosen->getValue();
    std::from_chars(value.data(), value.data() + value.size(), kind);
    m_selectedKind = kind >= 0 && kind < kKinds ? kind : -1;
    for (UIRadio* radio : m_radios) {
        if (radio != chosen) radio->setOn(false);
    }
}

void DragonBoatFestival::uibuttonEvent(engine::Ref*, uint32_t) {
    if (m_selectedKind < 0) {
        GameScene::popMessage("请选择一种粽子享用");
        return;
    }
    int cost = m_ticketCosts[m_selectedKind];
    if (m_tickets < cost) {
        // With 3 tickets, a cost of 5 and a price of 10, 2 are missing and the question quotes 20
        // gold. The product is widened first because two ints can exceed 32 bits.
        int missing = cost - m_tickets;
        m_questionKind = m_selectedKind;
        GameDialog::create(fmt::format("粽子券不足，是否花费<font color='#FFFF00'>{}元宝</font>购买<font "
                                       "color='#FFFF00'>{}个粽子券</font>?",
                                       static_cast<long long>(missing) * m_ticketPrice, missing),
                           this, &DragonBoatFestival::closeTipHandle);
        return;
    }
    sendLocked(msg::kDumplingEat, m_selectedKind + 1);
}

// A yes sends the same request as eating with enough tickets; no separate purchase is sent. A no
// sends nothing.
void DragonBoatFestival::closeTipHandle(bool confirmed) {
    if (confirmed && m_questionKind >= 0) sendLocked(msg::kDumplingEat, m_questionKind + 1);
}

void DragonBoatFestival::onEat(InputMessage* message) {
    GameScene::readRewardMsg(message);
    // The ticket count is not lowered here but read afresh. That answer also clears the choice, so
    // the player picks again before the next dumpling.
    sendLocked(msg::kDumplingsOpen);
}
