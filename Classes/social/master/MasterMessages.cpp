/*
 * Reads one master or apprentice entry, as the element reader of the list reply. The stream is
 * read purely by position, so the order of these calls is the format, and the fields that are not
 * displayed must be read too or the later ones would take wrong values.
 */
#include "social/master/MasterMessages.h"

#include "base/InputMessage.h"

void readPlayerVassalDto(PlayerVassalDto& e, InputMessage* m) {
    e.playerId = m->getInt64();
    e.playerName = m->getUTF8String();
    e.isApprentice = m->getbool();
    e.intimacyLevel = m->getInt32();
    e.intimacy = m->getInt32();
    e.intimacyMax = m->getInt32();
    e.unshownInt1 = m->getInt32();
    e.tributeFlag1 = m->getbool();
    e.unshownInt2 = m->getInt32();
    e.tributeFlag2 = m->getbool();
    e.location = m->getUTF8String();
    e.unshownInt3 = m->getInt32();
    e.legionName = m->getUTF8String();
    e.unshownText = m->getUTF8String();
    e.playerLevel = m->getInt32();
    e.headImage = m->getUTF8String();
    e.unshownFlag = m->getbool();
    e.masterMoneyShare = m->getFloat();
    e.masterEnergyShare = m->getFloat();
    e.apprenticeCultivationBonus = m->getFloat();
    e.apprenticeAttackBonus = m->getFloat();
    e.challengeId = m->getInt64();
}
