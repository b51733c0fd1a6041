// A caravan on the road and a caravan merchant.
//
// The field names are older than the caravan screens and several say something else than the
// field holds: `m_ownerName` is the subtitle, `m_caravanLong2` the time to arrival, `m_caravanText`
// the other party, `m_caravanInt3` the profit, and `m_npcImage` the merchant's effect text, no
// picture. The accessors name what each field is; read through them.
#pragma once

#include <string>

class InputMessage;

struct CaravanItemDto {
    long long m_caravanId = 0;
    long long m_ownerId = 0;       // not shown
    int m_caravanInt1 = 0;         // level
    std::string m_ownerName;       // subtitle, shown "%s(%s)" after the other party
    long long m_caravanLong1 = 0;  // not shown
    int m_caravanInt2 = 0;         // number of cars
    long long m_caravanLong2 = 0;  // milliseconds to arrival as of the reply
    std::string m_caravanText;     // the other party: destination, sender or owner
    int m_caravanInt3 = 0;         // profit
    bool m_notReceived = false;    // still waiting for the receiver ("未接收")

    long long caravanId() const { return m_caravanId; }
    int level() const { return m_caravanInt1; }
    const std::string& subtitle() const { return m_ownerName; }
    int carCount() const { return m_caravanInt2; }
    long long remainingMs() const { return m_caravanLong2; }
    const std::string& counterpartName() const { return m_caravanText; }
    int profit() const { return m_caravanInt3; }
    bool pending() const { return m_notReceived; }
};

struct CaravanNpcDto {
    int m_npcId = 0;        // 0: no merchant
    std::string m_npcName;  // the merchant's name
    std::string m_npcTitle;
    std::string m_npcText;   // skill
    int m_npcInt = 0;        // skill value
    std::string m_npcImage;  // effect text
    bool m_npcFlag = false;  // not shown

    int npcId() const { return m_npcId; }
    const std::string& merchantName() const { return m_npcName; }
    const std::string& merchantTitle() const { return m_npcTitle; }
    const std::string& merchantSkill() const { return m_npcText; }
    int skillValue() const { return m_npcInt; }
    const std::string& merchantEffect() const { return m_npcImage; }
};

void readCaravanItemDto(CaravanItemDto& caravan, InputMessage* message);
void readCaravanNpcDto(CaravanNpcDto& npc, InputMessage* message);
