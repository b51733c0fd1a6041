/*
 * Reads an event reply field by field in wire order, each page with its own counted list of goods,
 * and shortens quantities for display.
 */
#include "activity/goods/GoodsMessages.h"

#include <fmt/format.h>

#include "base/CountedList.h"

void readPageData(PageData& page, InputMessage* message) {
    page.pageId = message->getInt32();
    page.tipText = message->getUTF8String();
    page.buttonText = message->getUTF8String();
    page.msgId = message->getInt32();
    readCountedList(page.goods, message, readGoodsDto);
}

void readGoodsEventInfo(GoodsEventInfo& info, InputMessage* message) {
    info.headerCaption1 = message->getUTF8String();
    info.headerValue1 = message->getUTF8String();
    info.headerCaption2 = message->getUTF8String();
    info.headerValue2 = message->getUTF8String();
    info.description = message->getUTF8String();
    readCountedList(info.pages, message, readPageData);
}

std::string goodsQuantityText(int quantity) {
    if (quantity <= 999999) return fmt::format("X{}", quantity);
    // The division drops the remainder: 1239999 becomes "X123W", while 999999 is still written in
    // full.
    return fmt::format("X{}W", quantity / 10000);
}
