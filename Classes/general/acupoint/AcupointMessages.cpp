/*
 * Reads the acupoint replies and tells where an upgrade item drops. A general's reply is a fixed
 * head followed by a counted list, each entry of which goes through the acupoint reader; the item
 * lookup is separate and works on a constant table keyed by the item's full name.
 */
#include "general/acupoint/AcupointMessages.h"

#include <array>
#include <utility>

#include "base/CountedList.h"
#include "base/InputMessage.h"

namespace {
// Each acupoint's four tiers, in order; each tier drops from a harder opponent of the same sect.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> kItemSources{{
    {"太冲一阶", "少林寺的护院武僧有几率掉落此物品"},
    {"太冲二阶", "少林寺的罗汉堂首座有几率掉落此物品"},
    {"太冲三阶", "少林寺的达摩院长老有几率掉落此物品"},
    {"太冲四阶", "少林寺的方丈玄慈大师有几率掉落此物品"},
    {"地机一阶", "武当山的巡山道童有几率掉落此物品"},
    {"地机二阶", "武当山的真武剑阵弟子有几率掉落此物品"},
    {"地机三阶", "武当山的紫霄宫长老有几率掉落此物品"},
    {"地机四阶", "武当山的掌门冲虚道长有几率掉落此物品"},
    {"太乙一阶", "峨眉山的守山女弟子有几率掉落此物品"},
    {"太乙二阶", "峨眉山的金顶护法师太有几率掉落此物品"},
    {"太乙三阶", "峨眉山的灭绝师太座下首徒有几率掉落此物品"},
    {"太乙四阶", "峨眉山的掌门灭绝师太有几率掉落此物品"},
    {"气户一阶", "丐帮的污衣弟子有几率掉落此物品"},
    {"气户二阶", "丐帮的八袋长老有几率掉落此物品"},
    {"气户三阶", "丐帮的执法长老有几率掉落此物品"},
    {"气户四阶", "丐帮的帮主洪七公有几率掉落此物品"},
    {"日月一阶", "明教的五行旗教众有几率掉落此物品"},
    {"日月二阶", "明教的五散人有几率掉落此物品"},
    {"日月三阶", "明教的四大护教法王有几率掉落此物品"},
    {"日月四阶", "明教的教主阳顶天有几率掉落此物品"},
    {"足二里一阶", "华山的剑宗弟子有几率掉落此物品"},
    {"足二里二阶", "华山的气宗长老有几率掉落此物品"},
    {"足二里三阶", "华山思过崖的隐世剑客有几率掉落此物品"},
    {"足二里四阶", "华山的掌门岳不群有几率掉落此物品"},
    {"冲阳一阶", "天山缥缈峰的九天九部侍女有几率掉落此物品"},
    {"冲阳二阶", "天山缥缈峰的梅兰竹菊四剑有几率掉落此物品"},
    {"冲阳三阶", "天山缥缈峰的灵鹫宫护法有几率掉落此物品"},
    {"冲阳四阶", "天山缥缈峰的童姥有几率掉落此物品"},
}};
}  // namespace

// The reads follow the wire order and carry no field names, so a moved or dropped line shifts
// everything after it. The two unused fields are read for that reason: they move the reader on to
// the next value.
void readAcupointDto(AcupointDto& acupoint, InputMessage* message) {
    acupoint.id = message->getInt32();
    acupoint.unused64 = message->getInt64();
    acupoint.name = message->getUTF8String();
    acupoint.effect = message->getUTF8String();
    acupoint.unused32 = message->getInt32();
    acupoint.level = message->getInt32();
    acupoint.qiCost = message->getInt32();
    acupoint.qiOk = message->getbool();
    // The item is a nested record of its own length; itemOk is the flag right behind it.
    readSimplePropDto(acupoint.item, message);
    acupoint.itemOk = message->getbool();
    acupoint.levelSumNeed = message->getInt32();
    acupoint.levelSumOk = message->getbool();
    acupoint.thisEffect = message->getInt32();
    acupoint.nextEffect = message->getInt32();
}

void readAcupointData(AcupointData& data, InputMessage* message) {
    data.generalId = message->getInt64();
    data.trueQi = message->getInt32();
    data.perfectCost = message->getInt32();
    data.successRate = message->getInt32();
    data.rateTrend = message->getInt32();
    data.unused = message->getInt32();
    readCountedList(data.acupoints, message, readAcupointDto);
}

// Compares the whole name, tier included: "地机二阶" finds the sixth row, while "地机" alone finds
// nothing and gives an empty view. The view points into constant text, so it stays valid after the
// caller's name is gone.
std::string_view acupointItemSource(std::string_view itemName) {
    for (const auto& [name, source] : kItemSources) {
        if (name == itemName) return source;
    }
    return {};
}
