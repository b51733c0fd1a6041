// Readers of the player, prop, caravan and legion records.
#include "base/InputMessage.h"
#include "common/records/CaravanRecords.h"
#include "common/records/LegionRecords.h"
#include "common/records/PlayerDto.h"

void readPlayerDto(PlayerDto& player, InputMessage* message) {
    // Clears what an earlier read left behind, so a record can be reused; the readers below begin
    // the same way.
    player = PlayerDto{};
    player.m_playerId = message->getInt64();
    player.m_playerName = message->getUTF8String();
    player.m_playerInt = message->getInt32();
    // The array size sets how many strings are taken, here four, and their order is what title(),
    // legionName(), location() and headImage() index. Adding a slot would make the reader consume
    // a string too many.
    for (std::string& text : player.m_playerTexts) text = message->getUTF8String();
}

void readSimplePropDto(SimplePropDto& prop, InputMessage* message) {
    prop = SimplePropDto{};
    prop.m_propName = message->getUTF8String();
    prop.m_propText = message->getUTF8String();
    prop.m_propQuality = message->getInt32();
    prop.m_propNumber = message->getInt32();
}

// The ids and the two long fields are 64-bit and alternate with 32-bit ones, so each getter has to
// match its place as well as its order.
void readCaravanItemDto(CaravanItemDto& caravan, InputMessage* message) {
    caravan = CaravanItemDto{};
    caravan.m_caravanId = message->getInt64();
    caravan.m_ownerId = message->getInt64();
    caravan.m_caravanInt1 = message->getInt32();
    caravan.m_ownerName = message->getUTF8String();
    caravan.m_caravanLong1 = message->getInt64();
    caravan.m_caravanInt2 = message->getInt32();
    caravan.m_caravanLong2 = message->getInt64();
    caravan.m_caravanText = message->getUTF8String();
    caravan.m_caravanInt3 = message->getInt32();
    caravan.m_notReceived = message->getbool();
}

void readCaravanNpcDto(CaravanNpcDto& npc, InputMessage* message) {
    npc = CaravanNpcDto{};
    npc.m_npcId = message->getInt32();
    npc.m_npcName = message->getUTF8String();
    npc.m_npcTitle = message->getUTF8String();
    // Three strings in a row have the same shape on the wire; swapping them would still read
    // without disturbing the later fields, but would put the texts in the wrong members.
    npc.m_npcText = message->getUTF8String();
    npc.m_npcInt = message->getInt32();
    npc.m_npcImage = message->getUTF8String();
    npc.m_npcFlag = message->getbool();
}

void readLegionDto(LegionDto& legion, InputMessage* message) {
    legion = LegionDto{};
    legion.m_legionId = message->getInt32();
    legion.m_legionName = message->getUTF8String();
    legion.m_legionLevel = message->getInt32();
    legion.m_legionInt1 = message->getInt32();
    legion.m_leaderName = message->getUTF8String();
    legion.m_legionInt2 = message->getInt32();
    legion.m_memberMax = message->getInt32();
    legion.m_legionInt3 = message->getInt32();
    // Four strings, then an int and a 64-bit value, come before the leader's name; that is why
    // m_legionText5 and m_legionText6 are separate members and not further slots of the array.
    for (std::string& text : legion.m_legionTexts) text = message->getUTF8String();
    legion.m_legionInt4 = message->getInt32();
    legion.m_legionLong = message->getInt64();
    legion.m_legionText5 = message->getUTF8String();
    legion.m_legionInt5 = message->getInt32();
    legion.m_legionText6 = message->getUTF8String();
}

void readLegionMemberDto(LegionMemberDto& member, InputMessage* message) {
    member = LegionMemberDto{};
    member.m_memberId = message->getInt64();
    member.m_memberName = message->getUTF8String();
    member.m_memberLevel = message->getInt32();
    member.m_memberInt1 = message->getInt32();
    // All four texts come before the four numbers, so the two loops cannot be merged into one that
    // reads pairs. position() uses slot 1 of the texts, contributionRank() slot 3 of the numbers.
    for (std::string& text : member.m_memberTexts) text = message->getUTF8String();
    for (int& value : member.m_memberNumbers) value = message->getInt32();
    member.m_memberText5 = message->getUTF8String();
}

void readLegionTechDto(LegionTechDto& tech, InputMessage* message) {
    tech = LegionTechDto{};
    tech.m_techId = message->getInt32();
    tech.m_techName = message->getUTF8String();
    tech.m_techLevel = message->getInt32();
    // Stored as received, even when empty; description() puts the placeholder in when the text is
    // asked for.
    tech.m_techText = message->getUTF8String();
    tech.m_techInt1 = message->getInt32();
    tech.m_techInt2 = message->getInt32();
    tech.m_techFlag = message->getbool();
    tech.m_techInt3 = message->getInt32();
}
