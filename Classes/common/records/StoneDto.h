// A gem, and the gem hole of a piece of equipment that may hold one.
#pragma once

#include <string>
#include <vector>

#include "common/records/GameItem.h"

class InputMessage;

class StoneDto : public GameItem {
public:
    // The attribute name with "+2.50%" for a percent value, else with "+12" for the flat value.
    std::string getAttributeString() const;
    // The gem's tooltip, built on first use.
    const std::string& getShowInfo();

    int m_stoneId = 0;  // 0: the hole is empty
    std::string m_stoneName;
    int m_stoneInt1 = 0;  // level
    int m_stoneInt2 = 0;  // compose key: sent back with the level to ask for compose data
    bool m_stoneFlag = false;
    std::string m_stoneText;  // image key
    std::string m_stoneDescription;
    int m_flatValue = 0;
    std::string m_attributeName;
    int m_stoneInt3 = 0;
    int m_stoneInt4 = 0;       // power figure shown on the gem's badge
    float m_percentValue = 0;  // hundredths of a percent: 250 is 2.50 %

    int level() const { return m_stoneInt1; }
    int composeKey() const { return m_stoneInt2; }
    const std::string& imageKey() const { return m_stoneText; }
    int badgePower() const { return m_stoneInt4; }
};

// A gem hole. The tooltip shows a hole only when it holds exactly one stone (the empty stone, id 0,
// included).
struct EquipHoleDto {
    int m_holeInt1 = 0;  // hole id: 1, 2, ... in list order
    int m_holeInt2 = 0;  // colour: 0 not punched, 1 to 3
    std::vector<StoneDto> m_stones;
    std::string m_holeText;  // shown when no gem fits

    int holeId() const { return m_holeInt1; }
    int colour() const { return m_holeInt2; }
};

// The texts gems and inlay offers share: "name+2.50%" (percent in hundredths) or "name+12", and the
// white-titled tooltip.
std::string gemAttributeText(const std::string& attributeName, float percentValue, int flatValue);
std::string gemTooltip(const std::string& name, const std::string& attributeText,
                       const std::string& description);

void readStoneDto(StoneDto& stone, InputMessage* message);
void readEquipHoleDto(EquipHoleDto& hole, InputMessage* message);
