// The camp war's entry panel, meant to sit inside another window: what the war is, the time until
// it starts, and the ways to the hero ranking, the flag lottery and the battlefield ("参战").
#pragma once

#include <string>

#include "base/MessageHandlers.h"
#include "battle/campwar/CampWarMessages.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"

class UIButtonObject;

class ForceFightPanel : public engine::Layer {
public:
    static constexpr int kInnerPanelTag = 1001;
    enum ButtonTag { kRankingTag = 1, kLotteryTag = 2, kJoinTag = 3 };

    static ForceFightPanel* create(engine::Size size);
    using engine::Layer::init;
    bool init(engine::Size size) { return initLayer(size); }
    bool initLayer(engine::Size size);

    void requestOpenForceFight();
    void responeOpenForceFight(InputMessage* message);
    void drawPanel();
    void updateEnterState();
    void controlCallback(engine::Ref* sender, uint32_t event);
    void requestEnterForceFight();
    void responeEnterForceFight(InputMessage* message);

    UIButtonObject* joinButton() const { return m_joinBtn; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    MessageHandlers m_handlers{this};
    // The joins asked while the panel is shown: a join the player left with the panel opens no
    // battlefield when its answer comes late.
    RequestBook<int> m_joinAsks{msg::kCampWarEnter};
    std::string m_text;
    long long m_startMillis = 0;
    long long m_receivedAt = 0;
    bool m_mayJoin = false;
    UIButtonObject* m_joinBtn = nullptr;  // child while in the scene
};
