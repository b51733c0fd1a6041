// One yuanbao offer of the recharge window, and the window's messages.
#pragma once

#include <string>

class InputMessage;

namespace msg {
constexpr int kRechargeGoods = 1000003;  // {"WenloMarl"} -> the goods, totals and flags
constexpr int kGiftCode = 100700;        // {code} -> {result text}
}  // namespace msg

struct PurchaseGoodsDto {
    int m_id = 0;  // sent back with the purchase
    std::string m_name;
    int m_price = 0;     // yuan
    int m_gold = 0;      // yuanbao received
    int m_giftGold = 0;  // extra yuanbao; 0: none
    std::string m_icon;  // picture "item/%s.png"
};

void readPurchaseGoodsDto(PurchaseGoodsDto& goods, InputMessage* message);
