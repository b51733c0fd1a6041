// The goods pages' conversation with the server: the event content of page kinds 2 and 3 and
// the record of one goods page.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/ItemDtos.h"

// Which cell a goods page belongs to: kind 2 (`ActivityAnotherCell`) or kind 3
// (`ActivityAnotherNewCell`).
enum PageType { kAnotherPage = 0, kAnotherNewPage = 1 };

// One goods page: its offer, the button that claims or buys it, and the goods it gives.
struct PageData {
    int pageId = 0;  // sent in the page's request
    std::string tipText;
    std::string buttonText;
    int msgId = 0;  // the id of the page's request and of its reply
    std::vector<GoodsDto> goods;
};
void readPageData(PageData& page, InputMessage* message);

// The reply 681002 for the goods kinds.
struct GoodsEventInfo {
    std::string headerCaption1;
    std::string headerValue1;
    std::string headerCaption2;
    std::string headerValue2;
    std::string description;
    std::vector<PageData> pages;
};
void readGoodsEventInfo(GoodsEventInfo& info, InputMessage* message);

// A page shows its goods only when they fit its six slots.
constexpr std::size_t kGoodsSlots = 6;
// "X12", or above 999999 in ten thousands: "X100W".
std::string goodsQuantityText(int quantity);
