/*
 * Fills the item records from a message, field by field in wire order, and picks the attribute
 * text of offered goods. The getters take no position, so the sequence of calls is the format:
 * swapping two lines or reading another width shifts everything after it. Each kind has its own
 * order and its own subset of the shared base fields, and a field its reader does not set keeps
 * the default of the fresh record. Nested lists and the gem are read by their own readers from the
 * same message, at the point where they stand.
 */
#include "common/records/ItemDtos.h"

#include "base/CountedList.h"
#include "base/InputMessage.h"

std::string GoodsDto::getAttributeString() const {
    // Type 14 returns the text as it came from the wire, while type 1 with value 50 falls through
    // to the base and gives "普攻+50". The tooltip skips the main attribute for type 14, so there
    // this text appears through compare() or a direct call.
    return m_itemType == 14 ? m_gemAttribute : ItemBaseDto::getAttributeString();
}

void readStoreItemDto(StoreItemDto& item, InputMessage* message) {
    item = StoreItemDto{};
    item.m_uid = message->getInt64();
    item.m_templateId = message->getInt32();
    item.m_forgeLevel = message->getInt32();
    item.m_name = message->getUTF8String();
    item.m_quality = message->getInt32();
    item.m_price = message->getInt32();
    item.m_levelLimit = message->getInt32();
    item.m_description = message->getUTF8String();
    item.m_icon = message->getUTF8String();
    item.m_stackable = message->getbool();
    item.m_count = message->getInt32();
    item.m_maxCount = message->getInt32();
    item.m_spareFlag1 = message->getbool();
    item.m_remainTime = message->getInt64();
    item.m_attributeValue = message->getInt32();
    item.m_hpBonus = message->getInt32();
    item.m_itemType = message->getInt32();
    item.m_spareFlag2 = message->getbool();
    item.m_spareInt1 = message->getInt32();
    // The extra stays in its field as received while m_price becomes the sum: 100 and 20 give 120,
    // and adding the extra again elsewhere would count it twice. The sum is taken unsigned because
    // signed overflow is undefined.
    item.m_priceExtra = message->getInt32();
    // Screens show and check one price: the wire's price and its extra together.
    item.m_price =
        static_cast<int>(static_cast<unsigned>(item.m_price) + static_cast<unsigned>(item.m_priceExtra));
    item.m_obtainWay = message->getUTF8String();
    item.m_power = message->getInt32();
    item.m_spareFlag3 = message->getbool();
    readCountedList(item.m_holes, message, readEquipHoleDto);
    readCountedList(item.m_additions, message, readAdditionAttributeDto);
    readCountedList(item.m_magicAttributes, message, readMagicAttributeDto);
}

void readGoodsDto(GoodsDto& item, InputMessage* message) {
    // This also resets m_listFlag and m_shopKind, which nothing below sets, so they have to be
    // filled in after this call and again after each new read.
    item = GoodsDto{};
    item.m_templateId = message->getInt32();
    item.m_name = message->getUTF8String();
    item.m_quality = message->getInt32();
    item.m_levelLimit = message->getInt32();
    item.m_buyLimit = message->getInt32();
    item.m_buyCount = message->getInt32();
    item.m_description = message->getUTF8String();
    item.m_icon = message->getUTF8String();
    item.m_obtainWay = message->getUTF8String();
    item.m_price = message->getInt32();
    item.m_attributeValue = message->getInt32();
    item.m_hpBonus = message->getInt32();
    item.m_itemType = message->getInt32();
    item.m_gemAttribute = message->getUTF8String();
    item.m_goodsId = message->getInt32();
}

void readEquipDto(EquipDto& item, InputMessage* message) {
    item = EquipDto{};
    item.m_uid = message->getInt64();
    item.m_name = message->getUTF8String();
    item.m_forgeLevel = message->getInt32();
    item.m_description = message->getUTF8String();
    item.m_icon = message->getUTF8String();
    item.m_itemType = message->getInt32();
    item.m_levelLimit = message->getInt32();
    item.m_attributeValue = message->getInt32();
    item.m_hpBonus = message->getInt32();
    item.m_quality = message->getInt32();
    item.m_equipInt1 = message->getInt32();
    item.m_equipFlag1 = message->getbool();
    item.m_equipInt2 = message->getInt32();
    item.m_equipFlag2 = message->getbool();
    item.m_equipInt3 = message->getInt32();
    item.m_attributeName = message->getUTF8String();
    item.m_price = message->getInt32();
    item.m_obtainWay = message->getUTF8String();
    // Takes exactly as many integers as the array has slots, seven; resizing m_equipValues would
    // change how much is read and misplace m_power and both lists.
    for (int& value : item.m_equipValues) value = message->getInt32();
    item.m_power = message->getInt32();
    readCountedList(item.m_holes, message, readEquipHoleDto);
    readCountedList(item.m_additions, message, readAdditionAttributeDto);
}

// Level limit, power and the lists are not part of this record, so the tooltip of an article has
// no power, level or gem lines.
void readMerchandiseDto(MerchandiseDto& item, InputMessage* message) {
    item = MerchandiseDto{};
    item.m_uid = message->getInt64();
    item.m_name = message->getUTF8String();
    item.m_forgeLevel = message->getInt32();
    item.m_quality = message->getInt32();
    item.m_templateId = message->getInt32();
    item.m_description = message->getUTF8String();
    item.m_icon = message->getUTF8String();
    item.m_itemType = message->getInt32();
    item.m_attributeValue = message->getInt32();
    item.m_hpBonus = message->getInt32();
    item.m_price = message->getInt32();
    item.m_merchFlag = message->getbool();
    item.m_obtainWay = message->getUTF8String();
}

void readComposeItemDto(ComposeItemDto& item, InputMessage* message) {
    item = ComposeItemDto{};
    item.m_composeId = message->getInt32();
    item.m_composeName = message->getUTF8String();
    item.m_composeIcon = message->getUTF8String();
    item.m_composeInt1 = message->getInt32();
    item.m_composeInt2 = message->getInt32();
    item.m_composeRate = message->getFloat();
    item.m_composeInt3 = message->getInt32();
    item.m_composeText1 = message->getUTF8String();
    item.m_composeInt4 = message->getInt32();
    item.m_composeText2 = message->getUTF8String();
    for (int& value : item.m_composeValues) value = message->getInt32();
}

void readComposeStoneDto(ComposeStoneDto& item, InputMessage* message) {
    item = ComposeStoneDto{};
    // The gem's data lands in m_stone and the inherited item fields keep their defaults, so this
    // record's own m_name and m_icon stay empty.
    readStoneDto(item.m_stone, message);
    item.m_composeCount = message->getInt32();
}
