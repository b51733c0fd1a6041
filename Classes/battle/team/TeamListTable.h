// One party of the team lobby and its members, as the lobby keeps them between two lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "battle/team/TeamMessages.h"
#include "engine/scene/Node.h"

// One member of a party.
class RoleTable : public engine::Node {
public:
    ENGINE_CREATE_FUNC(RoleTable)
    int64_t getPlayerId() const { return m_playerId; }
    void setPlayerId(int64_t id) { m_playerId = id; }
    int getPlayerLevel() const { return m_level; }
    void setPlayerLevel(int level) { m_level = level; }
    const std::string& getName() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    // Colours the name.
    int getNpcType() const { return m_npcType; }
    void setNpcType(int type) { m_npcType = type; }

private:
    int64_t m_playerId = 0;
    std::string m_name;
    int m_npcType = 0;
    int m_level = 0;
};

class TeamListTable : public engine::Node {
public:
    ENGINE_CREATE_FUNC(TeamListTable)
    // A party of a list entry; `playerId` is the player's own id.
    static TeamListTable* create(const TeamPartyEntry& entry, int64_t playerId);

    const std::vector<engine::RefPtr<RoleTable>>& members() const { return m_members; }
    int64_t getTeamId() const { return m_teamId; }
    void setTeamId(int64_t id) { m_teamId = id; }
    bool getIsTeamLeader() const { return m_isLeader; }
    void setIsTeamLeader(bool leader) { m_isLeader = leader; }
    bool getIsMyTeam() const { return m_isMine; }
    void setIsMyTeam(bool mine) { m_isMine = mine; }
    const std::string& leaderName() const { return m_leaderName; }
    int getMaxNum() const { return m_maxNum; }
    void setMaxNum(int n) { m_maxNum = n; }
    int getCurrentNum() const { return m_currentNum; }
    void setCurrentNum(int n) { m_currentNum = n; }
    const std::string& description() const { return m_description; }
    int getLeaderLevel() const { return m_leaderLevel; }
    void setLeaderLevel(int level) { m_leaderLevel = level; }
    // Delivered with the party; the lobby does not use it.
    bool getCanJoin() const { return m_canJoin; }
    void setCanJoin(bool canJoin) { m_canJoin = canJoin; }

private:
    std::vector<engine::RefPtr<RoleTable>> m_members;
    int64_t m_teamId = 0;
    bool m_isLeader = false;
    bool m_isMine = false;
    std::string m_leaderName;
    int m_maxNum = 0;
    int m_currentNum = 0;
    std::string m_description;
    int m_leaderLevel = 0;
    bool m_canJoin = false;
};
