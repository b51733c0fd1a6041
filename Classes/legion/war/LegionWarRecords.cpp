/*
 * Fills a record from a message field by field; the reads must keep this order, which is the order
 * of the data.
 */
#include "legion/war/LegionWarRecords.h"

#include "base/InputMessage.h"

void readPlayerMode(PlayerMode& player, InputMessage* message) {
    player.m_playerId = message->getInt64();
    player.m_name = message->getUTF8String();
    player.m_text = message->getUTF8String();
}

void readFightMsg(FightMsg& entry, InputMessage* message) {
    entry.m_kind = message->getInt32();
    entry.m_text = message->getUTF8String();
}
