// The workshop's types and sub-tabs: captions, titles and the codes each sub-tab sends.
#pragma once

#include <span>

#include "engine/core/Geometry.h"
#include "item/workshop/WorkshopMessages.h"

struct WorkshopSubTab {
    const char* caption;
    int kind;  // shop kind of the buy lists; unused elsewhere
    int code;  // equipment type, gem colour, or 255 for a whole shop kind
};

// The radio caption ("购买\n装备") and window title ("购买装备") of a type.
const char* workshopTypeCaption(ItemShowType type);
const char* workshopTypeTitle(ItemShowType type);
std::span<const WorkshopSubTab> workshopSubTabs(ItemShowType type);
// Null when the sub-tab is out of range.
const WorkshopSubTab* workshopSubTab(ItemShowType type, int subTab);

// The rare goods' tab is coloured.
constexpr engine::Color3B kRareTabColor{230, 115, 215};
