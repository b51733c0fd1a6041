// A follow-up question on a handled work order, with an optional screenshot; on success it
// closes itself and the order's dialogue beneath it.
#pragma once

#include "common/GameDialogBase.h"
#include "help/commit/HelpTextForm.h"

class ReAskLayer : public GameDialogBase {
public:
    static ReAskLayer* create(engine::Size size, int orderId);
    bool init(engine::Size size, int orderId);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void commitBtnCallback(engine::Ref* sender, uint32_t controlEvent);
    int onMsg(const char* body);

    GameTextView* contentView() const { return m_form.content; }
    engine::Label* counter() const { return m_form.counter; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onChange(engine::Ref* sender, uint32_t controlEvent);
    void onBrowse(engine::Ref* sender, uint32_t controlEvent);
    void onLook(engine::Ref* sender, uint32_t controlEvent);

    int m_orderId = -1;
    help::TextForm m_form;
};
