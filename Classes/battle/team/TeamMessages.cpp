/*
 * Parses the lobby's two replies by pulling values from the message in wire order. A party reads
 * its own fields first and then hands the same stream to the counted list reader for its members.
 */
#include "battle/team/TeamMessages.h"

#include "base/CountedList.h"

// Reads follow the order of the wire, not of meaning: firstStreak and secondStreak stand six reads
// apart, and swapping two lines would shift values between fields without an error.
TeamNpcInfo readTeamNpcInfo(InputMessage& in) {
    TeamNpcInfo i;
    i.npcId = in.getInt32();
    i.target = in.getUTF8String();
    i.enemyLevel = in.getInt32();
    i.sizeLow = in.getInt32();
    i.sizeHigh = in.getInt32();
    i.firstStreak = in.getInt32();
    i.cultivation = in.getInt32();
    i.enemyCount = in.getInt32();
    i.filter = in.getInt32();
    i.drops = in.getUTF8String();
    i.copper = in.getInt32();
    i.energy = in.getInt32();
    i.secondStreak = in.getInt32();
    return i;
}

namespace {

void readMember(TeamMemberEntry& m, InputMessage* in) {
    m.playerId = in->getInt64();
    m.name = in->getUTF8String();
    m.level = in->getInt32();
    m.npcType = in->getInt32();
}

void readParty(TeamPartyEntry& p, InputMessage* in) {
    p.teamId = in->getInt64();
    p.leaderName = in->getUTF8String();
    p.maxNum = in->getInt32();
    p.currentNum = in->getInt32();
    p.description = in->getUTF8String();
    p.leaderLevel = in->getInt32();
    p.canJoin = in->getbool();
    // The members close the party's record, so they must be consumed before the next party of the
    // list is read.
    readCountedList(p.members, in, readMember);
}

}  // namespace

std::vector<TeamPartyEntry> readTeamList(InputMessage& in) {
    return readCountedList<TeamPartyEntry>(&in, readParty);
}
