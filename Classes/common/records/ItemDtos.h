// The kinds of item the server sends: owned items, goods offered or given, equipment, shop
// articles and the gem-compose records, each with its reader. Every reader starts from an empty
// record (lists and the cached tooltip included), so a record may be read again in place.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "common/records/ItemBaseDto.h"

class InputMessage;

// An item the player owns.
class StoreItemDto : public ItemBaseDto {
public:
    long long m_uid = 0;       // the instance id every request about the item carries
    bool m_stackable = false;  // shown as "count/maximum"
    int m_count = 0;
    int m_maxCount = 0;
    bool m_spareFlag1 = false;
    long long m_remainTime = 0;  // milliseconds left at receipt; 0 does not expire; > 0 claimable
    bool m_spareFlag2 = false;
    int m_spareInt1 = 0;
    int m_priceExtra = 0;       // already added into m_price by the reader
    bool m_spareFlag3 = false;  // usable

    bool usable() const { return m_spareFlag3; }
};

// An item offered in a shop or given as a reward.
class GoodsDto : public ItemBaseDto {
public:
    // A gem's attribute text comes with the record; other types use the common text.
    std::string getAttributeString() const override;

    int m_buyLimit = 0;  // 0: no limit
    int m_buyCount = 0;
    bool m_listFlag = false;  // not on the wire: the listing shop prices it in yuanbao
    int m_shopKind = 0;       // not on the wire: the shop kind that listed it
    std::string m_gemAttribute;
    int m_goodsId = 0;  // the quantity (the id a purchase sends back is m_templateId)

    int quantity() const { return m_goodsId; }
};

// A piece of equipment.
class EquipDto : public ItemBaseDto {
public:
    long long m_uid = 0;
    int m_equipInt1 = 0;
    bool m_equipFlag1 = false;
    int m_equipInt2 = 0;          // copper cost of forging
    bool m_equipFlag2 = false;    // can be downgraded
    int m_equipInt3 = 0;          // copper paid back for a downgrade
    std::string m_attributeName;  // name of the general wearing it; empty when nobody does
    // Third: temper bonus already in m_attributeValue; fifth: pending temper bonus (negative when
    // none); sixth: crystals a degeneration gives.
    std::array<int, 7> m_equipValues{};

    const std::string& wearerName() const { return m_attributeName; }
    int forgeCost() const { return m_equipInt2; }
    bool canDowngrade() const { return m_equipFlag2; }
    int downgradeRefund() const { return m_equipInt3; }
    int temperBonus() const { return m_equipValues[2]; }
    int pendingTemper() const { return m_equipValues[4]; }
    int degenerationCrystals() const { return m_equipValues[5]; }

protected:
    bool showsPrice() const override { return false; }
};

// An article of a shop.
class MerchandiseDto : public ItemBaseDto {
public:
    long long m_uid = 0;
    bool m_merchFlag = false;
};

// What composing a gem takes; none of the common item fields is on the wire for it.
class ComposeItemDto : public ItemBaseDto {
public:
    int m_composeId = 0;        // 0: nothing to compose
    std::string m_composeName;  // the resulting gem
    std::string m_composeIcon;
    int m_composeInt1 = 0;  // target level
    int m_composeInt2 = 0;
    float m_composeRate = 0;
    int m_composeInt3 = 0;
    std::string m_composeText1;  // gem kind name
    int m_composeInt4 = 0;
    std::string m_composeText2;  // material name
    // Count needed, count owned, yuanbao price of the missing pieces, level-one gems needed in all,
    // level-one gems owned, one unused.
    std::array<int, 6> m_composeValues{};

    int targetLevel() const { return m_composeInt1; }
    const std::string& gemKindName() const { return m_composeText1; }
    const std::string& materialName() const { return m_composeText2; }
};

// A gem of the compose list: the gem and how many the player owns.
class ComposeStoneDto : public ItemBaseDto {
public:
    StoneDto m_stone;
    int m_composeCount = 0;
};

void readStoreItemDto(StoreItemDto& item, InputMessage* message);
void readGoodsDto(GoodsDto& item, InputMessage* message);
void readEquipDto(EquipDto& item, InputMessage* message);
void readMerchandiseDto(MerchandiseDto& item, InputMessage* message);
void readComposeItemDto(ComposeItemDto& item, InputMessage* message);
void readComposeStoneDto(ComposeStoneDto& item, InputMessage* message);
