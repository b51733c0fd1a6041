// Tooltips and comparisons of items, in the mark-up of the rich-text label. Runs are often left
// open or closed twice: the label has no tag stack, and the texts rely on exactly that.
#include <cmath>

#include <fmt/printf.h>

#include "base/BoundedCount.h"
#include "base/util/QualityColor.h"
#include "common/Markup.h"
#include "common/records/ItemBaseDto.h"

namespace {

// Printed with "%X", which drops leading zeros; this value fills all six digits, but one such as
// 0x00FF00 would come out as "FF00".
constexpr int kPowerColour = 0xE673D7;
constexpr std::string_view kGreen = "#00FF00";

// Types that have no forge level, main attribute or HP bonus: boxes, rings, fashion, props, gems.
bool hasNoMainBlock(int type) {
    // getShowInfo() asks this after the magic types are dealt with; compare() does not ask it at
    // all.
    return type == -1 || type == 9 || type == 10 || type == 11 || type == 12 || type == 14;
}
bool isMagicType(int type) {
    return type >= 16 && type <= 20;
}

bool isFraction(float value) {
    return std::fabs(value) < 1;
}

std::string nameLine(int quality, const std::string& name) {
    // The angle brackets around the name are written as entities so that the label shows them and
    // does not read the name as a tag.
    return markupColor(getQualityColorToInt(quality)) + "&lt;" + name + "&gt;";
}

// Stars, then "打造等级：" with the stars and the level within the star.
std::string forgeBlock(int forgeLevel) {
    std::string text;
    // Capping first keeps the row of stars at 99 at most. Level 37 gives 3 stars and the text
    // "3星7级", level 30 gives "3星0级", and level 7 has no star row and reads "7级".
    int level = boundedCount(forgeLevel, kHighestForgeLevel);
    int stars = level / 10;
    if (stars > 0) {
        text += "</font><font color='#FC3D79'>";
        text += repeated("★", stars, kHighestForgeLevel / 10);
        // Goes back to green after the pink stars, since the level text and the attribute lines
        // that follow set no colour of their own.
        text += "\n</font><font color='#00FF00'>";
    }
    text += "\n打造等级：";
    if (stars > 0) text += fmt::sprintf("%d星", stars);
    text += fmt::sprintf("%d级", level % 10);
    return text;
}

std::string additionLine(const AdditionAttributeDto& attribute) {
    // Zero counts as a gain and gets the plus; for a negative value no sign is added here.
    return "\n" + attribute.m_name + (attribute.m_value >= 0 ? "+" : "") + percentOrPlain(attribute.m_value);
}

// Arrows for a whole-number figure: up by how much this one is higher, down by how much lower.
std::string numberArrow(long long mine, long long theirs) {
    // The parameters are 64-bit so that the difference of two far-apart ints cannot overflow. 120
    // against 150 gives a down arrow with 30; equal figures give no arrow.
    if (mine > theirs) return markupArrow(true, fmt::format("{}", mine - theirs), kGreen);
    if (mine < theirs) return markupArrow(false, fmt::format("{}", theirs - mine), kGreen);
    return {};
}

std::string levelLine(int levelLimit) {
    if (levelLimit <= 1) return {};
    // The limit is white, and green is opened again at the end for the gem lines that come next.
    return fmt::sprintf("\n</font><font color='#FFFFFF'>等级限制：家将%d级</font><font color='#00FF00'>",
                        levelLimit);
}

std::string holeLines(const std::vector<EquipHoleDto>& holes) {
    if (holes.empty()) return {};
    std::string text = "\n宝石：";
    for (const EquipHoleDto& hole : holes) {
        // A line is written just for holes holding exactly one stone entry; id 0 in that entry
        // marks a hole still free for a gem. The heading above depends only on the item having
        // holes.
        if (hole.m_stones.size() != 1) continue;
        const StoneDto& stone = hole.m_stones.front();
        text += stone.m_stoneId == 0 ? std::string("\n可镶嵌")
                                     : "\n" + stone.m_stoneName + " " + stone.getAttributeString();
    }
    return text;
}

std::string descriptionLine(const std::string& description) {
    return "\n</font><font color='#ADADAD'>“" + description + "”";
}

std::string originLine(const std::string& origin) {
    return "\n</font><font color='#FFFF00'>" + origin + "</font>";
}

// Returns the first entry of that type, or null when there is none. The pointer refers into the
// caller's list and is valid only while that list is unchanged.
const AdditionAttributeDto* findAddition(const std::vector<AdditionAttributeDto>& list, int type) {
    for (const AdditionAttributeDto& attribute : list)
        if (attribute.m_type == type) return &attribute;
    return nullptr;
}

// Arrow of one additional attribute against the worn item's attribute of the same type.
std::string additionArrow(const AdditionAttributeDto& mine, const AdditionAttributeDto* theirs) {
    // With no counterpart on the worn item the whole value counts as gained.
    if (!theirs) return markupArrow(true, percentOrPlain(mine.m_value), kGreen);
    // Sizes are compared without their sign. The unit follows this item's value: 0.15 against 0.10
    // shows up by "5%", 12 against 20 shows down by "8".
    float own = std::fabs(mine.m_value), other = std::fabs(theirs->m_value);
    auto shown = [&](float difference) {
        return isFraction(mine.m_value) ? fmt::sprintf("%.0f%%", difference * 100)
                                        : fmt::sprintf("%.0f", difference);
    };
    if (own > other) return markupArrow(true, shown(own - other), kGreen);
    if (own < other) return markupArrow(false, shown(other - own), kGreen);
    return {};
}

}  // namespace

const char* mainAttributeName(int itemType) {
    static constexpr const char* kNames[] = {"", "普攻", "普防", "技攻", "法攻", "技防", "血量", "法防"};
    // Slot 0 is a filler so that types index the table directly. The result is never null, which
    // lets getAttributeString() look at its first character.
    return itemType >= 1 && itemType <= 7 ? kNames[itemType] : "";
}

std::string ItemBaseDto::getAttributeString() const {
    const char* name = mainAttributeName(m_itemType);
    // Type 1 with 120 gives "普攻+120"; a type without a name gives the bare number, without the
    // plus.
    return fmt::sprintf("%s%s%d", name, *name ? "+" : "", m_attributeValue);
}

std::string ItemBaseDto::getMagicAttributeString() const {
    std::string text;
    for (const MagicAttributeDto& attribute : m_magicAttributes) {
        int whole = floatToInt(attribute.m_value);
        double percent = attribute.m_value * 100.0;
        // Types 1 to 5 are fractions shown as percentages, 0.125 as "12.50%"; the other listed
        // types are whole numbers. A type not listed, 9 among them, adds no line.
        switch (attribute.m_type) {
            case 0:
                text += fmt::sprintf("\n</font><font color='#00FF00'>血量 +%d", whole);
                break;
            case 1:
                text += fmt::sprintf("\n</font><font color='#00FF00'>反击 +%0.2f%%", percent);
                break;
            case 2:
                text += fmt::sprintf("\n</font><font color='#00FF00'>闪避 +%0.2f%%", percent);
                break;
            case 3:
                text += fmt::sprintf("\n</font><font color='#00FF00'>抵挡 +%0.2f%%", percent);
                break;
            case 4:
                text += fmt::sprintf("\n</font><font color='#00FF00'>反弹 +%0.2f%%", percent);
                break;
            case 5:
                text += fmt::sprintf("\n</font><font color='#00FF00'>暴击 +%0.2f%%", percent);
                break;
            case 6:
                text += fmt::sprintf("\n</font><font color='#00FF00'>普防 +%d", whole);
                break;
            case 7:
                text += fmt::sprintf("\n</font><font color='#00FF00'>技防 +%d", whole);
                break;
            case 8:
                text += fmt::sprintf("\n</font><font color='#00FF00'>法防 +%d", whole);
                break;
            // These three open no colour run and take the colour in force, which is green in the
            // tooltip.
            case 10:
                text += fmt::sprintf("\n普攻 +%d", whole);
                break;
            case 11:
                text += fmt::sprintf("\n技攻 +%d", whole);
                break;
            case 12:
                text += fmt::sprintf("\n法攻 +%d", whole);
                break;
            default:
                break;
        }
    }
    return text;
}

std::string ItemBaseDto::getTypeString() const {
    static constexpr const char* kNames[] = {"", "武器", "铠甲", "书籍", "玉佩", "披风",   "鞋子", "帽子",
                                             "", "箱子", "戒指", "时装", "道具", "藏宝图", "宝石"};
    // The table covers 0 to 14 with blanks at 0 and 8, so the magic types 16 to 20 have no name
    // here. The sign is tested first because a negative type must not reach the index.
    return m_itemType >= 0 && m_itemType < static_cast<int>(std::size(kNames)) ? kNames[m_itemType] : "";
}

const std::string& ItemBaseDto::getShowInfo() {
    // An empty string means "not built yet", which works because a built text always contains
    // mark-up. Changing a field afterwards does not refresh the text; m_showInfo has to be
    // emptied, as the readers do by starting from a fresh record.
    if (!m_showInfo.empty()) return m_showInfo;
    std::string text = nameLine(m_quality, m_name) + "\n</font>";
    if (m_power != 0) text += fmt::sprintf("<font color='#%X'>战力：%d\n</font>", kPowerColour, m_power);
    text += "<font color='#00FF00'>";
    // Magic types list their magic attributes in place of forge level, main attribute and HP
    // bonus; types without a main block show neither.
    if (isMagicType(m_itemType)) {
        text += getMagicAttributeString();
    } else if (!hasNoMainBlock(m_itemType)) {
        if (m_forgeLevel > 0) text += forgeBlock(m_forgeLevel);
        text += "\n" + getAttributeString();
        if (m_hpBonus > 0) text += fmt::sprintf("\n血量+%d", m_hpBonus);
    }
    for (const AdditionAttributeDto& attribute : m_additions) text += additionLine(attribute);
    text += levelLine(m_levelLimit);
    text += holeLines(m_holes);
    text += descriptionLine(m_description);
    if (m_price > 0 && showsPrice()) text += fmt::sprintf("\n</font><font color='#FAB24D'>价格%d", m_price);
    text += originLine(m_obtainWay);
    m_showInfo = std::move(text);
    return m_showInfo;
}

std::string ItemBaseDto::compare(ItemBaseDto* worn) {
    // Returns a copy of the cached tooltip, building it if needed. The comparison below is put
    // together anew on each call, as it depends on the worn item.
    if (!worn) return getShowInfo();
    std::string text = nameLine(m_quality, m_name);
    if (m_power != 0) {
        text += fmt::sprintf("\n</font><font color='#%X'>战力：%d", kPowerColour, m_power);
        // Differences in 64 bits: two powers far apart overflow an int.
        long long difference = static_cast<long long>(m_power) - worn->m_power;
        if (difference > 0) text += markupArrow(true) + fmt::format("{}", difference);
        if (difference < 0) text += markupArrow(false) + fmt::format("{}", -difference);
    }
    text += "\n</font><font color='#00FF00'>";
    if (m_forgeLevel > 0) text += forgeBlock(m_forgeLevel) + "\n";
    // Written whatever the item type, unlike in the tooltip; the call is virtual, so a gem among
    // goods shows its own text here.
    text += getAttributeString() + numberArrow(m_attributeValue, worn->m_attributeValue);
    if (m_hpBonus > 0) text += fmt::sprintf("\n血量+%d", m_hpBonus) + numberArrow(m_hpBonus, worn->m_hpBonus);
    // Two passes cover both lists: this one takes the item's own attributes, the next one those
    // found on the worn item alone.
    for (const AdditionAttributeDto& attribute : m_additions) {
        text += additionLine(attribute) +
                additionArrow(attribute, findAddition(worn->m_additions, attribute.m_type));
    }
    for (const AdditionAttributeDto& attribute : worn->m_additions) {
        if (findAddition(m_additions, attribute.m_type)) continue;
        // An attribute that would be lost is shown as "+0" with a down arrow carrying the worn
        // item's whole value.
        text +=
            "\n" + attribute.m_name + "+0" + markupArrow(false, percentOrPlain(attribute.m_value), kGreen);
    }
    text += levelLine(m_levelLimit);
    text += holeLines(m_holes);
    text += descriptionLine(m_description);
    text += originLine(m_obtainWay);
    return text;
}
