// The donation to one legion skill: copper in hundreds, no more than today's limit allows and the
// purse holds.
#pragma once

#include <string>

#include "common/GameDialogBase.h"

class UINumBox;
class UIButtonObject;

class LegionTechDonatePanel : public GameDialogBase {
public:
    static constexpr float kWidth = 454;
    static constexpr float kHeight = 278;
    static constexpr int kNumBoxTag = 910001;
    static constexpr int kStep = 100;

    static LegionTechDonatePanel* create(int techId, const char* techName, int dailyLimit, int donatedToday);
    using GameDialogBase::init;
    bool init(int techId, const char* techName, int dailyLimit, int donatedToday) {
        return initDialog(techId, techName, dailyLimit, donatedToday);
    }
    virtual bool initDialog(int techId, const char* techName, int dailyLimit, int donatedToday);

    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;

    void controlStep(engine::Ref* sender, uint32_t event);
    void controlCycle(engine::Ref* sender, uint32_t event);
    void controlConfirm(engine::Ref* sender, uint32_t event);

    // The largest donation: what today's limit leaves and the purse holds, in whole hundreds.
    static int maxAmount(int dailyLimit, int donatedToday, int coin);

    UINumBox* numBox() const { return m_numBox; }

    int m_techId = 0;
    int m_dailyLimit = 0;
    int m_donatedToday = 0;
    int m_maxAmount = 0;
    int m_amount = 0;

private:
    void showAmount();

    UINumBox* m_numBox = nullptr;             // child
    UIButtonObject* m_cycleButton = nullptr;  // child
    int m_cycle = 0;                          // 0 max next, 1 min next, 2 middle next
};
