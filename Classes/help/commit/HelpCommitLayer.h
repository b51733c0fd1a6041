// The "提交问题" tab: a question type, a title, a text and an optional screenshot, sent as a new
// work order with the player's account, server and recharge figures.
#pragma once

#include "engine/scene/Layer.h"
#include "help/commit/HelpTextForm.h"

class GameEditBox;
class UISelectBox;

class HelpCommitLayer : public engine::Layer {
public:
    static constexpr int kMaxTitle = 15;
    static constexpr int kBrowseTag = 222;
    static constexpr int kTypeBoxZ = 100;

    static HelpCommitLayer* create(engine::Size size);
    bool init(engine::Size size);

    void sendMailCallback(engine::Ref* sender, uint32_t controlEvent);
    void resetContentValueCallback(engine::Ref* sender, uint32_t controlEvent);
    void submitScreenshotCallback(engine::Ref* sender, uint32_t controlEvent);
    void lookupImage(engine::Ref* sender, uint32_t controlEvent);
    void editBoxContentValueChangeEvent(engine::Ref* sender, uint32_t controlEvent);
    void setLimitLabelString(int n);
    int onMsgWithStr(const char* body);

    UISelectBox* typeBox() const { return m_typeBox; }
    GameEditBox* titleField() const { return m_title; }
    GameTextView* contentView() const { return m_form.content; }
    engine::Label* counter() const { return m_form.counter; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void build();
    void buildTypeBox(float top);
    void buildButtons();

    help::TextForm m_form;
    GameEditBox* m_title = nullptr;    // child
    UISelectBox* m_typeBox = nullptr;  // child
};
