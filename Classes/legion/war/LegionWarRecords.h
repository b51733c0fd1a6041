// The legion war's records: a player in the war room and an entry of the battle log.
#pragma once

#include <string>

class InputMessage;

struct PlayerMode {
    long long m_playerId = 0;
    std::string m_name;
    std::string m_text;  // shown in brackets after the name
};

struct FightMsg {
    int m_kind = 0;      // 1 and 2: battle reports, others: system notes
    std::string m_text;  // rich text
};

void readPlayerMode(PlayerMode& player, InputMessage* message);
void readFightMsg(FightMsg& entry, InputMessage* message);
