/*
 * Reads divine-skill items and offered gems from a message and turns them into rich-text tooltips.
 * Each reader first resets its record, which also empties the cached tooltip; getShowInfo() then
 * builds the text once and returns the kept copy until the next read. The reads follow the order
 * of the fields on the wire, so moving one gives wrong values to the fields after it.
 */
#include "common/records/EquipMagicDto.h"

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/InputMessage.h"
#include "base/util/QualityColor.h"
#include "common/records/StoneDto.h"

namespace {

// Divine-skill lines name the three attacks in full; other kinds word them as ordinary items do.
std::string magicLine(const MagicAttributeDto& attribute, bool& isAttack) {
    int whole = floatToInt(attribute.m_value);
    double percent = attribute.m_value * 100.0;
    // Tells the caller whether the intensify bonus belongs after this line; only kinds 10 to 12
    // take it.
    isAttack = attribute.m_type >= 10 && attribute.m_type <= 12;
    // Kinds 1, 2, 3 and 5 hold a fraction, so 0.025 prints as +2.50%; the others print the whole
    // number. The coloured lines close the font tag open before them and open their own, so one
    // tag is open after each line. The attack lines add no tag and keep the open colour.
    switch (attribute.m_type) {
        case 0:
            return fmt::sprintf("\n</font><font color='#00FF00'>血量 +%d", whole);
        case 1:
            return fmt::sprintf("\n</font><font color='#00FF00'>反击 +%0.2f%%", percent);
        case 2:
            return fmt::sprintf("\n</font><font color='#00FF00'>闪避 +%0.2f%%", percent);
        case 3:
            return fmt::sprintf("\n</font><font color='#00FF00'>抵挡 +%0.2f%%", percent);
        case 5:
            return fmt::sprintf("\n</font><font color='#00FF00'>暴击 +%0.2f%%", percent);
        case 10:
            return fmt::sprintf("\n普通攻击 +%d", whole);
        case 11:
            return fmt::sprintf("\n技能攻击 +%d", whole);
        case 12:
            return fmt::sprintf("\n法术攻击 +%d", whole);
        default:
            // An unknown kind adds no line to the tooltip.
            return {};
    }
}

}  // namespace

const std::string& EquipMagicDto::getShowInfo() {
    // A field changed by hand after the first build does not show until m_showInfo is emptied.
    if (!m_showInfo.empty()) return m_showInfo;
    // The item's own quality colour marks owned members and active bonuses; the colour of quality
    // 0 marks the rest.
    int own = getQualityColorToInt(m_quality), dim = getQualityColorToInt(0);
    // The escaped brackets show as plain characters around the name instead of being taken for a
    // tag.
    std::string text = fmt::sprintf("<font color='#%X'>&lt;%s&gt;\n</font>", own, m_name);
    text += "<font color='#00FF00'>";
    for (const MagicAttributeDto& attribute : m_magicAttributes) {
        bool isAttack = false;
        text += magicLine(attribute, isAttack);
        // With a bonus of 5, a normal attack of 120 reads "普通攻击 +120 +5", the second figure in the
        // colour of quality 4.
        if (isAttack && m_bonus > 0)
            text += fmt::sprintf("</font><font color='#%X'> +%d", getQualityColorToInt(4), m_bonus);
    }
    text += "</font>\n";
    for (const MagicSetDto& member : m_setMembers) {
        text +=
            fmt::sprintf("<font color='#%X'>\n%s</font>", member.m_owned ? own : dim, member.m_memberName);
    }
    if (!m_setMembers.empty()) text += "\n";
    for (const MagicSetDescDto& desc : m_setDescs) {
        text += fmt::sprintf("\n<font color='#%X'>%s\n%s</font>", desc.m_active ? own : dim, desc.m_setTitle,
                             desc.m_setText);
    }
    if (!m_setDescs.empty()) text += "\n";
    // A limit of 1 or less gets no line.
    if (m_levelLimit > 1) {
        text += fmt::sprintf("\n<font color='#FFFFFF'>等级限制：家将%d级</font><font color='#00FF00'>",
                             m_levelLimit);
    }
    text += "\n<font color='#ADADAD'>“" + m_description + "”</font>";
    if (m_price > 0) text += fmt::sprintf("\n<font color='#FAB24D'>价格 </font>%d", m_price);
    text += "\n<font color='#FFFF00'>获得途径:" + m_obtainWay + "</font>";
    m_showInfo = std::move(text);
    return m_showInfo;
}

void readEquipMagicDto(EquipMagicDto& item, InputMessage* message) {
    // Lists, texts and the cached tooltip of a reused record all go here, before the first read.
    item = EquipMagicDto{};
    item.m_uid = message->getInt64();
    item.m_name = message->getUTF8String();
    item.m_description = message->getUTF8String();
    item.m_icon = message->getUTF8String();
    item.m_levelLimit = message->getInt32();
    // This list sits in the middle of the record, so its element reader must take exactly its own
    // fields or the bonus and everything after it shift.
    readCountedList(item.m_magicAttributes, message, readMagicAttributeDto);
    item.m_bonus = message->getInt32();
    item.m_quality = message->getInt32();
    item.m_obtainWay = message->getUTF8String();
    item.m_magicInt1 = message->getInt32();
    item.m_price = message->getInt32();
    item.m_magicText = message->getUTF8String();
    item.m_magicInt2 = message->getInt32();
    readCountedList(item.m_setMembers, message, [](MagicSetDto& member, InputMessage* in) {
        member.m_memberName = in->getUTF8String();
        member.m_owned = in->getbool();
    });
    readCountedList(item.m_setDescs, message, [](MagicSetDescDto& desc, InputMessage* in) {
        desc.m_setTitle = in->getUTF8String();
        desc.m_setText = in->getUTF8String();
        desc.m_active = in->getbool();
    });
    item.m_magicFlag = message->getbool();
    readCountedList(item.m_magicIds, message, readInt32Value);
}

std::string InlayStoneDto::getAttributeString() const {
    return gemAttributeText(m_inlayText3, m_inlayRate, flatValue());
}

const std::string& InlayStoneDto::getShowInfo() {
    if (m_showInfo.empty()) m_showInfo = gemTooltip(m_inlayName, getAttributeString(), m_inlayText2);
    return m_showInfo;
}

void readInlayStoneDto(InlayStoneDto& stone, InputMessage* message) {
    // Without this reset a reused record would keep showing the previous gem's tooltip.
    stone = InlayStoneDto{};
    stone.m_inlayId = message->getInt32();
    stone.m_inlayName = message->getUTF8String();
    stone.m_inlayInt1 = message->getInt32();
    stone.m_inlayInt2 = message->getInt32();
    stone.m_inlayText1 = message->getUTF8String();
    stone.m_inlayInt3 = message->getInt32();
    stone.m_inlayText2 = message->getUTF8String();
    // Takes four numbers in order; the last is the one flatValue() passes to getAttributeString().
    for (int& value : stone.m_inlayValues) value = message->getInt32();
    stone.m_inlayRate = message->getFloat();
    stone.m_inlayText3 = message->getUTF8String();
}
