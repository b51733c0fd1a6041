// An area's figures over the world map, with the buttons "进入", "迁移" and "捐赠". The buttons
// call back into the map; a cool-down still running shows as a countdown under its button and
// keeps the button off until the panel is opened again.
#pragma once

#include "ui/UITimeLabel.h"
#include "world/worldmap/AreaDto.h"
#include "world/worldmap/WorldInfoPanel.h"

class GameWorldAreaInfoPanel : public WorldInfoPanel {
public:
    static constexpr engine::Color3B kCountdownColor{255, 0, 0};
    static constexpr float kCountdownSize = 17.8f;
    static constexpr int kMigrateGuideRect = 92;

    using Selector = UIButtonObject::Selector;
    static GameWorldAreaInfoPanel* create(const AreaDto& area, long long migrateSeconds,
                                          long long donateSeconds, Selector enter, Selector migrate,
                                          Selector donate) {
        return engine::create<GameWorldAreaInfoPanel>(area, migrateSeconds, donateSeconds, std::move(enter),
                                                      std::move(migrate), std::move(donate));
    }
    // The selectors run on `target` only while it lives.
    template <class T>
    static GameWorldAreaInfoPanel* create(const AreaDto& area, long long migrateSeconds,
                                          long long donateSeconds, T* target,
                                          void (T::*enter)(engine::Ref*, uint32_t),
                                          void (T::*migrate)(engine::Ref*, uint32_t),
                                          void (T::*donate)(engine::Ref*, uint32_t)) {
        return create(area, migrateSeconds, donateSeconds, bindWeak(target, enter), bindWeak(target, migrate),
                      bindWeak(target, donate));
    }

    using WorldInfoPanel::init;
    bool init(const AreaDto& area, long long migrateSeconds, long long donateSeconds, Selector enter,
              Selector migrate, Selector donate);

    UIButtonObject* enterButton() const { return m_enterButton; }
    UIButtonObject* migrateButton() const { return m_migrateButton; }
    UIButtonObject* donateButton() const { return m_donateButton; }

    long long m_migrateCooldown = 0;  // whole seconds
    long long m_donateCooldown = 0;
    bool m_migrateOpen = false;
    bool m_donateOpen = false;

protected:
    void onEnter() override;

private:
    void addFigures(const AreaDto& area);
    UITimeLabel* addCountdown(UIButtonObject* under, long long seconds);

    UIButtonObject* m_enterButton = nullptr;    // in the frame
    UIButtonObject* m_migrateButton = nullptr;  // in the frame; the guide points at it
    UIButtonObject* m_donateButton = nullptr;   // in the frame
};
