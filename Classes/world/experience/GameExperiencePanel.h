// An army's details over its experience map: picture, name and level, words, type, daily limit,
// energy, rewards and drop, the attack button (a paid forced attack once the day's fights are
// used) and the challenge help.
#pragma once

#include <functional>
#include <utility>

#include "base/BindWeak.h"
#include "ui/UIButtonObject.h"
#include "world/experience/ExperienceMessages.h"
#include "world/worldmap/WorldInfoPanel.h"

class GameExperiencePanel : public WorldInfoPanel {
public:
    static constexpr int kAttackGuideRect = 2;
    using Selector = UIButtonObject::Selector;
    static GameExperiencePanel* create(const StructExperiencNPCDetails& details, Selector attack) {
        return engine::create<GameExperiencePanel>(details, std::move(attack));
    }
    template <class T>
    static GameExperiencePanel* create(const StructExperiencNPCDetails& details, T* target,
                                       void (T::*selector)(engine::Ref*, uint32_t)) {
        return create(details, bindWeak(target, selector));
    }
    using WorldInfoPanel::init;
    virtual bool init(const StructExperiencNPCDetails& details, Selector attack);
    ~GameExperiencePanel() override;

    void controlFigtHelp(engine::Ref* sender, uint32_t controlEvent);
    // What "挑战帮助" does with the army's id (by default: asks the server for its help).
    using HelpAsker = std::function<void(int army)>;
    void setHelpAsker(HelpAsker asker) { m_askHelp = std::move(asker); }
    UIButtonObject* attackButton() const { return m_attack; }

protected:
    void onEnter() override;

private:
    void addRow(float boxX, float y, std::string_view caption, std::string_view value, engine::Color3B color);
    void share();

    StructExperiencNPCDetails m_details;
    UIButtonObject* m_attack = nullptr;  // in the frame
    HelpAsker m_askHelp;
};

// The sentence a player shares after beating a force's chief.
std::string chiefShareText(std::string_view chief);
