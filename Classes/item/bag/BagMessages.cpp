/*
 * Reads the bag's replies field by field in the order they arrive and builds the bodies of two of
 * its requests.
 */
#include "item/bag/BagMessages.h"

#include <fmt/format.h>

#include "base/CountedList.h"
#include "common/Request.h"

namespace {
// The server asks for everything from the first index; the bag pages on its own.
constexpr int kFirstIndex = 0;
constexpr int kAllItems = 40000;
}  // namespace

void readBagPage(BagPage& page, InputMessage* message) {
    page = BagPage{};
    // Read all the same: fields are taken in sequence, and skipping this call would put its value
    // into capacity.
    message->getInt32();  // not used
    page.capacity = message->getInt32();
    page.slotPrice = message->getInt32();
    readCountedList(page.items, message, readStoreItemDto);
}

void readBagSale(BagSale& sale, InputMessage* message) {
    sale.copper = message->getInt32();
    sale.itemId = message->getInt64();
    sale.countLeft = message->getInt32();
}

void readBagUse(BagUse& use, InputMessage* message) {
    // Here the count comes before the id, the reverse of readBagSale.
    use.text = message->getUTF8String();
    use.countLeft = message->getInt32();
    use.itemId = message->getInt64();
}

void readBagBatchSale(BagBatchSale& sale, InputMessage* message) {
    sale.copper = message->getInt32();
}

void requestBagPage(int category) {
    sendLocked(msg::kBagPage, category, kFirstIndex, kAllItems);
}

// Ids 5 and 9 give "5,9,"; an empty list gives empty text.
std::string batchSellIds(const std::vector<long long>& ids) {
    std::string text;
    for (long long id : ids) text += fmt::format("{},", id);
    return text;
}
