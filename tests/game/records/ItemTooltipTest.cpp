/*
 * Checks the rich text that item records build for their tooltips, and the text compare builds
 * when a worn item is set beside another. Helpers fill records with fixed values, and several
 * tests match the whole string, colour tags and line breaks included, so a moved tag fails just
 * like a wrong number. getShowInfo keeps its text after the first call, so a record must be filled
 * before it is asked. compare leaves that kept text alone. The smaller tests pin the pieces: type
 * names, attribute prefixes, magic attribute lines and gem values.
 */
#include <gtest/gtest.h>

#include <limits>

#include "common/records/EquipMagicDto.h"
#include "common/records/ItemDtos.h"

namespace {

// Percent values are in hundredths of a percent, so 250 reads as 2.50%. An id of 0 stands for an
// empty socket, which the tip shows as 可镶嵌.
StoneDto gem(int id, const char* name, float percent, int flat) {
    StoneDto stone;
    stone.m_stoneId = id;
    stone.m_stoneName = name;
    stone.m_attributeName = "普攻";
    stone.m_percentValue = percent;
    stone.m_flatValue = flat;
    stone.m_stoneDescription = "红色宝石";
    return stone;
}

// A template because StoreItemDto and EquipDto are filled through the same field names; one set of
// values lets a single expected string serve both.
template <class Item>
Item sword() {
    Item item;
    item.m_name = "青锋剑";
    item.m_quality = 2;
    item.m_power = 1234;
    item.m_itemType = 1;
    item.m_forgeLevel = 23;
    item.m_attributeValue = 250;
    item.m_hpBonus = 40;
    // Covers the ways an addition is printed: the fraction 0.05 becomes +5%, the whole number 12
    // stays +12, and -0.1 becomes -10% without a plus sign.
    item.m_additions = {{3, "暴击", 0.05f}, {4, "武力", 12}, {5, "减伤", -0.1f}};
    item.m_levelLimit = 30;
    // Four holes give only two lines in the tip: the empty socket and the single gem. The hole
    // with two stones and the last one, which has no stones, add nothing.
    item.m_holes.resize(4);
    item.m_holes[0].m_stones = {gem(0, "", 0, 0)};
    item.m_holes[1].m_stones = {gem(501, "红宝石", 250, 0)};
    item.m_holes[2].m_stones = {gem(502, "两颗", 0, 1), gem(503, "宝石", 0, 1)};  // not shown
    item.m_description = "一把好剑";
    item.m_price = 120;
    item.m_obtainWay = "副本掉落";
    return item;
}

// Colours are printed as hex without leading zeros, so the green 0x00FF00 of quality 2 appears as
// #FF00. Forge level 23 splits into tens and units: two stars and 2星3级.
const std::string kSwordTip =
    "<font color='#FF00'>&lt;青锋剑&gt;\n</font>"
    "<font color='#E673D7'>战力：1234\n</font>"
    "<font color='#00FF00'>"
    "</font><font color='#FC3D79'>★★\n</font><font color='#00FF00'>"
    "\n打造等级：2星3级"
    "\n普攻+250"
    "\n血量+40"
    "\n暴击+5%"
    "\n武力+12"
    "\n减伤-10%"
    "\n</font><font color='#FFFFFF'>等级限制：家将30级</font><font color='#00FF00'>"
    "\n宝石：\n可镶嵌\n红宝石 普攻+2.50%"
    "\n</font><font color='#ADADAD'>“一把好剑”";
// Price and origin are kept apart from the body because the price comes between them for a
// StoreItemDto and is absent for an EquipDto, although both records hold 120.
const std::string kSwordPrice = "\n</font><font color='#FAB24D'>价格120";
const std::string kSwordOrigin = "\n</font><font color='#FFFF00'>副本掉落</font>";

TEST(ItemTooltips, EquipmentShowsStarsAttributesHolesAndOnlyOwnedItemsShowAPrice) {
    StoreItemDto owned = sword<StoreItemDto>();
    EXPECT_EQ(owned.getShowInfo(), kSwordTip + kSwordPrice + kSwordOrigin);
    EquipDto worn = sword<EquipDto>();
    EXPECT_EQ(worn.getShowInfo(), kSwordTip + kSwordOrigin);
}

// Every plain number of an item record comes from the server; none of them may make its tip, or a
// comparison on either side, grow with its size or overflow. Each is set to the ends of its range.
TEST(ItemTooltips, NoNumberOfTheRecordMakesTheTipLong) {
    // Pointers to members let one loop put the extreme values into each field in turn while the
    // rest of the sword stays ordinary. A new plain int field has to be added here to be covered.
    int StoreItemDto::*fields[] = {&StoreItemDto::m_forgeLevel,     &StoreItemDto::m_quality,
                                   &StoreItemDto::m_price,          &StoreItemDto::m_levelLimit,
                                   &StoreItemDto::m_attributeValue, &StoreItemDto::m_hpBonus,
                                   &StoreItemDto::m_itemType,       &StoreItemDto::m_power};
    // The limit is relative to an ordinary tip. Its 400 spare bytes leave room for a full row of
    // 99 stars, which take three bytes each and so 297 in total.
    const std::size_t ordinary = sword<StoreItemDto>().getShowInfo().size();
    for (int StoreItemDto::*field : fields) {
        for (int hostile : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}) {
            // Both items are built afresh for each value, because getShowInfo would otherwise hand
            // back the text kept from the previous round.
            StoreItemDto item = sword<StoreItemDto>(), worn = sword<StoreItemDto>();
            item.*field = hostile;
            EXPECT_LT(item.getShowInfo().size(), ordinary + 400) << hostile;
            // Comparing in both directions puts the extreme on either side of the subtraction. For
            // the attribute value, 250 minus the int minimum is 2147483898, which no longer fits
            // in an int.
            EXPECT_LT(item.compare(&worn).size(), ordinary + 400) << hostile;
            EXPECT_LT(worn.compare(&item).size(), ordinary + 400) << hostile;
        }
    }
}

TEST(ItemTooltips, TheTextIsBuiltOnceAndKept) {
    StoreItemDto item = sword<StoreItemDto>();
    // A copy, so the later check compares against the text as it was before the rename.
    std::string first = item.getShowInfo();
    item.m_name = "改名";
    EXPECT_EQ(item.getShowInfo(), first);
}

// Level 7 has no tens, so both the star row and the 星 part of the forge line drop out. Empty name,
// description and origin still leave their brackets, quotes and tags in the text, while the unset
// HP bonus gives no line.
TEST(ItemTooltips, ForgeLevelBelowTenShowsNoStars) {
    GoodsDto item;
    item.m_itemType = 3;
    item.m_forgeLevel = 7;
    item.m_attributeValue = 9;
    EXPECT_EQ(item.getShowInfo(),
              "<font color='#B3B3B3'>&lt;&gt;\n</font><font color='#00FF00'>\n打造等级：7级\n技攻+9"
              "\n</font><font color='#ADADAD'>“”\n</font><font color='#FFFF00'></font>");
}

// Gems, boxes, rings, fashion and props have no forge line, main attribute or HP bonus; types 16
// to 20 show their magic attributes there instead.
TEST(ItemTooltips, TypeDecidesTheMainBlock) {
    struct Case {
        int type;
        std::string block;
    };
    // Type 7 has the prefix 法防+, while 13 has none and shows the bare 5. The types with an empty
    // block still get their additions, and m_gemAttribute does not appear even for type 14.
    const Case cases[] = {
        {14, ""},
        {-1, ""},
        {9, ""},
        {12, ""},
        {7, "\n打造等级：1星1级\n法防+5\n血量+3"},
        {13, "\n打造等级：1星1级\n5\n血量+3"},
        {16, "\n普攻 +8"},
        {20, "\n普攻 +8"},
    };
    for (const Case& c : cases) {
        GoodsDto item;
        item.m_itemType = c.type;
        item.m_quality = 7;
        item.m_forgeLevel = 11;
        item.m_attributeValue = 5;
        item.m_hpBonus = 3;
        item.m_gemAttribute = "宝石属性";
        item.m_additions = {{1, "闪避", 0.25f}};
        // Magic attribute 10 prints whole numbers by cutting off the fraction, so 8.9 shows as 8
        // for types 16 and 20.
        item.m_magicAttributes = {{10, 8.9f}};
        // Stars belong to the forge line: level 11 gives one star wherever that line is shown, and
        // none for types 16 to 20 or where the block is empty.
        std::string forgeStars = c.block.empty() || c.type >= 16
                                     ? ""
                                     : "</font><font color='#FC3D79'>★\n</font><font color='#00FF00'>";
        EXPECT_EQ(item.getShowInfo(), "<font color='#FF7F00'>&lt;&gt;\n</font><font color='#00FF00'>" +
                                          forgeStars + c.block +
                                          "\n闪避+25%\n</font><font color='#ADADAD'>“”\n</font><font "
                                          "color='#FFFF00'></font>")
            << "type " << c.type;
    }
}

TEST(ItemTooltips, MagicAttributeLinesByType) {
    struct Case {
        int type;
        float value;
        const char* line;
    };
    // Types 1 to 5 are fractions shown as percentages with two decimals, so 0.0125 becomes 1.25%.
    // The other known types are cut to whole numbers, and 1e30 stops at the int maximum. Types 9
    // and 13 give no line. Types 0 to 8 switch the colour to green themselves, while 10 to 12 rely
    // on the colour already open.
    const Case cases[] = {
        {0, 120.7f, "\n</font><font color='#00FF00'>血量 +120"},
        {1, 0.0125f, "\n</font><font color='#00FF00'>反击 +1.25%"},
        {2, 0.5f, "\n</font><font color='#00FF00'>闪避 +50.00%"},
        {3, 0.1f, "\n</font><font color='#00FF00'>抵挡 +10.00%"},
        {4, 0.02f, "\n</font><font color='#00FF00'>反弹 +2.00%"},
        {5, 0.035f, "\n</font><font color='#00FF00'>暴击 +3.50%"},
        {6, 30, "\n</font><font color='#00FF00'>普防 +30"},
        {7, 31, "\n</font><font color='#00FF00'>技防 +31"},
        {8, 32, "\n</font><font color='#00FF00'>法防 +32"},
        {9, 33, ""},
        {10, 40, "\n普攻 +40"},
        {11, 41, "\n技攻 +41"},
        {12, 42, "\n法攻 +42"},
        {13, 43, ""},
        {0, 1e30f, "\n</font><font color='#00FF00'>血量 +2147483647"},
    };
    for (const Case& c : cases) {
        ItemBaseDto item;
        item.m_magicAttributes = {{c.type, c.value}};
        EXPECT_EQ(item.getMagicAttributeString(), c.line) << "type " << c.type;
    }
}

TEST(ItemTooltips, TypeNamesAndAttributePrefixes) {
    const char* names[] = {"",     "武器", "铠甲", "书籍", "玉佩",   "披风", "鞋子", "帽子", "",
                           "箱子", "戒指", "时装", "道具", "藏宝图", "宝石", "",     ""};
    const char* prefixes[] = {"", "普攻+", "普防+", "技攻+", "法攻+", "技防+", "血量+", "法防+", ""};
    ItemBaseDto item;
    // The plus sign is part of the prefix, so a negative value reads 普攻+-4, and a type without a
    // prefix shows just -4.
    item.m_attributeValue = -4;
    // Starts at -1 and runs past both ends of the known types; the guards below keep the test's
    // own arrays from being indexed outside their range.
    for (int type = -1; type <= 15; ++type) {
        item.m_itemType = type;
        EXPECT_EQ(item.getTypeString(), type < 0 ? "" : names[type]) << type;
        std::string prefix = type >= 0 && type <= 8 ? prefixes[type] : "";
        EXPECT_EQ(item.getAttributeString(), prefix + "-4") << type;
    }
}

TEST(ItemTooltips, GemsShowTheirPercentOrFlatValue) {
    // The flat 9 must not appear: a percent value other than zero wins, and the flat value is used
    // only when the percent is 0, as in the next gem.
    StoneDto percent = gem(501, "红宝石", 250, 9);
    EXPECT_EQ(percent.getAttributeString(), "普攻+2.50%");
    EXPECT_EQ(gem(501, "红宝石", 0, 12).getAttributeString(), "普攻+12");
    EXPECT_EQ(percent.getShowInfo(),
              "<font color='#FFFFFF'>&lt;红宝石&gt;\n</font><font color='#00FF00'>\n普攻+2.50%\n</font><font "
              "color='#ADADAD'>“红色宝石”");
    // Inlay stones go through the same layout with their own fields: m_inlayText3 names the
    // attribute, m_inlayText2 is the description, and a rate of 125 reads as 1.25%.
    InlayStoneDto inlay;
    inlay.m_inlayName = "蓝宝石";
    inlay.m_inlayText3 = "普防";
    inlay.m_inlayRate = 125;
    inlay.m_inlayText2 = "坚固";
    EXPECT_EQ(inlay.getShowInfo(),
              "<font color='#FFFFFF'>&lt;蓝宝石&gt;\n</font><font color='#00FF00'>\n普防+1.25%\n</font><font "
              "color='#ADADAD'>“坚固”");
}

TEST(ItemTooltips, DivineSkillItemNamesAttacksInFullAndColoursItsSet) {
    EquipMagicDto item;
    item.m_name = "乾坤圈";
    item.m_quality = 5;
    // Only types 10, 5 and 12 reach the text; 4 and 7 are left out. The bonus of 15 follows the
    // two attack lines but not the critical one, and the attacks use longer names than in ordinary
    // item tips.
    item.m_magicAttributes = {{10, 120}, {4, 0.5f}, {5, 0.035f}, {7, 3}, {12, 9}};
    item.m_bonus = 15;
    // The flag picks the colour for members and set effects alike: red when true, grey when false.
    item.m_setMembers = {{"乾坤圈", true}, {"混天绫", false}};
    item.m_setDescs = {{"二件套", "攻击+10", true}, {"三件套", "攻击+20", false}};
    item.m_levelLimit = 30;
    item.m_description = "神兵";
    item.m_price = 600;
    item.m_obtainWay = "神技";
    EXPECT_EQ(item.getShowInfo(),
              "<font color='#FF0000'>&lt;乾坤圈&gt;\n</font><font color='#00FF00'>"
              "\n普通攻击 +120</font><font color='#FFFF00'> +15"
              "\n</font><font color='#00FF00'>暴击 +3.50%"
              "\n法术攻击 +9</font><font color='#FFFF00'> +15"
              "</font>\n"
              "<font color='#FF0000'>\n乾坤圈</font><font color='#B3B3B3'>\n混天绫</font>\n"
              "\n<font color='#FF0000'>二件套\n攻击+10</font>\n<font color='#B3B3B3'>三件套\n攻击+20</font>\n"
              "\n<font color='#FFFFFF'>等级限制：家将30级</font><font color='#00FF00'>"
              "\n<font color='#ADADAD'>“神兵”</font>"
              "\n<font color='#FAB24D'>价格 </font>600"
              "\n<font color='#FFFF00'>获得途径:神技</font>");

    // With nothing filled in, the set, level limit and price lines disappear, but the name
    // brackets, the quoted description and the origin label remain.
    EquipMagicDto bare;
    EXPECT_EQ(bare.getShowInfo(),
              "<font color='#B3B3B3'>&lt;&gt;\n</font><font color='#00FF00'></font>\n"
              "\n<font color='#ADADAD'>“”</font>\n<font color='#FFFF00'>获得途径:</font>");
}

// Varies just the figures that compare puts arrows on; forge level 12 and quality 3 are the same
// on both sides.
EquipDto armour(int power, int attribute, int hp, std::vector<AdditionAttributeDto> additions) {
    EquipDto item;
    item.m_name = "铁甲";
    item.m_quality = 3;
    item.m_itemType = 2;
    item.m_forgeLevel = 12;
    item.m_power = power;
    item.m_attributeValue = attribute;
    item.m_hpBonus = hp;
    item.m_additions = std::move(additions);
    item.m_levelLimit = 20;
    item.m_description = "厚重";
    item.m_price = 99;
    item.m_obtainWay = "打造";
    return item;
}

// Arrows give own value minus worn value: attack 500 against 600 is ↓ 100, defence 300 against 250
// is ↑ 50. Equal values, like 武力, get no arrow. An addition only the worn item has comes last as
// +0 with its full value as the loss.
TEST(ItemComparison, ArrowsForBetterWorseAndAttributesOnlyTheWornItemHas) {
    EquipDto mine = armour(500, 300, 45, {{1, "闪避", 0.1f}, {2, "武力", 12}, {3, "暴击", 0.05f}});
    EquipDto worn = armour(600, 250, 50, {{1, "闪避", 0.15f}, {2, "武力", 12}, {6, "内力", 20}});
    EXPECT_EQ(mine.compare(&worn),
              "<font color='#FFFF'>&lt;铁甲&gt;"
              "\n</font><font color='#E673D7'>战力：500</font><font color='#FF0000'> ↓ 100"
              "\n</font><font color='#00FF00'>"
              "</font><font color='#FC3D79'>★\n</font><font color='#00FF00'>\n打造等级：1星2级\n"
              "普防+300</font><font color='#FFFF00'> ↑ 50</font><font color='#00FF00'>"
              "\n血量+45</font><font color='#FF0000'> ↓ 5</font><font color='#00FF00'>"
              "\n闪避+10%</font><font color='#FF0000'> ↓ 5%</font><font color='#00FF00'>"
              "\n武力+12"
              "\n暴击+5%</font><font color='#FFFF00'> ↑ 5%</font><font color='#00FF00'>"
              "\n内力+0</font><font color='#FF0000'> ↓ 20</font><font color='#00FF00'>"
              "\n</font><font color='#FFFFFF'>等级限制：家将20级</font><font color='#00FF00'>"
              "\n</font><font color='#ADADAD'>“厚重”"
              "\n</font><font color='#FFFF00'>打造</font>");
    // Swapping the sides turns the same difference into a gain.
    EXPECT_NE(worn.compare(&mine).find("战力：600</font><font color='#FFFF00'> ↑ 100"), std::string::npos);
}

// The level is capped before the split into stars and units, so the int maximum reads like 999: 99
// stars and 9 levels.
TEST(ItemComparison, AHugeForgeLevelShowsAtTheHighest) {
    EquipDto mine = armour(500, 300, 45, {});
    mine.m_forgeLevel = 2147483647;
    EquipDto worn = armour(400, 200, 0, {});
    std::string text = mine.compare(&worn);
    EXPECT_NE(text.find("★\n</font><font color='#00FF00'>\n打造等级：99星9级\n"), std::string::npos);
    std::size_t stars = 0;
    // Stepping one byte past a match is enough: the star's first byte cannot occur inside the same
    // character, so no star is counted twice.
    for (std::size_t at = text.find("★"); at != std::string::npos; at = text.find("★", at + 1)) ++stars;
    EXPECT_EQ(stars, 99u);
}

TEST(ItemComparison, LeavesTheTooltipAloneAndNeedsAWornItemForArrows) {
    EquipDto mine = armour(500, 300, 45, {{1, "闪避", 0.1f}});
    EquipDto worn = armour(400, 200, 0, {});
    // The result is dropped on purpose. The call is made before getShowInfo so that the next line
    // can show that compare stored nothing.
    mine.compare(&worn);
    EXPECT_TRUE(mine.m_showInfo.empty());
    std::string tip = mine.getShowInfo();
    EXPECT_NE(mine.compare(&worn), tip);
    EXPECT_EQ(mine.getShowInfo(), tip);
    // Without a worn item the comparison falls back to exactly the tooltip text; against itself,
    // all differences are zero and no arrow appears.
    EXPECT_EQ(mine.compare(nullptr), tip);
    std::string self = mine.compare(&mine);
    EXPECT_EQ(self.find("↑"), std::string::npos);
    EXPECT_EQ(self.find("↓"), std::string::npos);
}

}  // namespace
