/*
 * Maps a workshop type to its texts and to the row of sub-tabs under it, all from constant tables.
 * A sub-tab is known by its index in the row of its type, so the same index can mean different
 * codes under different types. The spans and pointers handed out refer to these static tables and
 * stay valid for the whole run.
 */
#include "item/workshop/WorkshopTabs.h"

#include <array>

namespace {

// Equipment types in the order the slot tabs show them.
constexpr std::array<WorkshopSubTab, 7> kEquipTabs{{
    {"武器", kKindEquipment, 1},
    {"护甲", kKindEquipment, 2},
    {"书籍", kKindEquipment, 3},
    {"披风", kKindEquipment, 5},
    {"玉佩", kKindEquipment, 4},
    {"帽子", kKindEquipment, 7},
    {"鞋子", kKindEquipment, 6},
}};

// The first seven entries repeat the equipment row, so an equipment index means the same slot
// here; the two whole-shop tabs come after them.
constexpr std::array<WorkshopSubTab, 9> kBuyTabs{{
    kEquipTabs[0],
    kEquipTabs[1],
    kEquipTabs[2],
    kEquipTabs[3],
    kEquipTabs[4],
    kEquipTabs[5],
    kEquipTabs[6],
    {"稀有", kKindRare, kAnyType},
    {"宝石", kKindGems, kAnyType},
}};

constexpr std::array<WorkshopSubTab, 3> kColourTabs{{
    {"绿色", 0, 1},
    {"蓝色", 0, 2},
    {"黄色", 0, 3},
}};

struct TypeTexts {
    const char* caption;
    const char* title;
};
// Indexed by type minus kShowBuy, so the rows must follow the enum's order: kShowTemper, 204,
// takes row 4.
constexpr std::array<TypeTexts, kShowTypeCount> kTypeTexts{{
    {"购买\n装备", "购买装备"},
    {"打造\n装备", "打造装备"},
    {"镶嵌\n打孔", "镶嵌打孔"},
    {"宝石\n合成", "宝石合成"},
    {"淬炼\n装备", "淬炼装备"},
    {"分解\n装备", "分解装备"},
}};

}  // namespace

const char* workshopTypeCaption(ItemShowType type) {
    return isShowType(type) ? kTypeTexts[type - kShowBuy].caption : "";
}

const char* workshopTypeTitle(ItemShowType type) {
    return isShowType(type) ? kTypeTexts[type - kShowBuy].title : "";
}

std::span<const WorkshopSubTab> workshopSubTabs(ItemShowType type) {
    switch (type) {
        case kShowBuy:
            return kBuyTabs;
        case kShowCompose:
            return kColourTabs;
        case kShowForge:
        case kShowPunch:
        case kShowTemper:
        case kShowDecompose:
            return kEquipTabs;
    }
    return {};
}

const WorkshopSubTab* workshopSubTab(ItemShowType type, int subTab) {
    std::span<const WorkshopSubTab> tabs = workshopSubTabs(type);
    // The negative test comes before the cast, which would turn -1 into a huge index. An unknown
    // type has an empty row, so every index gives null.
    if (subTab < 0 || static_cast<std::size_t>(subTab) >= tabs.size()) return nullptr;
    return &tabs[static_cast<std::size_t>(subTab)];
}
