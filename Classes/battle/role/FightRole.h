// One combatant of a battle replay: its animated figure over a shadow, an HP bar, for rage
// fighters an MP bar of up to three tiers, stars, a name with level and job, and the auras, word
// pop-ups and floating numbers of its state changes. The record reader fills it through the
// setters and `init`; the replay then drives it through `doState` and a few animation calls.
#pragma once

#include <string>
#include <string_view>

#include "battle/role/FightFigure.h"

class GameFight;
class FightEffectFiles;

class FightRole : public FightFigure {
public:
    static constexpr int kHpBarTag = 112;
    static constexpr int kMpBarTag = 113;
    static constexpr int kFillTag = 1;
    static constexpr int kTier2Tag = 22;
    static constexpr int kTier3Tag = 33;
    static constexpr int kMpActionTag = 113;
    static constexpr int kPoisonTag = 125;
    static constexpr int kShieldTag = 126;
    static constexpr int kRageTag = 127;
    static constexpr int kDizzyTag = 128;
    static constexpr int kBreakTags[4] = {150, 151, 152, 153};

    ENGINE_CREATE_FUNC(FightRole)

    virtual const std::string& getName() const { return m_name; }
    virtual void setName(std::string_view name) { m_name = name; }
    virtual engine::Color3B getNameColor() const { return m_nameColor; }
    virtual void setNameColor(engine::Color3B color) { m_nameColor = color; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int level) { m_level = level; }
    virtual int getHpMax() const { return m_hpMax; }
    virtual void setHpMax(int hpMax) { m_hpMax = hpMax; }
    virtual float getHp() const { return m_hp; }
    virtual void setHp(float hp) { m_hp = hp; }
    virtual int getStar() const { return m_star; }
    virtual void setStar(int star) { m_star = star; }
    virtual int getAttType() const { return m_attType; }
    virtual void setAttType(int attType) { m_attType = attType; }
    virtual int getJob() const { return m_job; }
    virtual void setJob(int job) { m_job = job; }

    int getMp() const { return m_mp; }

    // Builds the children afresh; `owner` shares its loaded effect files with the auras.
    void init(GameFight* owner);
    using engine::Node::init;

    void doState(int code, int value);
    void changeHp(int value, bool heal);
    void addMp(int value);
    void subMp(int value);
    // Death when HP is 0 or less, else back to the idle loop.
    void checkIsDie();

    void addBuffEffect(std::string_view path, std::string_view animation, int tag, bool loop);
    void removeBuffEffect(std::string_view path, int tag);
    void removeBuffEffectEx(engine::Node* aura, std::string_view path);

    // The fraction a bar fill draws: never backwards, never beyond full.
    static float barFraction(double value, double full);

private:
    engine::Sprite* makeBar(std::string_view fill);
    engine::Sprite* mpFill(int tag, bool create);
    void runMpSteps(std::vector<engine::FiniteTimeAction*> steps);
    void showWord(int code);
    void switchAura(int code, bool on);
    FightEffectFiles* effectFiles() const;

    int m_mp = 0;
    engine::WeakRef<GameFight> m_owner;
    std::string m_name;
    engine::Color3B m_nameColor;
    int m_level = 0;
    int m_hpMax = 0;
    float m_hp = 0;
    int m_star = 0;
    int m_attType = 0;
    int m_job = 0;
};
