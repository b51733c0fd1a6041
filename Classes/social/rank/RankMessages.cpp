/*
 * Fills ranking records by reading a message field by field. The order of the reads is the message
 * layout, so a line moved or dropped would shift every value after it.
 */
#include "social/rank/RankMessages.h"

#include "base/InputMessage.h"

void readMyrmidonInfoDto(MyrmidonInfoDto& e, InputMessage* m) {
    e.generalId = m->getInt64();
    e.generalName = m->getUTF8String();
    e.ownerId = m->getInt64();
    e.ownerName = m->getUTF8String();
    e.rank = m->getInt32();
    e.combatPower = m->getInt32();
    e.generalLevel = m->getInt32();
}

void readReputationDto(ReputationDto& e, InputMessage* m) {
    e.playerName = m->getUTF8String();
    e.playerLevel = m->getInt32();
    e.forceName = m->getUTF8String();
    e.legionName = m->getUTF8String();
    e.reputation = m->getInt32();
    // Must be read even if nobody uses it, because the rank follows it.
    e.unshownText = m->getUTF8String();
    e.rank = m->getInt32();
}

void readFactionDto(FactionDto& e, InputMessage* m) {
    e.legionId = m->getInt64();
    e.legionName = m->getUTF8String();
    e.legionLevel = m->getInt32();
    e.rank = m->getInt32();
    e.forceName = m->getUTF8String();
    e.memberCount = m->getInt32();
    // These two numbers stand before the banner and have to be consumed to reach it.
    e.unshownInt1 = m->getInt32();
    e.unshownInt2 = m->getInt32();
    e.banner = m->getUTF8String();
}
