// Another player as chat and mail show him, and a prop that is needed or given.
#pragma once

#include <array>
#include <string>

class InputMessage;

struct PlayerDto {
    long long m_playerId = 0;
    std::string m_playerName;
    int m_playerInt = 0;  // level
    // Title, legion name, location (位置) and head picture key.
    std::array<std::string, 4> m_playerTexts;

    int level() const { return m_playerInt; }
    const std::string& title() const { return m_playerTexts[0]; }
    const std::string& legionName() const { return m_playerTexts[1]; }
    const std::string& location() const { return m_playerTexts[2]; }
    const std::string& headImage() const { return m_playerTexts[3]; }
};

struct SimplePropDto {
    std::string m_propName;
    std::string m_propText;  // icon key: picture "item/%s.png"
    int m_propQuality = 0;
    int m_propNumber = 0;  // count
};

void readPlayerDto(PlayerDto& player, InputMessage* message);
void readSimplePropDto(SimplePropDto& prop, InputMessage* message);
