// The guide stack: the overlays of the newbie guide, on their own root layer above the screen
// stack, pushed and popped by the same rules as screens; and the guide step, kept as decimal
// text in the player record and reported to the server when a step is done.
#pragma once

#include <string>
#include <string_view>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/ScreenStack.h"
#include "engine/core/Ref.h"

namespace msg {
constexpr int kGuideStepUpdate = 1100001;  // {string step}; the reply confirms it
constexpr int kGuideStepPush = 1100002;    // {int32 step}: show that step's overlay
}  // namespace msg

class GameNewbieGuideManager : public engine::Ref {
public:
    // Steps the server may push an overlay for.
    static constexpr int kFirstPushedStep = 30;
    static constexpr int kLastPushedStep = 48;

    // Made once by the scene over the guide root layer.
    static GameNewbieGuideManager* create(engine::Layer* rootLayer);
    static GameNewbieGuideManager* m_instance;
    bool init(engine::Layer* rootLayer);
    ~GameNewbieGuideManager() override;

    // The player's step as a number; text that does not start with one counts as 0.
    static int getCGuideStep();
    // Reports a finished step (1100001, locked). The player record takes the new step only when
    // the server confirms it.
    static void sendUpdateGuideStep(std::string_view step);

    // The display switch: off until the player record of a login arrives, so no overlay ever
    // shows on the login cover.
    static void setShow(bool show);
    static bool isShow();

    // Does nothing while the display switch is off.
    static void addLayer(GameLayer* layer);
    static void removeLayer(GameLayer* layer);
    static void removeToplayer();
    static GameLayer* getTopLayer();
    static bool hasTopLayer();

    virtual void onMsg(InputMessage* message);

    engine::Layer* m_rootLayer = nullptr;
    std::string m_lastStep;
    bool m_isShow = false;

private:
    ScreenStack m_stack;
    MessageHandlers m_handlers{this};
};
