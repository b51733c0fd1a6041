// The bag's conversation with the server: message ids, the tab categories, and the replies as
// plain records, each with one reader.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/ItemDtos.h"

namespace msg {
constexpr int kBagPage = 820000;       // {category, first index, count} -> BagPage
constexpr int kBagSell = 820001;       // {item id, count} -> BagSale
constexpr int kBagUse = 820002;        // {item id, 0} -> BagUse
constexpr int kBagBuySlot = 820003;    // {} -> no reply
constexpr int kBagClaim = 820004;      // {item id} -> empty
constexpr int kBagSellBatch = 820007;  // {"id,id,...,"} -> BagBatchSale
constexpr int kRingReroll = 840031;    // {item id} -> handed to the ring dialog
}  // namespace msg

// The four tabs and the category the server files their items under.
enum BagTab { kEquipTab = 0, kPropsTab = 1, kGemsTab = 2, kOtherTab = 3, kBagTabCount = 4 };
constexpr std::array<int, kBagTabCount> kBagCategories{1, 12, 14, -1};
constexpr std::array<const char*, kBagTabCount> kBagTabNames{"装备", "道具", "宝石", "其他"};
// Item types with a meaning here.
constexpr int kRingType = 10;
constexpr int kUnsellableType = -1;

// One tab's contents.
struct BagPage {
    int capacity = 0;   // usable equipment slots
    int slotPrice = 0;  // yuanbao for one more slot
    std::vector<StoreItemDto> items;
};
void readBagPage(BagPage& page, InputMessage* message);

struct BagSale {
    int copper = 0;
    long long itemId = 0;
    int countLeft = 0;
};
void readBagSale(BagSale& sale, InputMessage* message);

struct BagUse {
    std::string text;  // the server's words for what happened
    int countLeft = 0;
    long long itemId = 0;
};
void readBagUse(BagUse& use, InputMessage* message);

struct BagBatchSale {
    int copper = 0;
};
void readBagBatchSale(BagBatchSale& sale, InputMessage* message);

// Asks for the items of one category.
void requestBagPage(int category);
// The batch-sell body: every id as a decimal number followed by a comma, the last one too.
std::string batchSellIds(const std::vector<long long>& ids);
