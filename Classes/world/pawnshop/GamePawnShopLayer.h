// The pawn shop: copper coins from the money tree, shaken a few times a day under a cool-down
// that yuanbao can clear, or bought outright with yuanbao. The server decides every amount; the
// dialog shows its last word and asks again after every change.
#pragma once

#include "base/MessageHandlers.h"
#include "common/CoolDown.h"
#include "common/GameDialogBase.h"
#include "world/pawnshop/PawnShopMessages.h"

class GameLabelTTF;
class UIButtonObject;
class UIPanelBox;
class UITimeController;
namespace engine {
class Label;
}  // namespace engine

class GamePawnShopLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;
    // Tags in the upper box: the shake button, its caption and the frame of the count.
    static constexpr int kShakeTag = 1;
    static constexpr int kCountCaptionTag = 2;
    static constexpr int kCountFrameTag = 3;
    // Guide anchors: the shake button, and the close corner.
    static constexpr int kShakeAnchor = 104;
    static constexpr int kCloseAnchor = 105;
    static constexpr float kToastSize = 31.8f;

    static GamePawnShopLayer* create();
    bool init() override;
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void shakeCoinTreeBtn(engine::Ref* sender, uint32_t controlEvent);
    void exchangeGoldToCoinBtn(engine::Ref* sender, uint32_t controlEvent);
    void clearCDTimeWithGold(engine::Ref* sender, uint32_t controlEvent);
    void timeIsOverCallFun();

    const PawnShopState& state() const { return m_state; }
    UIButtonObject* shakeButton() const { return m_shakeButton; }
    UIButtonObject* exchangeButton() const { return m_exchangeButton; }
    UITimeController* cooldownTimer() const { return m_cooldownTimer; }
    UIPanelBox* upperBox() const { return m_upperBox; }
    GameLabelTTF* shakeCountLabel() const { return m_shakeCountLabel; }
    // The toast of a shake or an exchange.
    static std::string gainText(const PawnShopGain& gain);

protected:
    void onEnter() override;

private:
    void buildUpperBox();
    void buildLowerBox();
    // The shake row stands higher while the timer shows beneath it.
    void setNewPostion();
    void setShakeEnabled(bool enabled);
    // Hides the timer and stops its count without telling anyone.
    void hideTimer();
    void tellGuide();

    void requestOpenShakeCoin();
    void requestShakeCoin();
    void requestExchangeCoin();
    void responeOpenShakeCoin(InputMessage* message);
    void responeShakeCoin(InputMessage* message);
    void responeExchangeCoin(InputMessage* message);
    void showGain(const PawnShopGain& gain);

    MessageHandlers m_handlers{this};
    // The money tree's cool-down, cleared through the shared service.
    CoolDown m_clear{this, CoolDown::kQueueClear};
    PawnShopState m_state;
    UIPanelBox* m_upperBox = nullptr;           // child
    UIPanelBox* m_lowerBox = nullptr;           // child
    GameLabelTTF* m_shakeCountLabel = nullptr;  // in the upper box
    engine::Label* m_exchangeLabel = nullptr;   // in the lower box
    engine::Label* m_exchangeCostLabel = nullptr;
    UITimeController* m_cooldownTimer = nullptr;  // in the upper box
    UIButtonObject* m_shakeButton = nullptr;      // in the upper box
    UIButtonObject* m_exchangeButton = nullptr;   // in the lower box
    int m_exchangeCost = 0;
};
