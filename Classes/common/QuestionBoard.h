// A timed question with up to four answers, as the quiz and the exam show it: the count-down
// box, the question frame, four answer frames each with its radio, a note and "确定". A radio
// stands for the answer at its position; "确定" works only while the chosen radio has an answer,
// and tells the owner that answer's id.
#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/records/QuestionAnswer.h"
#include "engine/scene/Node.h"

class UIButtonObject;
class UIPanelBox;
class UIRadio;
class UITimeLabel;
namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

class QuestionBoard : public engine::Node {
public:
    static constexpr std::size_t kAnswerSlots = 4;
    static constexpr int kFirstRadioTag = 10;
    static constexpr int kNoteTag = 888;
    static constexpr engine::Color3B kCaptionColor{220, 220, 150};

    using Confirm = std::function<void(int answerId)>;

    static QuestionBoard* create(Confirm confirm) {
        return engine::create<QuestionBoard>(std::move(confirm));
    }
    using engine::Node::init;
    bool init(Confirm confirm);

    // Shows the question and its answers (the slots without one emptied), switches every radio
    // and "确定" off and counts `seconds` down, calling `timeUp` at zero. A count-down of no time
    // shows as over at once and calls nothing: the owner decides what an expired question does.
    void showQuestion(std::string_view text, const std::vector<QuestionAnswer>& answers, long long seconds,
                      std::function<void()> timeUp);
    // The question is answered: its count-down stops where it stands and calls nothing.
    void stopCountDown();
    // No question any more: texts emptied, no count-down, nothing to choose.
    void clear();
    void setNote(std::string_view text, engine::Color3B colour);

    UIRadio* radio(std::size_t i) const { return i < m_answerRadios.size() ? m_answerRadios[i] : nullptr; }
    UIButtonObject* confirmButton() const { return m_confirmButton; }
    UITimeLabel* timeLabel() const { return m_timeLabel; }
    int chosenAnswerId() const { return m_chosenAnswerId; }
    engine::Label* questionLabel() const { return m_questionLabel; }
    engine::Label* note() const;

private:
    void radioChangeCallback(engine::Ref* sender, uint32_t controlEvent);
    void entrueBtnEvent(engine::Ref* sender, uint32_t controlEvent);
    void setConfirmUsable(bool usable);
    void removeCountDown();

    Confirm m_confirm;
    UIButtonObject* m_confirmButton = nullptr;
    std::vector<UIRadio*> m_answerRadios;
    UITimeLabel* m_timeLabel = nullptr;
    engine::Scale9Sprite* m_timeBox = nullptr;
    UIPanelBox* m_questionPanel = nullptr;
    engine::Label* m_questionLabel = nullptr;
    std::array<engine::Label*, kAnswerSlots> m_answerLabels{};
    std::vector<int> m_answerIds;
    int m_chosenAnswerId = 0;
};
