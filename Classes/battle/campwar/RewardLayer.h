// The camp war's flag lottery ("势力战奖励"): a war flag won in the war, or gold, buys a draw.
#pragma once

#include "base/MessageHandlers.h"
#include "battle/campwar/CampWarPopup.h"

class UIButtonObject;

class RewardLayer : public CampWarPopup {
public:
    static RewardLayer* create();
    bool init() override;

    void requestOpenRewardLayer();
    void responeOpenRewardLayer(InputMessage* message);
    void uiButtonEvent(engine::Ref* sender, uint32_t event);
    void getRewardBtnWithGoldCallBack(engine::Ref* sender, uint32_t event);
    void closeTipHandle(bool ok);
    void requestGetReward(int kind);
    void responeGetReward(InputMessage* message);

    UIButtonObject* flagButton() const { return m_flagBtn; }
    UIButtonObject* goldButton() const { return m_goldBtn; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    MessageHandlers m_handlers{this};
    int m_price = 0;
    UIButtonObject* m_flagBtn = nullptr;
    UIButtonObject* m_goldBtn = nullptr;
};
