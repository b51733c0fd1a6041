/*
 * Unpacks the reply that opens the intensify and decompose tabs, and maps a quality to the table
 * index that its name and its page name share.
 */
#include "item/divineskill/DivineMessages.h"

#include <array>

#include "base/CountedList.h"

void readDivineItems(DivineItems& items, InputMessage* message) {
    // Starts from empty lists, since the costs are appended: a reused object would otherwise end
    // up with four of them.
    items = DivineItems{};
    items.normalModeText = message->getUTF8String();
    items.modeCosts.push_back(message->getInt32());
    items.modeCosts.push_back(message->getInt32());
    readCountedList(items.pageItems, message, readStoreItemDto);
    readCountedList(items.items, message, readEquipMagicDto);
}

int divineQualityIndex(int quality) {
    // Quality 2 gives 0 and 5 gives 3, while 1 or 6 gives -1.
    return quality >= 2 && quality <= 5 ? quality - 2 : -1;
}

std::string divineQualityName(int quality) {
    static constexpr std::array<const char*, 4> kNames{"绿色", "蓝色", "黄色", "红色"};
    int i = divineQualityIndex(quality);
    return i < 0 ? std::string() : kNames[static_cast<std::size_t>(i)];
}

std::string divinePageName(int quality) {
    static constexpr std::array<const char*, 4> kNames{"破烂的残页", "手抄的残页", "真传的残页",
                                                       "注解的残页"};
    int i = divineQualityIndex(quality);
    return i < 0 ? std::string() : kNames[static_cast<std::size_t>(i)];
}
