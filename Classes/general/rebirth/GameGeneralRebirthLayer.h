// The "还原" dialog: a general's aptitude and base attributes rolled again for restore pills
// (bought with yuanbao when short) or rebirth pills; old and new side by side, then the new
// values replace the old or the roll is given up.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "common/GameDialogBase.h"
#include "common/records/GeneralDto.h"
#include "general/rebirth/RebirthMessages.h"

class GameGeneralRebirthLayer : public GameDialogBase {
public:
    static constexpr int kPropertyTag = 580001, kOptionsTag = 580002;

    static GameGeneralRebirthLayer* create(long long generalId);
    bool init() override { return true; }
    bool initRebirth(long long generalId);
    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t event) override;

    virtual void onMsg(InputMessage* message);
    void buttonResetModelCallback(engine::Ref* sender, uint32_t event);
    void buttonRebirthCallback(engine::Ref* sender, uint32_t event);
    void buttonBuyRebirthCallback(bool ok);
    void postRebirthData(bool buy);
    void buttonRebirthOkCallback(engine::Ref* sender, uint32_t event);
    void buttonRebirthGiveUpCallback(engine::Ref* sender, uint32_t event);
    // The decision on a pending roll: true replaces the old values, false gives the roll up.
    void onRebirthCallback(bool replace);
    void drawPropertyPanel();
    void drawOptionsPanel();

    int selectedMode() const { return m_selectedMode; }
    const GeneralDto& general() const { return m_general; }
    // A roll waits for a decision.
    bool pending() const { return m_newAptitude > 0; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void postRebirthLoadData();

    MessageHandlers m_handlers{this};
    long long m_generalId = 0;
    GeneralDto m_general;
    int m_restorePills = 0;
    int m_restorePillPrice = 0;  // yuanbao a pill
    int m_rebirthPills = 0;
    std::vector<ResetModelDto> m_modes;
    // The roll waiting for a decision; none while the aptitude is 0.
    int m_newAptitude = 0, m_newQuality = 0, m_newForce = 0, m_newInner = 0, m_newSpirit = 0;
    int m_selectedMode = 0;
    int m_buyCost = 0;
    bool m_dataLoaded = false;
};
