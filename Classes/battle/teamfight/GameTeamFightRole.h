// One fighter of a team battle: a figure with its name and level, no bars, that waits at the edge
// of the field, enters a lane, trades hits, and leaves or switches to another lane.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "battle/record/TeamFightRecord.h"
#include "battle/role/FightFigure.h"

// A running lane: which of the three it is (its operations stay with the battle), its node, its
// height, and how often it has waited for a fighter from another lane.
struct TempData {
    int m_lane = 0;
    engine::WeakRef<engine::Node> m_laneNode;
    float m_laneY = 0;
    int m_waits = 0;
};

class GameTeamFightRole : public FightFigure {
public:
    static constexpr int kNameTag = 369;

    ENGINE_CREATE_FUNC(GameTeamFightRole)

    virtual const std::string& getName() const { return m_name; }
    virtual void setName(std::string_view name) { m_name = name; }
    virtual int getLevel() const { return m_level; }
    virtual void setLevel(int level) { m_level = level; }
    virtual int getHpMax() const { return m_hpMax; }
    virtual void setHpMax(int hpMax) { m_hpMax = hpMax; }
    virtual float getHp() const { return m_hp; }
    virtual void setHp(float hp) { m_hp = hp; }
    virtual int getIndex() const { return m_index; }
    virtual void setIndex(int index) { m_index = index; }
    virtual int getWin() const { return m_wins; }
    virtual void setWin(int wins) { m_wins = wins; }
    virtual int getCamp() const { return m_camp; }
    virtual void setCamp(int camp) { m_camp = camp; }

    // Builds the shadow, the idle figure and the name label afresh.
    bool init() override;
    void changeHp(engine::Node*, int value, bool heal);
    void addHp(engine::Node* node, int value) { changeHp(node, value, true); }
    void subHp(engine::Node* node, int value) { changeHp(node, value, false); }
    // Death when HP is 0 or less, else back to the idle loop.
    void checkIsDie();
    void hideName();

    // Free: its lane has finished, so it may be called over to another.
    bool isFree() const { return m_free; }
    void setFree(bool free) { m_free = free; }
    int laneY() const { return m_laneY; }
    void setLaneY(int y) { m_laneY = y; }
    const std::shared_ptr<TempData>& laneData() const { return m_laneData; }
    void setLaneData(std::shared_ptr<TempData> data) { m_laneData = std::move(data); }

private:
    bool m_free = false;
    int m_laneY = 0;
    std::shared_ptr<TempData> m_laneData;
    std::string m_name;
    int m_level = 0;
    int m_hpMax = 0;
    float m_hp = 0;
    int m_index = 0;
    int m_wins = 0;
    int m_camp = 0;
};
