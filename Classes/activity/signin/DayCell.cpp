/*
 * Draws one day and carries out its make-up: a press checks the gold, a dialog asks for consent,
 * and only a yes sends the day's index. The cell does not mark itself signed;
 * ActivitySevenLoginLayer handles the reply and sets the mark from the next status.
 */
#include "activity/signin/DayCell.h"

#include <fmt/format.h>

#include "activity/signin/ActivitySevenLoginLayer.h"
#include "activity/signin/SignInMessages.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "ui/UIButtonObject.h"

DayCell* DayCell::create(std::string_view name, bool isSigned) {
    return engine::create<DayCell>(name, isSigned);
}

bool DayCell::init(std::string_view name, bool isSigned) {
    if (!engine::Node::init()) return false;
    m_dayLabel = place::label(this, name, place::kTextSize, {.anchor = {0, 0.5f}});
    m_makeUpButton = UIButtonObject::createDefault(this, &DayCell::buttonCallback, "补 签");
    addChild(m_makeUpButton, 1);
    // The mark comes before the button state, because setBtnStatus places the button beside
    // m_statusSprite.
    setTodayStatus(isSigned);
    setBtnStatus(false);
    return true;
}

void DayCell::setTodayStatus(bool isSigned) {
    // The mark is a new sprite on each call, so a pointer taken from statusSprite() earlier is out
    // of date afterwards.
    m_statusSprite = place::replaceChild(this, 2, place::sprite(isSigned ? "UI_08.png" : "UI_42.png"));
    m_statusSprite->setPosition(kMarkAt);
}

void DayCell::setBtnStatus(bool on) {
    m_makeUpButton->setAnchorPoint({0, 0.5f});
    // The button starts at the mark's x plus its width. Changing the mark does not move the
    // button, so call this after setTodayStatus.
    m_makeUpButton->setPosition(m_statusSprite->positionX() + m_statusSprite->contentSize().width,
                                m_statusSprite->positionY());
    // A hidden button still reacts to taps: it is disabled as well.
    m_makeUpButton->setVisible(on);
    m_makeUpButton->setEnabled(on, {});
}

void DayCell::setLabelColor(engine::Color3B color) {
    m_dayLabel->setColor(color);
}

void DayCell::buttonCallback(engine::Ref*, uint32_t) {
    // The price comes from the last status received, and the same value is both checked and shown.
    int cost = ActivitySevenLoginLayer::s_makeUpCost;
    if (!GameLayerManager::checkGold(ActivitySevenLoginLayer::getInstance(), cost)) return;
    GameDialog::create(fmt::format("是否花费<font color='#FFFF00'>{}元宝</font>补签?", cost), this,
                       &DayCell::closeTipHandle);
}

void DayCell::closeTipHandle(bool confirmed) {
    if (confirmed) sendLocked(msg::kMakeUpDay, dayIndex);
}
