// The first-recharge pack's framed window: the pack's items and the lines that describe them,
// asked of the server when the window comes up.
#pragma once

#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "entry/spree/SpreeMessages.h"

class GameSpreeLayer : public GameDialogBase {
public:
    using DataInfo = SpreeLine;
    static constexpr float kWidth = 694;
    static constexpr float kHeight = 518;
    static constexpr const char* kTitle = "首充大礼包";
    // Items shown side by side before the rest would leave the window.
    static constexpr std::size_t kMaxItems = 4;
    static constexpr std::size_t kMaxLines = 6;

    static GameSpreeLayer* create();
    bool init() override;
    bool isFull() override { return false; }

    void requestOpenFirstRecharge();
    void responeOpenFirstRecharge(InputMessage* message);
    // Opens the recharge window.
    void buttonSpreeCallBack(engine::Ref* sender, uint32_t controlEvent);
    void drawPanelByCacheData() {}
    virtual void onMsg(InputMessage*) {}

    const SpreeOffer& offer() const { return m_offer; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void drawItems();
    void drawLines();

    SpreeOffer m_offer;
    bool m_asked = false;
    MessageHandlers m_handlers{this};
};
