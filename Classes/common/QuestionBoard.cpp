/*
 * Builds all fixed controls once in init and refills them for each question; only the count-down
 * label is made anew each time. Showing a question stores the answer ids in slot order, a radio's
 * tag leads back to an index in that list, and the id found there is what the confirm button hands
 * to the owner's callback. The button is usable only after a radio with an answer was picked. init
 * must have succeeded first, as the other methods use its controls directly.
 */
#include "common/QuestionBoard.h"

#include <fmt/format.h>

#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"
#include "ui/UITimeLabel.h"

namespace {
constexpr float kText = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr int kRadioGroup = 1;
// These three tables run in step: index i is the same answer slot in each, in the order top left,
// top right, bottom left, bottom right. Moving a slot means changing its entry in all three.
constexpr engine::Vec2 kAnswerPanels[] = {{132, 168}, {436, 168}, {132, 84}, {436, 84}};
constexpr engine::Vec2 kAnswerLabels[] = {{140, 166}, {444, 166}, {140, 82}, {444, 82}};
constexpr engine::Vec2 kRadios[] = {{60, 180}, {360, 180}, {60, 100}, {360, 100}};

engine::Label* boxedLabel(engine::Node* parent, engine::Vec2 at, engine::Size box, float size,
                          engine::Color3B colour, int tag = engine::Node::kInvalidTag) {
    engine::Label* label =
        place::label(parent, "", size, {.position = at, .anchor = {0, 0}, .z = 2, .tag = tag}, colour);
    label->setDimensions(box);
    label->setHorizontalAlignment(engine::TextAlign::Left);
    return label;
}
}  // namespace

bool QuestionBoard::init(Confirm confirm) {
    if (!engine::Node::init()) return false;
    m_confirm = std::move(confirm);
    place::label(this, "剩余时间:", kText, {.position = {60, 412}, .anchor = {0, 0}}, kCaptionColor);
    m_timeBox = engine::Scale9Sprite::create("ui/UI_16.png");
    m_timeBox->setPreferredSize({141, 27});
    m_timeBox->setAnchorPoint({0, 0});
    m_timeBox->setPosition(150, 410);
    addChild(m_timeBox, 1);
    m_questionPanel = UIPanelBox::create(580, 110, "ui/UI_06.png");
    m_questionPanel->setPosition(60, 250);
    addChild(m_questionPanel, 1);
    for (engine::Vec2 at : kAnswerPanels) {
        UIPanelBox* panel = UIPanelBox::create(200, 70, "ui/UI_06.png");
        panel->setPosition(at);
        addChild(panel, 1);
    }
    // This label is a child of the question panel, so {70, 4} counts from the panel's corner. The
    // answer labels below are children of the board and use board coordinates, although they
    // appear over their panels.
    m_questionLabel = boxedLabel(m_questionPanel, {70, 4}, {464, 80}, kText, kYellow);
    for (std::size_t i = 0; i < kAnswerSlots; ++i) {
        // The slot number doubles as the label's tag, giving 0 to 3. Radios use 10 to 13 and the
        // note 888, so the tags on this board do not collide.
        m_answerLabels[i] =
            boxedLabel(this, kAnswerLabels[i], {180, 50}, kText, kYellow, static_cast<int>(i));
    }
    m_confirmButton = UIButtonObject::createDefault(this, &QuestionBoard::entrueBtnEvent, "确定");
    m_confirmButton->setAnchorPoint({0, 0});
    m_confirmButton->setPosition(290, 20);
    addChild(m_confirmButton, 2);
    setConfirmUsable(false);
    for (std::size_t i = 0; i < kAnswerSlots; ++i) {
        // The caption only widens the radio over its frame: the answer stands beside it.
        UIRadio* radio = UIRadio::create(fmt::format("{}", i + 1), this, &QuestionBoard::radioChangeCallback,
                                         kRadioGroup, std::string(21, ' '));
        // A radio that could not be made is skipped, and the later ones keep the tag of their own
        // slot. If slot 1 failed, the second entry of m_answerRadios would carry tag 12 and still
        // choose answer 2, which is why the tag and not the place in the vector identifies the
        // answer.
        if (!radio) continue;
        radio->setLabelFontSize(23.8f);
        radio->setLabelColor(kCaptionColor);
        radio->setAnchorPoint({0, 0});
        radio->setPosition(kRadios[i]);
        addChild(radio, 3, kFirstRadioTag + static_cast<int>(i));
        m_answerRadios.push_back(radio);
    }
    boxedLabel(this, {298, 368}, {340, 70}, 17.8f, engine::colors::kWhite, kNoteTag);
    return true;
}

engine::Label* QuestionBoard::note() const {
    return dynamic_cast<engine::Label*>(getChildByTag(kNoteTag));
}

void QuestionBoard::setNote(std::string_view text, engine::Color3B colour) {
    if (engine::Label* label = note()) {
        label->setString(text);
        label->setColor(colour);
    }
}

void QuestionBoard::setConfirmUsable(bool usable) {
    m_confirmButton->setEnabled(usable, {});
    m_confirmButton->setHighlight(usable);
}

void QuestionBoard::removeCountDown() {
    if (m_timeLabel) m_timeLabel->removeFromParent(true);
    // The pointer does not own the label, so it must be cleared along with the removal;
    // stopCountDown and the next removal test it before use.
    m_timeLabel = nullptr;
}

void QuestionBoard::showQuestion(std::string_view text, const std::vector<QuestionAnswer>& answers,
                                 long long seconds, std::function<void()> timeUp) {
    // The old label has to go before m_timeLabel is overwritten, or it would stay in the time box
    // under the new one with no pointer left to remove it by.
    removeCountDown();
    m_timeLabel =
        seconds > 0 ? UITimeLabel::create(seconds, "", std::move(timeUp)) : UITimeLabel::create(0, "");
    if (m_timeLabel) {
        m_timeLabel->setFontSize(kText);
        m_timeLabel->setColor(kRed);
        engine::Size box = m_timeBox->contentSize();
        m_timeLabel->setPosition(box.width / 2, box.height / 2);
        m_timeBox->addChild(m_timeLabel, 1);
    }
    m_answerIds.clear();
    for (const QuestionAnswer& answer : answers) m_answerIds.push_back(answer.answerId);
    // A question with fewer answers than the last must not keep the old texts in the spare slots.
    for (std::size_t i = 0; i < kAnswerSlots; ++i)
        m_answerLabels[i]->setString(i < answers.size() ? answers[i].text : std::string());
    m_questionLabel->setString(text);
    for (UIRadio* radio : m_answerRadios) {
        if (radio->isOn()) radio->setOn(false);
    }
    // Reset after the radios are switched off, so the question starts with id 0 and an unusable
    // button whatever their change of state set off.
    m_chosenAnswerId = 0;
    setConfirmUsable(false);
}

void QuestionBoard::stopCountDown() {
    if (m_timeLabel) m_timeLabel->stop();
}

void QuestionBoard::clear() {
    removeCountDown();
    m_questionLabel->setString("");
    for (engine::Label* label : m_answerLabels) label->setString("");
    // With no ids left, every radio index is out of range, so touching a radio after this only
    // keeps the button off.
    m_answerIds.clear();
    m_chosenAnswerId = 0;
    setConfirmUsable(false);
}

void QuestionBoard::radioChangeCallback(engine::Ref* sender, uint32_t) {
    auto* chosen = dynamic_cast<UIRadio*>(sender);
    if (!chosen) return;
    // Runs before the range check below, so a radio in an empty slot also takes the mark from the
    // one chosen earlier.
    for (UIRadio* radio : m_answerRadios) {
        if (radio != chosen && radio->isOn()) radio->setOn(false);
    }
    // Tag 12 gives index 2, the third answer. A tag below kFirstRadioTag would wrap to a huge
    // unsigned value and be turned away by the same check.
    std::size_t index = static_cast<std::size_t>(chosen->tag() - kFirstRadioTag);
    // A radio without an answer has nothing to send, whatever was chosen before.
    if (index >= m_answerIds.size()) {
        // The earlier id stays in m_chosenAnswerId; disabling the button is what keeps it from
        // being sent.
        setConfirmUsable(false);
        return;
    }
    m_chosenAnswerId = m_answerIds[index];
    setConfirmUsable(true);
}

void QuestionBoard::entrueBtnEvent(engine::Ref*, uint32_t) {
    if (m_confirm) m_confirm(m_chosenAnswerId);
}
