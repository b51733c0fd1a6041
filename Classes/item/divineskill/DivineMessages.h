// The divine-skill window's conversation with the server: the item lists of the intensify and
// decompose tabs, their two actions, and the equip tab's general, slot offers and wearing.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
// Wearing and taking off are the generals' own requests (kGeneralPutOn, kGeneralTakeOff).
#include "common/records/EquipMagicDto.h"
#include "common/records/ItemDtos.h"
#include "general/generals/GeneralMessages.h"

namespace msg {
constexpr int kDivineItems = 840033;      // {0 intensify | 1 decompose} -> DivineItems
constexpr int kDivineIntensify = 840034;  // {item, mode} -> {text, EquipMagicDto}
constexpr int kDivineDecompose = 840035;  // {item, mode} -> {name, count}
constexpr int kDivineGeneral = 510007;    // {player, general} -> SGGeneralDto
constexpr int kDivineOffer = 510008;      // {slot} -> {n, EquipMagicDto...}
}  // namespace msg

// What the intensify and decompose tabs open with.
struct DivineItems {
    std::string normalModeText;
    std::vector<int> modeCosts;           // yuanbao of modes 2 and 3
    std::vector<StoreItemDto> pageItems;  // pages owned, of qualities 2, 3, 4, 5 in order
    std::vector<EquipMagicDto> items;
};
void readDivineItems(DivineItems& items, InputMessage* message);

// Divine-skill qualities run from 2 to 5; these name a quality and the pages of it, empty outside.
std::string divineQualityName(int quality);
std::string divinePageName(int quality);
// Index of a quality in the four-entry tables, or -1.
int divineQualityIndex(int quality);
