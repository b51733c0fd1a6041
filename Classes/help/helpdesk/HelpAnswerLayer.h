// The answer to one FAQ question, and the player's vote on whether it helped ("  否" asks why).
#pragma once

#include <string>

#include "common/GameDialogBase.h"

class UIButtonObject;
class UIRadio;
class UIRadioGroup;

class HelpAnswerLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 694, kHeight = 518;
    static constexpr int kYesTag = 1, kNoTag = 0;
    static constexpr int kAnswerTag = 7;

    static HelpAnswerLayer* create(int questionId);
    // The answer dialog opened last that is still alive.
    static HelpAnswerLayer* getInstance();
    ~HelpAnswerLayer() override;
    bool init(int questionId);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void requestFAQDetialContent(int questionId);
    int responeFAQDetialContent(const char* body);
    int responeFAQAssess(const char* body);

    int answerId() const { return m_answerId; }
    const std::string& answerText() const { return m_answerText; }
    UIButtonObject* submitButton() const { return m_submit; }

protected:
    void onEnter() override;

private:
    void onVote(engine::Ref* sender, uint32_t controlEvent);
    void onSubmit(engine::Ref* sender, uint32_t controlEvent);
    UIRadio* addVote(const char* value, int tag, const char* caption, float x);

    int m_questionId = 0;
    int m_answerId = 0;
    std::string m_answerText;
    engine::Node* m_answerBox = nullptr;  // child
    engine::Node* m_voteBox = nullptr;    // child
    UIButtonObject* m_submit = nullptr;   // child of the vote box
    engine::RefPtr<UIRadioGroup> m_votes;
    bool m_built = false;
};

// Sends the vote on an answer: 670004 with id, faq_whether, faq_opinion and content; the answer
// goes to the open answer dialog.
void requestFAQEvaluate(int id, int whether, int opinion, const std::string& content);
