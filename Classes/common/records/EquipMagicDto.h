// A divine-skill item with its set, and the gems offered for a hole.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/records/GameItem.h"
#include "common/records/ItemAttributes.h"

class InputMessage;

// One member of a divine-skill set and whether the wearer owns it.
struct MagicSetDto {
    std::string m_memberName;
    bool m_owned = false;
};

// One bonus of a set and whether it is in effect.
struct MagicSetDescDto {
    std::string m_setTitle;
    std::string m_setText;
    bool m_active = false;
};

class EquipMagicDto : public GameItem {
public:
    // The tooltip, built on first use and kept until the record is read again.
    const std::string& getShowInfo();

    long long m_uid = 0;
    std::string m_name;
    std::string m_description;
    std::string m_icon;  // picture "item/%s.png"
    int m_levelLimit = 0;
    std::vector<MagicAttributeDto> m_magicAttributes;
    int m_bonus = 0;  // intensify bonus added to each attack line; shown when above 0
    int m_quality = 0;
    std::string m_obtainWay;
    int m_magicInt1 = 0;  // the divine-skill slot it belongs to, 1 to 5
    int m_price = 0;
    std::string m_magicText;  // name of the general wearing it; empty when nobody does
    int m_magicInt2 = 0;      // pieces per intensify
    std::vector<MagicSetDto> m_setMembers;
    std::vector<MagicSetDescDto> m_setDescs;
    bool m_magicFlag = false;     // fully intensified
    std::vector<int> m_magicIds;  // pieces by intensify mode

    long long instanceId() const { return m_uid; }
    int intensifyBonus() const { return m_bonus; }
    const std::string& wayToObtain() const { return m_obtainWay; }
    const std::vector<int>& piecesByMode() const { return m_magicIds; }
    int slot() const { return m_magicInt1; }
    const std::string& wearerName() const { return m_magicText; }
    int piecesPerIntensify() const { return m_magicInt2; }
    bool maxed() const { return m_magicFlag; }
};

// A gem or punching material the server offers for a hole.
struct InlayStoneDto {
    // The attribute name with "+2.50%" for a percent value, else with "+12" for the flat value.
    std::string getAttributeString() const;
    // The tooltip, built on first use and kept until the record is read again.
    const std::string& getShowInfo();

    int m_inlayId = 0;
    std::string m_inlayName;
    int m_inlayInt1 = 0;  // count needed
    int m_inlayInt2 = 0;  // count owned
    std::string m_inlayText1;
    int m_inlayInt3 = 0;                 // yuanbao price of one missing piece
    std::string m_inlayText2;            // description
    std::array<int, 4> m_inlayValues{};  // the fourth is the flat attribute value
    float m_inlayRate = 0;               // percent attribute value, in hundredths of a percent
    std::string m_inlayText3;            // attribute name
    std::string m_showInfo;

    int flatValue() const { return m_inlayValues[3]; }
};

void readEquipMagicDto(EquipMagicDto& item, InputMessage* message);
void readInlayStoneDto(InlayStoneDto& stone, InputMessage* message);
