// The guide stack: the overlays of the newbie guide, on their own root layer above the screen
// stack, pushed and popped by the same rules as screens; and the guide step reported to the
// server.
#pragma once

#include <string>
#include <string_view>

#include "base/InputMessage.h"
#include "common/ScreenStack.h"
#include "engine/core/Ref.h"

class GameNewbieGuideManager : public engine::Ref {
public:
    // Made once by the scene over the guide root layer.
    static GameNewbieGuideManager* create(engine::Layer* rootLayer);
    static GameNewbieGuideManager* m_instance;
    bool init(engine::Layer* rootLayer);
    ~GameNewbieGuideManager() override;

    static int getCGuideStep();
    static void sendUpdateGuideStep(std::string_view step);

    // Does nothing while the display switch is off.
    static void addLayer(GameLayer* layer);
    static void removeLayer(GameLayer* layer);
    static void removeToplayer();
    static GameLayer* getTopLayer();
    static bool hasTopLayer();

    virtual void onMsg(InputMessage* message);

    engine::Layer* m_rootLayer = nullptr;
    std::string m_lastStep;
    // Off until the player record arrives at login.
    bool m_isShow = false;

private:
    ScreenStack m_stack;
};
