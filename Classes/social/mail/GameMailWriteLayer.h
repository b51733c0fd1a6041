// The write tab of the mail window: recipient, subject and content, checked in a fixed order
// before the letter goes. It is rebuilt from its presets on every entry, so an answer's
// recipient and subject appear when it is shown.
#pragma once

#include <string>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "engine/scene/Layer.h"

class GameEditBox;
class GameTextView;

class GameMailWriteLayer : public engine::Layer {
public:
    static GameMailWriteLayer* create(engine::Size size, const char* recipient, const char* subject);
    using engine::Layer::init;
    bool init(engine::Size size, const char* recipient, const char* subject);

    void onEnter() override;
    void onExit() override;
    virtual void onMsg(InputMessage* message);

    // Null or empty stores "".
    void setWirteName(const char* name);
    void setSubject(const char* subject);
    void drawPanelLayer();
    void resetContentValueCallback(engine::Ref* sender, uint32_t event);
    void sendMailCallback(engine::Ref* sender, uint32_t event);
    // The first failing check's toast, or empty when the letter may go.
    static std::string checkLetter(const std::string& recipient, const std::string& subject,
                                   const std::string& content);

    GameEditBox* recipientBox() const { return m_recipientBox; }
    GameEditBox* subjectBox() const { return m_subjectBox; }
    GameTextView* contentView() const { return m_contentView; }

    std::string m_recipient;
    std::string m_subject;

private:
    GameEditBox* m_recipientBox = nullptr;  // child
    GameEditBox* m_subjectBox = nullptr;    // child
    GameTextView* m_contentView = nullptr;  // child
    engine::Node* m_drawing = nullptr;      // child
    MessageHandlers m_handlers{this};
};
