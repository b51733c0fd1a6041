// The restore-HP dialog: refills the HP pack for copper, in proportion to the HP missing (as much
// as the copper held pays for), or for free once per cool-down.
#pragma once

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/TimeLeft.h"

class UIButtonObject;

class GameAddHpLayer : public GameDialogBase {
public:
    static constexpr float kWidth = 454 + 50;
    static constexpr float kHeight = 218 + 10;

    // Asks for the HP state and draws the dialog (zeros until the answer), centred; the caller
    // pushes it.
    static GameAddHpLayer* create();
    // Redraws everything from the last answer.
    bool init() override;
    bool isFull() override { return false; }

    void onMsg(InputMessage* message);
    void onTimeOut();
    void onMenyBtnCLick(engine::Ref* sender, uint32_t controlEvent);
    void onFreeBtnCLick(engine::Ref* sender, uint32_t controlEvent);

    // What the copper button restores and costs, as shown.
    int hpToRestore() const { return m_restoreHp; }
    int copperCost() const { return m_meney; }
    UIButtonObject* copperButton() const { return m_copperButton; }
    UIButtonObject* freeButton() const { return m_freeButton; }

private:
    void drawCopper();
    void drawFree();

    int m_missingHp = 0;
    int m_freeAmount = 0;
    float m_price = 0;  // copper a point
    TimeLeft m_freeCoolDown;
    int m_restoreHp = 0;
    int m_meney = 0;                           // the copper the refill costs
    UIButtonObject* m_copperButton = nullptr;  // child
    UIButtonObject* m_freeButton = nullptr;    // child
    MessageHandlers m_handlers{this};
};

// Copper for `missing` points at `price` a point, raised to the next whole copper; and, when the
// copper held is short, the whole points it pays for. Worked in single precision, as the price
// comes on the wire.
struct CopperRefill {
    int hp = 0;
    int cost = 0;
};
CopperRefill copperRefill(int missing, float price, int copperHeld);
