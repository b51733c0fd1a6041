// A caravan on the road and a caravan merchant.
#pragma once

#include <string>

class InputMessage;

struct CaravanItemDto {
    long long m_caravanId = 0;
    long long m_ownerId = 0;
    int m_caravanInt1 = 0;    // level
    std::string m_ownerName;  // subtitle, shown "%s(%s)"
    long long m_caravanLong1 = 0;
    int m_caravanInt2 = 0;         // number of cars
    long long m_caravanLong2 = 0;  // milliseconds to arrival at receipt (the countdown)
    std::string m_caravanText;     // the counterpart's name
    int m_caravanInt3 = 0;         // profit
    bool m_notReceived = false;    // still waiting for the receiver ("未接收")

    int level() const { return m_caravanInt1; }
    const std::string& subtitle() const { return m_ownerName; }
    int carCount() const { return m_caravanInt2; }
    long long timeLeft() const { return m_caravanLong2; }
    const std::string& counterpart() const { return m_caravanText; }
    int profit() const { return m_caravanInt3; }
    // The receipt mark of a caravan the receiver has not taken yet; empty otherwise.
    std::string receiptMark() const { return m_notReceived ? "未接收" : ""; }
};

struct CaravanNpcDto {
    int m_npcId = 0;        // 0: an empty seat
    std::string m_npcName;  // "空" for an empty seat
    std::string m_npcTitle;
    std::string m_npcText;   // skill
    int m_npcInt = 0;        // skill value
    std::string m_npcImage;  // effect text
    bool m_npcFlag = false;

    const std::string& skill() const { return m_npcText; }
    const std::string& effectText() const { return m_npcImage; }
};

void readCaravanItemDto(CaravanItemDto& caravan, InputMessage* message);
void readCaravanNpcDto(CaravanNpcDto& npc, InputMessage* message);
