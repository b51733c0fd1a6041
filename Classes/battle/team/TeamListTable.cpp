/*
 * Turns one parsed party entry into a lobby node with a child record per member, and works out
 * whether the player leads the party or belongs to it.
 */
#include "battle/team/TeamListTable.h"

TeamListTable* TeamListTable::create(const TeamPartyEntry& entry, int64_t playerId) {
    TeamListTable* party = create();
    party->m_teamId = entry.teamId;
    // The team id equals the leader's player id, so entry.teamId 42 and playerId 42 mark the
    // player as leader.
    party->m_isLeader = entry.teamId == playerId;
    party->m_leaderName = entry.leaderName;
    party->m_maxNum = entry.maxNum;
    party->m_currentNum = entry.currentNum;
    party->m_description = entry.description;
    party->m_leaderLevel = entry.leaderLevel;
    party->m_canJoin = entry.canJoin;
    for (const TeamMemberEntry& m : entry.members) {
        RoleTable* role = RoleTable::create();
        role->setPlayerId(m.playerId);
        role->setName(m.name);
        role->setPlayerLevel(m.level);
        role->setNpcType(m.npcType);
        party->m_members.emplace_back(role);
        // Membership comes from the member list alone; with no matching id the flag keeps its
        // default false.
        if (m.playerId == playerId) party->m_isMine = true;
    }
    return party;
}
