// The quiz event: one timed question with up to four answers. The player picks one and confirms;
// the answer, the end of the time and the close button all close the quiz, and the activity
// centre then asks for its events again, as the quiz may have ended.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "activity/quiz/QuizMessages.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"

class UIButtonObject;
class UIPanelBox;
class UIRadio;
class UITimeLabel;
namespace engine {
class Label;
class Scale9Sprite;
}  // namespace engine

class QuesAndAnswLayer : public GameDialogBase {
public:
    static constexpr int kHintTag = 888;
    static constexpr int kFirstRadioTag = 10;
    static constexpr std::size_t kAnswerSlots = 4;

    static QuesAndAnswLayer* create(std::string_view title);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void radioChangeCallback(engine::Ref* sender, uint32_t controlEvent);
    void entrueBtnEvent(engine::Ref* sender, uint32_t controlEvent);
    void timeIsOverCallBack();

    // ---- For tests ----
    UIRadio* radio(std::size_t i) const { return i < m_radios.size() ? m_radios[i] : nullptr; }
    UIButtonObject* confirmButton() const { return m_confirmButton; }
    UITimeLabel* timeLabel() const { return m_timeLabel; }
    int chosenAnswerId() const { return m_chosenAnswerId; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildContent();
    void onQuestion(InputMessage* message);
    void onAnswer(InputMessage* message);
    void setConfirmUsable(bool usable);

    MessageHandlers m_handlers{this};
    // The content lives in m_content, built on entering and dropped on leaving, so the frame
    // and its close button stay.
    engine::Node* m_content = nullptr;
    UIButtonObject* m_confirmButton = nullptr;
    std::vector<UIRadio*> m_radios;
    UITimeLabel* m_timeLabel = nullptr;
    engine::Scale9Sprite* m_timeBox = nullptr;
    UIPanelBox* m_questionPanel = nullptr;
    engine::Label* m_questionLabel = nullptr;
    std::array<engine::Label*, kAnswerSlots> m_answerLabels{};
    std::vector<int> m_answerIds;
    int m_chosenAnswerId = 0;
    bool m_closed = false;
};
