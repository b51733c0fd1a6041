/*
 * Reads one recharge offer; the reads follow the order of the message's fields and must keep it.
 */
#include "entry/recharge/PurchaseGoodsDto.h"

#include "base/InputMessage.h"

void readPurchaseGoodsDto(PurchaseGoodsDto& goods, InputMessage* message) {
    goods.m_id = message->getInt32();
    goods.m_name = message->getUTF8String();
    goods.m_price = message->getInt32();
    goods.m_gold = message->getInt32();
    goods.m_giftGold = message->getInt32();
    goods.m_icon = message->getUTF8String();
}
