// The main screen: the full-screen layer the player returns to for as long as they stay logged
// in. It holds the current map view (the body) and above it the HUD with the menus.
#pragma once

#include <functional>

#include "common/GameLayer.h"
#include "engine/core/Ref.h"

class GameMenuLayer;

class GameMainLayer : public GameLayer {
public:
    enum Child { kBodyTag = 1, kMenuTag = 2 };
    static constexpr int kBodyZOrder = 0;
    static constexpr int kMenuZOrder = 1;

    // The main screen, made on first use and remembered until `clean` or until it is destroyed
    // (a kick or logout pops it), so the next login always gets a fresh one.
    static GameMainLayer* getInstance();
    // The remembered main screen, or null; makes none.
    static GameMainLayer* existing();
    static void clean();

    bool init() override;
    ~GameMainLayer() override;

    // Swaps the map view under the HUD; a null layer changes nothing.
    bool replaceBodyLayer(engine::Layer* layer);
    // Keeps a map view that waits for its first answer before it takes the body, for as long as
    // `stillWaiting` says so (asked once a frame); it goes sooner when it is forgotten, when any
    // layer becomes the body, or with the main screen.
    void holdUntilShown(engine::Layer* layer, std::function<bool()> stillWaiting);
    void forgetWaiting(const engine::Layer* layer);
    // The end of a team battle: a win early in the guide moves it to the formation step.
    void callTeamFightOver(char result);

    GameMenuLayer* menuLayer() const;
    engine::Node* bodyLayer() const { return getChildByTag(kBodyTag); }

protected:
    void onEnter() override;

private:
    void dropWaiting();

    engine::RefPtr<engine::Layer> m_waitingBody;
    std::function<bool()> m_stillWaiting;
};
