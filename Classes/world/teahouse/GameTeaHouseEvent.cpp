/*
 * Runs an anecdote from request to reward. Entering the window asks for the story, and its answer
 * is read and drawn with two radio choices. The confirm button sends the id of the ticked one, and
 * the answer to that closes the window and shows the reward. Both answers are checked against a
 * request book first, and one the book does not accept is dropped. Drawing the story sets m_drawn,
 * which from then on blocks the close button.
 */
#include "world/teahouse/GameTeaHouseEvent.h"

#include <cstdlib>

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/TextTrim.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kTitleSize = 31.8f;
constexpr float kTextSize = 23.8f;
constexpr float kChoiceSize = 19.8f;
constexpr float kMarginX = 20;
constexpr float kTitleTop = 335, kTextTop = 300;
// The width is the window's 480 less a margin of 20 on both sides.
constexpr engine::Size kTextBox{440, 160};
constexpr engine::Size kChoiceBox{400, 60};
constexpr float kChoice1Y = 160, kChoice2Y = 100;
constexpr float kButtonY = 45;
}  // namespace

bool GameTeaHouseEvent::init(int globalTable, int seat) {
    // The close button stays until the story has come, so a refused or lost request leaves no
    // empty window the player cannot leave.
    if (!initWithConfig("江湖轶事", kWidth, kHeight, true)) return false;
    m_globalTable = globalTable;
    m_seat = seat;
    return true;
}

void GameTeaHouseEvent::onEnter() {
    GameDialogBase::onEnter();
    m_handlers.on({msg::kTeaEvent, msg::kTeaChoose}, &GameTeaHouseEvent::onMsg);
    // The book keeps the first argument, the seat, to match the answer; the table and seat after
    // it go out with the request.
    m_storyAsks.askLocked(m_seat, m_globalTable, m_seat);
}

void GameTeaHouseEvent::onExit() {
    m_handlers.clear();
    GameDialogBase::onExit();
}

void GameTeaHouseEvent::closeButtonEvent(engine::Ref*, uint32_t) {
    if (m_drawn) return;
    GameLayerManager::removeLayer(this, false);
}

void GameTeaHouseEvent::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kTeaEvent:
            if (!m_storyAsks.answer()) break;
            m_event = readTeaEvent(message);
            drawEvent();
            break;
        case msg::kTeaChoose: {
            if (!m_choiceAsks.answer()) break;
            TeaEventReward reward = readTeaEventReward(message);
            // Removing the layer may release the last reference to this window, yet m_reloadSeat
            // is still read afterwards, so this reference keeps it alive to the end of the case.
            engine::RefPtr<GameTeaHouseEvent> keep(this);
            GameLayerManager::removeLayer(this, false);
            GameScene::popMessage(reward.text(), 19.8f);
            if (m_reloadSeat) m_reloadSeat();
            break;
        }
        default:
            break;
    }
}

void GameTeaHouseEvent::drawEvent() {
    // Everything drawn below carries kStoryTag, so a second drawing replaces the first instead of
    // piling up on it. A new node of the story needs the tag too.
    removeAllChildrenByTag(kStoryTag);
    m_drawn = true;
    if (UIButtonObject* close = closeButton()) {
        close->setVisible(false);
        close->setEnabled(false, {});
    }
    place::label(this, m_event.title, kTitleSize,
                 {.position = {kMarginX, kTitleTop}, .anchor = {0, 1}, .tag = kStoryTag}, kTitleColor);
    engine::Label* text =
        engine::Label::create(m_event.text, place::kFont, kTextSize, kTextBox, engine::TextAlign::Left);
    text->setColor(kTextColor);
    text->setAnchorPoint({0, 1});
    text->setPosition(kMarginX, kTextTop);
    addChild(text, 1, kStoryTag);

    m_choices = UIRadioGroup::create();
    m_choice1 = addChoice(m_event.choice1, m_event.choice1Text, kChoice1Y);
    m_choice2 = addChoice(m_event.choice2, m_event.choice2Text, kChoice2Y);

    UIButtonObject* choose = UIButtonObject::createDefault(this, &GameTeaHouseEvent::chooseCallback, "选择");
    choose->setPosition(kWidth / 2, kButtonY);
    addChild(choose, 1, kStoryTag);
}

UIRadio* GameTeaHouseEvent::addChoice(int id, std::string_view text, float y) {
    // The id travels as decimal text in the radio's value and chooseCallback turns it back: 7
    // becomes "7" here and 7 again there.
    UIRadio* radio =
        UIRadio::create(fmt::sprintf("%d", id), this, &GameTeaHouseEvent::onChoice, kChoiceGroup, text);
    radio->setGroup(m_choices.get());
    radio->setLabelFontSize(kChoiceSize);
    radio->setLabelDimensions(kChoiceBox);
    radio->setAnchorPoint({0, 0.5f});
    radio->setPosition(kMarginX, y);
    addChild(radio, 1, kStoryTag);
    return radio;
}

void GameTeaHouseEvent::chooseCallback(engine::Ref*, uint32_t) {
    UIRadio* ticked = nullptr;
    for (UIRadio* radio : {m_choice1, m_choice2}) {
        // Both pointers are null until the story is drawn, so the test also covers a call before
        // that, which ends in the prompt to pick one.
        if (radio && radio->isOn()) ticked = radio;
    }
    if (!ticked) {
        GameScene::popMessage("请选择一项", 19.8f);
        return;
    }
    int choice = decimalValue(ticked->getValue());
    m_choiceAsks.askLocked(choice, choice);
}
