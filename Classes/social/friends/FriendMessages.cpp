/*
 * Fills one friend or blacklist record from a message. The reads go by position, so their order
 * and types must stay as they are, and the unshown fields must be read too or whatever follows
 * would be misread.
 */
#include "social/friends/FriendMessages.h"

#include "base/InputMessage.h"

void readFriendInfoDto(FriendInfoDto& e, InputMessage* m) {
    e.playerId = m->getInt64();
    e.playerName = m->getUTF8String();
    e.playerLevel = m->getInt32();
    e.forceName = m->getUTF8String();
    e.unshownInt1 = m->getInt32();
    e.unshownText1 = m->getUTF8String();
    e.unshownText2 = m->getUTF8String();
    e.unshownText3 = m->getUTF8String();
    e.unshownInt2 = m->getInt32();
    e.unshownText4 = m->getUTF8String();
    e.unshownText5 = m->getUTF8String();
    e.unshownFlag1 = m->getbool();
    e.unshownFlag2 = m->getbool();
    e.unshownText6 = m->getUTF8String();
    e.unshownInt3 = m->getInt32();
}
