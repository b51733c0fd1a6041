/*
 * Reads prepared byte bodies into the item records and compares the members with the values
 * expected from them. The fields are found by position alone, so a reader and its body must agree
 * on order and width; a slip in one field spoils those after it. The tests therefore end their
 * readings by checking what is left in the message and whether it was overrun. The last two tests
 * turn to the records as objects: reading into a used one, holding them in a mixed list and
 * copying them.
 */
#include <gtest/gtest.h>

#include "RecordBodies.h"
#include "common/records/EquipMagicDto.h"
#include "common/records/ItemDtos.h"
#include "engine/scene/Node.h"

namespace {

TEST(ItemRecords, OwnedItemReadsEveryFieldAndAddsTheExtraPrice) {
    // The -7 is no part of the item. Reading it back at the end shows that the reader stopped
    // right behind its last field.
    MessagePtr message = storeItemBody().i32(-7).message();
    StoreItemDto item;
    readStoreItemDto(item, message.get());
    EXPECT_EQ(item.m_uid, 0x0102030405060708LL);
    EXPECT_EQ(item.m_templateId, 1001);
    EXPECT_EQ(item.m_forgeLevel, 23);
    EXPECT_EQ(item.m_name, "青锋剑");
    EXPECT_EQ(item.m_quality, 4);
    // As the test's name says, the extra price is added during the reading: the 120 already holds
    // the 20 checked on the next line.
    EXPECT_EQ(item.m_price, 120);
    EXPECT_EQ(item.m_priceExtra, 20);
    EXPECT_EQ(item.m_levelLimit, 30);
    EXPECT_EQ(item.m_description, "一把好剑");
    EXPECT_EQ(item.m_icon, "sword_1");
    EXPECT_TRUE(item.m_stackable);
    EXPECT_EQ(item.m_count, 5);
    EXPECT_EQ(item.m_maxCount, 99);
    EXPECT_TRUE(item.m_spareFlag1);
    EXPECT_EQ(item.m_remainTime, 90000);
    EXPECT_EQ(item.m_attributeValue, 250);
    EXPECT_EQ(item.m_hpBonus, 40);
    EXPECT_EQ(item.m_itemType, 1);
    EXPECT_TRUE(item.m_spareFlag2);
    EXPECT_EQ(item.m_spareInt1, 77);
    EXPECT_EQ(item.m_obtainWay, "副本掉落");
    EXPECT_EQ(item.m_power, 1234);
    EXPECT_TRUE(item.usable());
    // The size is asserted and not just expected, because the lines below index the list and would
    // reach past its end if it were shorter.
    ASSERT_EQ(item.m_holes.size(), 2u);
    EXPECT_EQ(item.m_holes[0].holeId(), 1);
    EXPECT_EQ(item.m_holes[0].colour(), 2);
    EXPECT_EQ(item.m_holes[0].m_holeText, "无可镶嵌宝石");
    ASSERT_EQ(item.m_holes[1].m_stones.size(), 1u);
    const StoneDto& stone = item.m_holes[1].m_stones[0];
    EXPECT_EQ(stone.m_stoneId, 501);
    EXPECT_EQ(stone.m_stoneName, "红宝石");
    EXPECT_EQ(stone.level(), 3);
    EXPECT_EQ(stone.composeKey(), 31);
    EXPECT_TRUE(stone.m_stoneFlag);
    EXPECT_EQ(stone.imageKey(), "gem_red");
    EXPECT_EQ(stone.m_stoneDescription, "红色宝石");
    EXPECT_EQ(stone.m_flatValue, 12);
    EXPECT_EQ(stone.m_attributeName, "普攻");
    EXPECT_EQ(stone.m_stoneInt3, 7);
    EXPECT_EQ(stone.badgePower(), 88);
    EXPECT_EQ(stone.m_percentValue, 250);
    ASSERT_EQ(item.m_additions.size(), 1u);
    EXPECT_EQ(item.m_additions[0].m_type, 3);
    EXPECT_EQ(item.m_additions[0].m_name, "暴击");
    // 0.05 has no exact binary form, so the comparison allows a tiny difference; 15.5 further down
    // is exact and is compared directly.
    EXPECT_FLOAT_EQ(item.m_additions[0].m_value, 0.05f);
    ASSERT_EQ(item.m_magicAttributes.size(), 1u);
    EXPECT_EQ(item.m_magicAttributes[0].m_type, 10);
    EXPECT_EQ(item.m_magicAttributes[0].m_value, 15.5f);
    EXPECT_EQ(message->getInt32(), -7);
    EXPECT_FALSE(message->overrun());
}

TEST(ItemRecords, GoodsCarryTheirQuantityAndGemText) {
    MessagePtr message = goodsBody().message();
    GoodsDto goods;
    // Stale values are put in first, so that the zeros expected below can only come from the
    // reader.
    goods.m_forgeLevel = 5;
    goods.m_power = 6;
    readGoodsDto(goods, message.get());
    EXPECT_EQ(goods.m_templateId, 2002);
    EXPECT_EQ(goods.m_name, "金创药");
    EXPECT_EQ(goods.m_quality, 2);
    EXPECT_EQ(goods.m_levelLimit, 10);
    EXPECT_EQ(goods.m_buyLimit, 5);
    EXPECT_EQ(goods.m_buyCount, 3);
    EXPECT_EQ(goods.m_description, "疗伤");
    EXPECT_EQ(goods.m_icon, "potion");
    EXPECT_EQ(goods.m_obtainWay, "商城");
    EXPECT_EQ(goods.m_price, 50);
    EXPECT_EQ(goods.m_attributeValue, 60);
    EXPECT_EQ(goods.m_hpBonus, 70);
    EXPECT_EQ(goods.m_itemType, 14);
    EXPECT_EQ(goods.m_gemAttribute, "血量+100");
    EXPECT_EQ(goods.quantity(), 9);
    EXPECT_EQ(goods.m_forgeLevel, 0);
    EXPECT_EQ(goods.m_power, 0);
    // For item type 14 the attribute text is the gem text just as it was read. For type 6 it is
    // built from m_attributeValue, which gives the 60, and not from m_hpBonus, which is 70.
    EXPECT_EQ(goods.getAttributeString(), "血量+100");
    goods.m_itemType = 6;
    EXPECT_EQ(goods.getAttributeString(), "血量+60");
    EXPECT_FALSE(message->overrun());
    // The two checks belong together: no overrun means the reader didn't take too much, and
    // nothing remaining means it didn't take too little.
    EXPECT_EQ(message->remaining(), 0);
}

TEST(ItemRecords, EquipmentReadsWearerCostsAndTemperValues) {
    MessagePtr message = equipBody().message();
    EquipDto equip;
    readEquipDto(equip, message.get());
    EXPECT_EQ(equip.m_uid, 555);
    EXPECT_EQ(equip.m_name, "铁甲");
    EXPECT_EQ(equip.m_forgeLevel, 12);
    EXPECT_EQ(equip.m_description, "厚重");
    EXPECT_EQ(equip.m_icon, "armor_2");
    EXPECT_EQ(equip.m_itemType, 2);
    EXPECT_EQ(equip.m_levelLimit, 20);
    EXPECT_EQ(equip.m_attributeValue, 300);
    EXPECT_EQ(equip.m_hpBonus, 45);
    EXPECT_EQ(equip.m_quality, 3);
    EXPECT_EQ(equip.m_equipInt1, 11);
    EXPECT_TRUE(equip.m_equipFlag1);
    EXPECT_EQ(equip.forgeCost(), 800);
    EXPECT_TRUE(equip.canDowngrade());
    EXPECT_EQ(equip.downgradeRefund(), 400);
    EXPECT_EQ(equip.wearerName(), "张三");
    EXPECT_EQ(equip.m_price, 900);
    EXPECT_EQ(equip.m_obtainWay, "打造");
    // Seven different values make a shift by one place visible. The accessors below pick from this
    // array: temperBonus() gives the third value, pendingTemper() the fifth and
    // degenerationCrystals() the sixth.
    EXPECT_EQ(equip.m_equipValues, (std::array<int, 7>{10, 20, 30, 40, 50, 60, 70}));
    EXPECT_EQ(equip.temperBonus(), 30);
    EXPECT_EQ(equip.pendingTemper(), 50);
    EXPECT_EQ(equip.degenerationCrystals(), 60);
    EXPECT_EQ(equip.m_power, 4321);
    ASSERT_EQ(equip.m_holes.size(), 1u);
    ASSERT_EQ(equip.m_additions.size(), 2u);
    EXPECT_EQ(equip.m_additions[1].m_name, "武力");
    EXPECT_EQ(message->remaining(), 0);
    EXPECT_FALSE(message->overrun());
}

TEST(ItemRecords, ShopArticleComposeAndInlayRecordsReadEveryField) {
    // The records lie one behind the other in a single message, so the readers below have to run
    // in this same order, and each has to stop exactly at its own end for the next to start well.
    // The yellow stone and the 17 behind it form one ComposeStoneDto.
    MessagePtr message = WireBody()
                             .body(merchandiseBody())
                             .body(composeItemBody())
                             .body(stoneBody(601, "黄宝石", 0))
                             .i32(17)
                             .body(inlayStoneBody())
                             .message();
    MerchandiseDto article;
    // As with the goods above, these leftovers must be gone after the reading.
    article.m_power = 3;
    article.m_levelLimit = 4;
    readMerchandiseDto(article, message.get());
    EXPECT_EQ(article.m_uid, 777);
    EXPECT_EQ(article.m_name, "布鞋");
    EXPECT_EQ(article.m_forgeLevel, 5);
    EXPECT_EQ(article.m_quality, 1);
    EXPECT_EQ(article.m_templateId, 3003);
    EXPECT_EQ(article.m_description, "轻便");
    EXPECT_EQ(article.m_icon, "shoe");
    EXPECT_EQ(article.m_itemType, 6);
    EXPECT_EQ(article.m_attributeValue, 15);
    EXPECT_EQ(article.m_hpBonus, 25);
    EXPECT_EQ(article.m_price, 35);
    EXPECT_TRUE(article.m_merchFlag);
    EXPECT_EQ(article.m_obtainWay, "杂货");
    EXPECT_EQ(article.m_power, 0);
    EXPECT_EQ(article.m_levelLimit, 0);

    ComposeItemDto compose;
    readComposeItemDto(compose, message.get());
    EXPECT_EQ(compose.m_composeId, 9);
    EXPECT_EQ(compose.m_composeName, "二级红宝石");
    EXPECT_EQ(compose.m_composeIcon, "gem2");
    EXPECT_EQ(compose.targetLevel(), 2);
    EXPECT_EQ(compose.m_composeInt2, 41);
    EXPECT_EQ(compose.m_composeRate, 0.5f);
    EXPECT_EQ(compose.m_composeInt3, 42);
    EXPECT_EQ(compose.gemKindName(), "红宝石");
    EXPECT_EQ(compose.m_composeInt4, 43);
    EXPECT_EQ(compose.materialName(), "一级红宝石");
    // The values count up, so two that changed places would be noticed.
    EXPECT_EQ(compose.m_composeValues, (std::array<int, 6>{101, 102, 103, 104, 105, 106}));

    ComposeStoneDto gem;
    readComposeStoneDto(gem, message.get());
    EXPECT_EQ(gem.m_stone.m_stoneId, 601);
    EXPECT_EQ(gem.m_stone.m_stoneName, "黄宝石");
    // The count comes after the whole stone, so it is right only if the nested stone was read to
    // its exact end.
    EXPECT_EQ(gem.m_composeCount, 17);

    InlayStoneDto inlay;
    readInlayStoneDto(inlay, message.get());
    EXPECT_EQ(inlay.m_inlayId, 61);
    EXPECT_EQ(inlay.m_inlayName, "蓝宝石");
    EXPECT_EQ(inlay.m_inlayInt1, 3);
    EXPECT_EQ(inlay.m_inlayInt2, 1);
    EXPECT_EQ(inlay.m_inlayText1, "未用");
    EXPECT_EQ(inlay.m_inlayInt3, 20);
    EXPECT_EQ(inlay.m_inlayText2, "坚固");
    EXPECT_EQ(inlay.m_inlayValues, (std::array<int, 4>{1, 2, 3, 40}));
    EXPECT_EQ(inlay.m_inlayRate, 0);
    EXPECT_EQ(inlay.m_inlayText3, "普防");
    // The text joins m_inlayText3 with the last of the four inlay values, 40.
    EXPECT_EQ(inlay.getAttributeString(), "普防+40");
    // This one check at the end covers all the readers above, since bytes missed or taken too many
    // by an earlier one would still count here.
    EXPECT_EQ(message->remaining(), 0);
    EXPECT_FALSE(message->overrun());
}

TEST(ItemRecords, DivineSkillItemReadsAttributesSetsAndPieces) {
    MessagePtr message = equipMagicBody().message();
    EquipMagicDto item;
    readEquipMagicDto(item, message.get());
    EXPECT_EQ(item.m_uid, 9001);
    EXPECT_EQ(item.m_name, "乾坤圈");
    EXPECT_EQ(item.m_description, "神兵");
    EXPECT_EQ(item.m_icon, "ring_9");
    EXPECT_EQ(item.m_levelLimit, 30);
    // Both entries must be there before the second one is indexed.
    ASSERT_EQ(item.m_magicAttributes.size(), 2u);
    EXPECT_EQ(item.m_magicAttributes[1].m_type, 5);
    EXPECT_FLOAT_EQ(item.m_magicAttributes[1].m_value, 0.035f);
    EXPECT_EQ(item.m_bonus, 15);
    EXPECT_EQ(item.m_quality, 5);
    EXPECT_EQ(item.m_obtainWay, "神技");
    EXPECT_EQ(item.slot(), 3);
    EXPECT_EQ(item.m_price, 600);
    EXPECT_EQ(item.wearerName(), "李四");
    EXPECT_EQ(item.piecesPerIntensify(), 8);
    ASSERT_EQ(item.m_setMembers.size(), 2u);
    EXPECT_EQ(item.m_setMembers[1].m_memberName, "混天绫");
    // The two pieces differ in this flag, so a fixed value in the reader would fail one of the two
    // lines.
    EXPECT_TRUE(item.m_setMembers[0].m_owned);
    EXPECT_FALSE(item.m_setMembers[1].m_owned);
    ASSERT_EQ(item.m_setDescs.size(), 1u);
    EXPECT_EQ(item.m_setDescs[0].m_setTitle, "二件套");
    EXPECT_EQ(item.m_setDescs[0].m_setText, "攻击+10");
    EXPECT_TRUE(item.m_setDescs[0].m_active);
    EXPECT_TRUE(item.maxed());
    // The ids must keep the order in which they came.
    EXPECT_EQ(item.m_magicIds, (std::vector<int>{4, 5, 6}));
    EXPECT_EQ(message->remaining(), 0);
    EXPECT_FALSE(message->overrun());
}

// A record read again in place keeps nothing of its first reading: no list entry, no tooltip, no
// countdown label.
TEST(ItemRecords, ReadingIntoAUsedRecordStartsAfresh) {
    // This body has the same fields in the same order as storeItemBody(), but nearly all of them
    // are empty or zero. Whatever is left of the first reading would therefore stand out. The name
    // is the one text that isn't empty.
    WireBody bareItem = WireBody().i64(2).i32(0).i32(0).str("新").i32(0).i32(0).i32(0).str("").str("");
    bareItem.b(false)
        .i32(0)
        .i32(0)
        .b(false)
        .i64(0)
        .i32(0)
        .i32(0)
        .i32(1)
        .b(false)
        .i32(0)
        .i32(0)
        .str("")
        .i32(0)
        .b(false);
    // These zeros are the counts of the item's three lists: holes, additions and magic attributes.
    bareItem.i32(0).i32(0).i32(0);

    StoreItemDto item;
    readStoreItemDto(item, storeItemBody().message().get());
    // The call is made for what it leaves in m_showInfo. Without it the text would be empty anyway
    // and the check after the second reading would prove nothing.
    item.getShowInfo();
    engine::RefPtr<engine::Node> label(engine::Node::create());
    // The drain drops the pool's hold on the label and leaves the RefPtr as its owner. The label
    // then lives to the end of the test, so m_timeLabel can turn false only because the reader
    // clears it.
    engine::AutoreleasePool::current().drain();
    item.m_timeLabel = label.get();
    readStoreItemDto(item, bareItem.message().get());
    EXPECT_EQ(item.m_name, "新");
    EXPECT_TRUE(item.m_holes.empty());
    EXPECT_TRUE(item.m_additions.empty());
    EXPECT_TRUE(item.m_magicAttributes.empty());
    EXPECT_TRUE(item.m_showInfo.empty());
    EXPECT_FALSE(item.m_timeLabel);
    // The angle brackets around the name are escaped in the tooltip. Finding the new name there
    // shows that the text was built again from the second reading.
    EXPECT_NE(item.getShowInfo().find("&lt;新&gt;"), std::string::npos);

    EquipMagicDto magic;
    readEquipMagicDto(magic, equipMagicBody().message().get());
    magic.getShowInfo();
    // The same body is read twice on purpose: a reader that only appended would leave 4, 4, 2 and
    // 6 entries where 2, 2, 1 and 3 are expected.
    readEquipMagicDto(magic, equipMagicBody().message().get());
    EXPECT_EQ(magic.m_magicAttributes.size(), 2u);
    EXPECT_EQ(magic.m_setMembers.size(), 2u);
    EXPECT_EQ(magic.m_setDescs.size(), 1u);
    EXPECT_EQ(magic.m_magicIds.size(), 3u);
    EXPECT_TRUE(magic.m_showInfo.empty());

    EquipDto equip;
    readEquipDto(equip, equipBody().message().get());
    equip.getShowInfo();
    // Here the doubled lists would be 2 holes and 4 additions.
    readEquipDto(equip, equipBody().message().get());
    EXPECT_EQ(equip.m_holes.size(), 1u);
    EXPECT_EQ(equip.m_additions.size(), 2u);
    EXPECT_TRUE(equip.m_showInfo.empty());

    EquipHoleDto hole;
    // Two stones first and then one: appending would give 3, and writing over the old entries
    // without shortening the list would give 2.
    readEquipHoleDto(hole, holeBody(1, {stoneBody(1, "a"), stoneBody(2, "b")}).message().get());
    readEquipHoleDto(hole, holeBody(1, {stoneBody(3, "c")}).message().get());
    ASSERT_EQ(hole.m_stones.size(), 1u);
    EXPECT_EQ(hole.m_stones[0].m_stoneName, "c");

    InlayStoneDto inlay;
    readInlayStoneDto(inlay, inlayStoneBody().message().get());
    // This record's m_showInfo is filled first as well, so that the second reading has something
    // to clear.
    inlay.getShowInfo();
    readInlayStoneDto(inlay, inlayStoneBody().message().get());
    EXPECT_TRUE(inlay.m_showInfo.empty());
}

TEST(ItemRecords, MixedListsHoldPooledRecordsAndCopiesAreNewObjects) {
    // Objects from engine::create are still held by the pool. After the drain the list is their
    // one owner, so the count is 1 and they go when the list does.
    std::vector<engine::RefPtr<GameItem>> list{engine::create<StoreItemDto>(), engine::create<StoneDto>()};
    engine::AutoreleasePool::current().drain();
    ASSERT_EQ(list[0]->referenceCount(), 1);
    auto* owned = dynamic_cast<StoreItemDto*>(list[0].get());
    ASSERT_NE(owned, nullptr);
    // The list holds only base pointers, so the cast tells the kinds apart; for the stone it gives
    // null.
    EXPECT_EQ(dynamic_cast<StoreItemDto*>(list[1].get()), nullptr);
    readStoreItemDto(*owned, storeItemBody().message().get());
    // The copy lives on the stack and has a count and lists of its own. Emptying its holes leaves
    // the two in the listed item untouched.
    StoreItemDto copy = *owned;
    EXPECT_EQ(copy.referenceCount(), 1);
    EXPECT_EQ(copy.m_holes.size(), 2u);
    copy.m_holes.clear();
    EXPECT_EQ(owned->m_holes.size(), 2u);
}

}  // namespace
