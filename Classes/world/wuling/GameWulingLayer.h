// The martial world, a body of the main screen: the eighteen forces on a map the player drags,
// badged as conquered or open to challenge. Tapping a force the player has the prestige for plays
// a short sword animation and then leads into that force's experience map.
#pragma once

#include <array>
#include <vector>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameBackgroundMap.h"
#include "common/GameLayer.h"
#include "ui/GameTouchMenu.h"
#include "world/wuling/WulingMessages.h"

class GameWulingLayer : public GameLayer {
public:
    static constexpr int kForceCount = 19;
    static constexpr int kNoForce = 14;
    static constexpr int kItemTagBase = 1000;
    static constexpr int kBadgeTag = 1100;
    static constexpr int kSwordTag = 1101;
    static constexpr int kGuideRect = 111;
    static constexpr const char* kSwordAnimation = "fight/effects/sk_l_wfcz.xml";

    // A force's place on the map and its badge's.
    struct ForcePlace {
        float x = 0, y = 0, bx = 0, by = 0;
    };
    static const std::array<ForcePlace, kForceCount> wulingForceTable;

    static GameWulingLayer* create() { return engine::create<GameWulingLayer>(); }
    GameWulingLayer();
    bool init() override;
    ~GameWulingLayer() override;

    // The handler of the forces' states.
    virtual void onMsg(InputMessage* message);

    void menuItemWorldWulingCallBack(engine::Ref* sender);
    void enterExpiditionWorld(engine::Node* node, int forceId);

    bool challengeStarted() const { return m_challengeStarted; }
    GameTouchMenu* forceMenu() const { return m_forceMenu; }
    GameBackgroundMap* map() const { return m_map.get(); }
    engine::MenuItem* forceItem(int forceId) const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildMap();
    void applyForces();
    void endChallenge();

    engine::RefPtr<GameBackgroundMap> m_map;
    GameTouchMenu* m_forceMenu = nullptr;  // on the map while shown
    bool m_challengeStarted = false;
    std::vector<ExpiditionDto> m_forces;
    MessageHandlers m_handlers{this};
};
