/*
 * Reads gems and equipment holes from a server message and builds the texts that describe a gem. A
 * hole's stones go through the same reader as a single gem, and the tooltip is put together from
 * the fields that reader filled.
 */
#include "common/records/StoneDto.h"

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/InputMessage.h"

std::string gemAttributeText(const std::string& attributeName, float percentValue, int flatValue) {
    // A percent above zero wins even when a flat value is set too: 250 gives "+2.50%", while 0
    // with a flat value of 12 gives "+12".
    if (percentValue > 0) return attributeName + fmt::sprintf("+%.2f%%", percentValue / 100);
    return attributeName + fmt::sprintf("+%d", flatValue);
}

std::string gemTooltip(const std::string& name, const std::string& attributeText,
                       const std::string& description) {
    return fmt::sprintf(
        "<font color='#%s'>&lt;%s&gt;\n</font><font color='#00FF00'>\n%s\n</font><font "
        "color='#ADADAD'>“%s”",
        "FFFFFF", name, attributeText, description);
}

std::string StoneDto::getAttributeString() const {
    return gemAttributeText(m_attributeName, m_percentValue, m_flatValue);
}

const std::string& StoneDto::getShowInfo() {
    // Changing a field later does not alter a text already built; readStoneDto starts from a fresh
    // record, which empties it.
    if (m_showInfo.empty()) m_showInfo = gemTooltip(m_stoneName, getAttributeString(), m_stoneDescription);
    return m_showInfo;
}

void readStoneDto(StoneDto& stone, InputMessage* message) {
    stone = StoneDto{};
    // Each read takes the next field of the message, so the order of these lines is the wire
    // format.
    stone.m_stoneId = message->getInt32();
    stone.m_stoneName = message->getUTF8String();
    stone.m_stoneInt1 = message->getInt32();
    stone.m_stoneInt2 = message->getInt32();
    stone.m_stoneFlag = message->getbool();
    stone.m_stoneText = message->getUTF8String();
    stone.m_stoneDescription = message->getUTF8String();
    stone.m_flatValue = message->getInt32();
    stone.m_attributeName = message->getUTF8String();
    stone.m_stoneInt3 = message->getInt32();
    stone.m_stoneInt4 = message->getInt32();
    stone.m_percentValue = message->getFloat();
}

void readEquipHoleDto(EquipHoleDto& hole, InputMessage* message) {
    hole = EquipHoleDto{};
    hole.m_holeInt1 = message->getInt32();
    hole.m_holeInt2 = message->getInt32();
    readCountedList(hole.m_stones, message, readStoneDto);
    hole.m_holeText = message->getUTF8String();
}
