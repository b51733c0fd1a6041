// A legion in lists, a member of one, and a legion technology.
#pragma once

#include <array>
#include <string>

class InputMessage;

struct LegionDto {
    int m_legionId = 0;
    std::string m_legionName;
    int m_legionLevel = 0;
    int m_legionInt1 = 0;      // rank
    std::string m_leaderName;  // the force name (the leader is m_legionText5)
    int m_legionInt2 = 0;      // member count
    int m_memberMax = 0;
    int m_legionInt3 = 0;  // badge level
    // Badge name, banner, two unused.
    std::array<std::string, 4> m_legionTexts;
    int m_legionInt4 = 0;
    long long m_legionLong = 0;
    std::string m_legionText5;  // leader's name
    int m_legionInt5 = 0;
    std::string m_legionText6;  // sign

    int rank() const { return m_legionInt1; }
    const std::string& forceName() const { return m_leaderName; }
    const std::string& leader() const { return m_legionText5; }
    int memberCount() const { return m_legionInt2; }
    int badgeLevel() const { return m_legionInt3; }
    const std::string& sign() const { return m_legionText6; }
};

struct LegionMemberDto {
    long long m_memberId = 0;  // the player's id
    std::string m_memberName;
    int m_memberLevel = 0;
    int m_memberInt1 = 0;
    // Unused, position, location, banner.
    std::array<std::string, 4> m_memberTexts;
    // Legion contribution, total contribution, unused, contribution rank.
    std::array<int, 4> m_memberNumbers{};
    std::string m_memberText5;  // sign

    const std::string& position() const { return m_memberTexts[1]; }
    int contribution() const { return m_memberNumbers[0]; }
    int totalContribution() const { return m_memberNumbers[1]; }
    int contributionRank() const { return m_memberNumbers[3]; }
};

struct LegionTechDto {
    int m_techId = 0;
    std::string m_techName;
    int m_techLevel = 0;
    std::string m_techText;   // description ("未设置" when unset)
    int m_techInt1 = 0;       // donated so far
    int m_techInt2 = 0;       // donation needed
    bool m_techFlag = false;  // the default technology
    int m_techInt3 = 0;       // legion level required

    std::string description() const { return m_techText.empty() ? "未设置" : m_techText; }
};

void readLegionDto(LegionDto& legion, InputMessage* message);
void readLegionMemberDto(LegionMemberDto& member, InputMessage* message);
void readLegionTechDto(LegionTechDto& tech, InputMessage* message);
