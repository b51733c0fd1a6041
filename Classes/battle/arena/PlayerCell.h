// One opponent card of the arena: rank, name, head, combat power and the "挑 战" button. The card
// asks for energy before it challenges; the arena window hears the report.
#pragma once

#include <string>

#include "engine/scene/Layer.h"

class UIButtonObject;

class PlayerCell : public engine::Layer {
public:
    static constexpr float kWidth = 128;
    static constexpr float kHeight = 251.6f;

    static PlayerCell* create(long long playerId, long long power, std::string_view name,
                              std::string_view headImage, int rank, int energyCost);
    using engine::Layer::init;
    bool init(long long playerId, long long power, std::string_view name, std::string_view headImage,
              int rank, int energyCost);

    void setFightBtnTouchEnable(bool enable);
    void fightBtnCallBack(engine::Ref* sender, uint32_t event);

    long long playerId() const { return m_playerId; }
    int rank() const { return m_rank; }
    bool fightEnabled() const { return m_fightEnabled; }
    UIButtonObject* fightButton() const { return m_fightBtn; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buyEnergy(bool ok);

    long long m_playerId = 0;
    long long m_power = 0;
    std::string m_name;
    std::string m_headImage;
    int m_rank = 0;
    int m_energyCost = 0;
    bool m_fightEnabled = false;
    UIButtonObject* m_fightBtn = nullptr;  // child while in the scene
};
