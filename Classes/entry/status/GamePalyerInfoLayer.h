// The status bar at the HUD's top left: the player's head (a tap opens the personal page), level,
// yuanbao, copper and energy.
#pragma once

#include <functional>

#include "engine/scene/Layer.h"

class GamePalyerInfoLayer : public engine::Layer {
public:
    enum Tag { kLevelTag = 10000, kGoldTag = 10002, kMoneyTag = 10003, kEnergyTag = 10004 };
    static constexpr float kFontSize = 19.8f;
    static constexpr const char* kFramePicture = "ui/state.png";

    using Handler = std::function<void(engine::Ref* sender)>;

    // Built from the player record as it is now; a tap on the head calls `selector`.
    static GamePalyerInfoLayer* create(engine::Ref* target, const Handler& selector);
    template <class T>
    static GamePalyerInfoLayer* create(T* target, void (T::*selector)(engine::Ref*)) {
        Handler handler;
        if (target && selector)
            handler = [target, selector](engine::Ref* sender) { (target->*selector)(sender); };
        return create(target, std::move(handler));
    }
    bool init(engine::Ref* target, const Handler& selector) { return initPalyerInfo(target, selector); }
    using engine::Layer::init;
    virtual bool initPalyerInfo(engine::Ref* target, const Handler& selector);

    void updateLevel(int level);
    void updateGold(int gold);
    // Only the coins show; the cap is taken and not shown.
    void updateMoney(int coins, int cap);
    void updateMoney(int coins);
    void updateEnergy(int energy, int maximum);
    void updateEnergy(int energy);
};
