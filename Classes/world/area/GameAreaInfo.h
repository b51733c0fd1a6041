// The panel of one city of an area: the owner's name, level and words, legion and title, then
// either the master and apprentices of an ally or the hostility and protection of a rival, and
// the actions the server allows. Every button tells the area screen, which knows them by caption.
#pragma once

#include "base/BindWeak.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"
#include "world/area/AreaMessages.h"
#include "world/worldmap/WorldInfoPanel.h"

class GameAreaInfo : public WorldInfoPanel {
public:
    static constexpr const char* kEmblem = "area/dt_qy_fl.png";
    static constexpr int kAttackTag = 109;

    using Selector = UIButtonObject::Selector;
    static GameAreaInfo* create(const CityInfoDto& info, Selector selector) {
        return engine::create<GameAreaInfo>(info, std::move(selector));
    }
    template <class T>
    static GameAreaInfo* create(const CityInfoDto& info, T* target,
                                void (T::*selector)(engine::Ref*, uint32_t)) {
        return create(info, bindWeak(target, selector));
    }
    using WorldInfoPanel::init;
    virtual bool init(const CityInfoDto& info, Selector selector);
    ~GameAreaInfo() override;

    const CityInfoDto& info() const { return m_info; }
    UIButtonObject* attackButton() const { return m_attack; }

private:
    void addHeading();
    void addValue(float boxX, float y, std::string_view caption, std::string_view value,
                  float wrapHeight = 0);
    void addAllyBox(float lift);
    void addHostileBox();
    UIButtonObject* addAction(float widthShare, std::string_view caption, bool enabled);
    void unscheduleProtectCd();

    CityInfoDto m_info;
    Selector m_selector;
    UIButtonObject* m_attack = nullptr;  // in the frame, hostile layout only
};
