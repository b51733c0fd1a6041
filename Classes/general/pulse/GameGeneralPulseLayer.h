// The generals window's meridians tab (经脉): a body diagram of up to fourteen meridian points,
// the chosen point's effects and conditions, and its upgrade for cultivation points under a
// cool-down (shared with the formation) that can be cleared for yuanbao.
#pragma once

#include <vector>

#include "base/MessageHandlers.h"
#include "common/CoolDown.h"
#include "common/MissedAnswers.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"
#include "general/common/BodyDiagram.h"
#include "general/pulse/PulseMessages.h"

class GameGeneralPulseLayer : public engine::Layer {
public:
    static constexpr int kBodyTag = bodydiagram::kBodyTag, kInfoTag = 100001, kEventTag = 100002,
                         kLevelTag = 100003;
    static constexpr int kPointCount = 14;

    // `formationOpened` belongs to the window: set when the formation was opened, so the data
    // is asked for again.
    static GameGeneralPulseLayer* create(engine::Size size, bool* formationOpened);
    bool init(engine::Size size, bool* formationOpened);

    virtual void onMsg(InputMessage* message);
    void buttonPuralCallback(engine::Ref* sender, uint32_t event);
    void buttonPuralCDCallback(engine::Ref* sender, uint32_t event);
    void dialogClearCDOkCallback(bool ok);
    void radioSelectCallback(engine::Ref* sender, uint32_t event);
    void cdTimeOverCallback();

    void drawPulseByCacheData();
    void drawPulseListPanel();
    void drawPulseInfoPanel(const NomalTechDto& tech);
    void drawPulseEventPanel();

    const NomalTechDto& selectedTech() const { return m_selectedTech; }
    bool canUpgrade() const { return m_canUpgrade; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    long long cdSecondsLeft() const;

    MessageHandlers m_handlers{this};
    CoolDown m_clear{static_cast<engine::Ref*>(this), CoolDown::kQueueClear};
    // Upgrades by point id: one still on its way when the player switches tab is answered to
    // nobody, and the page asks for its points again.
    RequestBook<int> m_upgrades{msg::kPulseUpgrade};
    MissedAnswers m_missed;
    bool* m_formationOpened = nullptr;
    engine::Size m_size;
    int m_pulseLevel = 0;
    int m_cultivationLeft = 0;
    long long m_upgradeCd = 0;
    bool m_upgradeWhileCd = false;
    long long m_receiptTime = 0;
    std::vector<NomalTechDto> m_techs;
    NomalTechDto m_selectedTech;
    bool m_canUpgrade = false;
    int m_clearCdCost = 0;  // the quoted price of clearing the upgrade cool-down
    bool m_dataLoaded = false;
};
