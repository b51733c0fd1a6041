/*
 * Feeds the sample bodies through the record readers and checks where each value lands. Readers
 * fill an existing object, so the tests also put data in beforehand to see what a read replaces
 * and what it keeps. Finding nothing remaining and no overrun at the end shows that a reader took
 * exactly the bytes of its record. That matters because records follow each other in one message
 * without a check between them.
 */
#include <gtest/gtest.h>

#include "RecordBodies.h"
#include "common/records/CaravanRecords.h"
#include "common/records/GeneralDto.h"
#include "common/records/LegionRecords.h"
#include "common/records/PlayerDto.h"

namespace {

TEST(SharedRecords, GeneralReadsAllFortyNineValuesAndKeepsItsEquipment) {
    MessagePtr message = generalBody().message();
    GeneralDto general;
    // These three are set before the read to see what becomes of them: the kind must turn to
    // kFull, while the simple text and the two equipment entries must survive, as they are not
    // part of this record.
    general.m_kind = GeneralDto::kSimple;
    general.m_simpleText = "gy_model";
    general.m_equips.resize(2);
    readGeneralDto(general, message.get());
    EXPECT_EQ(general.m_kind, GeneralDto::kFull);
    EXPECT_EQ(general.m_generalId, 42);
    EXPECT_EQ(general.m_name, "关羽");
    EXPECT_EQ(general.m_headImage, "guanyu");
    EXPECT_EQ(general.m_level, 60);
    EXPECT_EQ(general.m_power, 9999);
    EXPECT_EQ(general.m_job, "武将");
    EXPECT_EQ(general.m_quality, 5);
    EXPECT_EQ(general.m_aptitude, 88);
    EXPECT_EQ(general.m_starValue, 35);
    EXPECT_EQ(general.m_hp, 1200);
    EXPECT_EQ(general.m_hpMax, 1500);
    EXPECT_EQ(general.m_skillName, "拖刀计");
    EXPECT_EQ(general.m_skillEffect, "造成伤害");
    // Listed in wire order, so index i holds position 14 + i and must equal that position times
    // 100. Force, inner and spirit each come as a value, a minimum and a maximum, in that order.
    const int fourteenToTwentyEight[] = {
        general.m_heartGrade,  general.m_heartLayer,   general.m_force,       general.m_forceMin,
        general.m_forceMax,    general.m_inner,        general.m_innerMin,    general.m_innerMax,
        general.m_spirit,      general.m_spiritMin,    general.m_spiritMax,   general.m_generalInt25,
        general.m_copperPrice, general.m_generalInt27, general.m_rebirthState};
    for (int i = 0; i < 15; ++i) EXPECT_EQ(fourteenToTwentyEight[i], (14 + i) * 100) << "position " << 14 + i;
    EXPECT_TRUE(general.m_generalFlag29);
    EXPECT_TRUE(general.defeated());
    EXPECT_EQ(general.m_reincarnation, 3100);
    EXPECT_TRUE(general.m_generalFlag32);
    EXPECT_EQ(general.m_exp, 3300);
    EXPECT_EQ(general.m_expNext, 3400);
    EXPECT_EQ(general.m_trainStar, 3500);
    EXPECT_EQ(general.m_trainTime, 90000);
    EXPECT_TRUE(general.inTraining());
    // Positions 37 to 42, checked the same way: m_forceNow is third and must be 3900.
    const int thirtySevenToFortyTwo[] = {general.m_stimulateCultivation,
                                         general.m_stimulateExp,
                                         general.m_forceNow,
                                         general.m_innerNow,
                                         general.m_spiritNow,
                                         general.m_generalInt42};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(thirtySevenToFortyTwo[i], (37 + i) * 100) << "position " << 37 + i;
    EXPECT_TRUE(general.m_deployed);
    // The compare values arrive in the reverse order of the earlier groups: spirit, inner, force,
    // and then aptitude. Matching them to the order used above would swap force and spirit.
    EXPECT_EQ(general.m_spiritCompare, 4400);
    EXPECT_EQ(general.m_innerCompare, 4500);
    EXPECT_EQ(general.m_forceCompare, 4600);
    EXPECT_EQ(general.m_aptitudeCompare, 4700);
    EXPECT_EQ(general.jobFeature(), "勇猛");
    EXPECT_EQ(general.animationKey(), "gy_fight");
    EXPECT_EQ(general.m_equips.size(), 2u);
    EXPECT_EQ(general.m_simpleText, "gy_model");
    // Nothing left over and no read past the end: together they show that exactly 49 values of the
    // right widths were taken.
    EXPECT_EQ(message->remaining(), 0);
    EXPECT_FALSE(message->overrun());
}

TEST(SharedRecords, ShortGeneralChangesOnlyItsIdAndTexts) {
    GeneralDto general;
    // The full read comes first so that there are old values to keep. The temporary message lives
    // until the end of this statement, and the general's values must outlast it.
    readGeneralDto(general, generalBody().message().get());
    MessagePtr message = WireBody().i64(7).str("赵云").str("zhaoyun").str("zy_model").message();
    readSimpleGeneralDto(general, message.get());
    EXPECT_EQ(general.m_kind, GeneralDto::kSimple);
    EXPECT_EQ(general.m_generalId, 7);
    EXPECT_EQ(general.m_name, "赵云");
    EXPECT_EQ(general.m_headImage, "zhaoyun");
    EXPECT_EQ(general.m_simpleText, "zy_model");
    // Level and animation key still come from the earlier full record. The key stays gy_fight even
    // though the kind is now kSimple and the simple text is zy_model.
    EXPECT_EQ(general.m_level, 60);
    EXPECT_EQ(general.animationKey(), "gy_fight");
    EXPECT_EQ(message->remaining(), 0);
}

TEST(SharedRecords, DivineSkillGeneralReadsFiguresAndWornItems) {
    MessagePtr message = sgGeneralBody().message();
    SGGeneralDto general;
    // Unlike the equipment of GeneralDto, this list is part of the record: the three old entries
    // must be replaced by the single one read.
    general.m_magicItems.resize(3);
    readSGGeneralDto(general, message.get());
    EXPECT_EQ(general.m_generalId, 43);
    EXPECT_EQ(general.m_name, "张飞");
    EXPECT_EQ(general.m_headImage, "zhangfei");
    EXPECT_EQ(general.m_sgValues, (std::array<int, 6>{1, 2, 3, 4, 5, 6}));
    // level() returns the second of the six values, so the order of that array matters beyond this
    // check.
    EXPECT_EQ(general.level(), 2);
    EXPECT_EQ(general.m_sgTexts, (std::array<std::string, 4>{"5%", "6%", "7%", "8%"}));
    EXPECT_EQ(general.m_sgNumbers, (std::array<int, 4>{11, 12, 13, 14}));
    // ASSERT, because the next line indexes the first entry and must not run on an empty list. The
    // three ids come from the end of the nested item, so finding them shows that its earlier lists
    // were read with the right lengths.
    ASSERT_EQ(general.m_magicItems.size(), 1u);
    EXPECT_EQ(general.m_magicItems[0].m_magicIds.size(), 3u);
    EXPECT_EQ(message->remaining(), 0);
    EXPECT_FALSE(message->overrun());
}

TEST(SharedRecords, PlayerPropCaravanAndLegionRecordsReadEveryField) {
    // Seven different records are joined in one message and must be read back in the same order. A
    // reader that takes one value too many or too few spoils the records after it, so the first
    // failing check points to the faulty reader or the one just before it.
    MessagePtr message = WireBody()
                             .body(playerBody())
                             .body(propBody())
                             .body(caravanItemBody())
                             .body(caravanNpcBody())
                             .body(legionBody())
                             .body(legionMemberBody())
                             .body(legionTechBody())
                             .message();
    PlayerDto player;
    readPlayerDto(player, message.get());
    EXPECT_EQ(player.m_playerId, 12345678901LL);
    EXPECT_EQ(player.m_playerName, "路人甲");
    // Accessors are checked in place of the fields where the record has them, which ties each of
    // them to its position on the wire.
    EXPECT_EQ(player.level(), 33);
    EXPECT_EQ(player.title(), "侠客");
    EXPECT_EQ(player.legionName(), "青龙帮");
    EXPECT_EQ(player.location(), "洛阳");
    EXPECT_EQ(player.headImage(), "head_3");

    SimplePropDto prop;
    readSimplePropDto(prop, message.get());
    EXPECT_EQ(prop.m_propName, "铁矿");
    EXPECT_EQ(prop.m_propText, "ore");
    EXPECT_EQ(prop.m_propQuality, 3);
    EXPECT_EQ(prop.m_propNumber, 12);

    CaravanItemDto caravan;
    readCaravanItemDto(caravan, message.get());
    EXPECT_EQ(caravan.m_caravanId, 71);
    EXPECT_EQ(caravan.m_ownerId, 72);
    EXPECT_EQ(caravan.level(), 73);
    EXPECT_EQ(caravan.subtitle(), "押镖");
    EXPECT_EQ(caravan.m_caravanLong1, 74);
    EXPECT_EQ(caravan.carCount(), 75);
    // The time left is handed out as sent, in milliseconds, without conversion to seconds.
    EXPECT_EQ(caravan.remainingMs(), 76000);
    EXPECT_EQ(caravan.counterpartName(), "王五");
    EXPECT_EQ(caravan.profit(), 77);
    EXPECT_TRUE(caravan.m_notReceived);

    CaravanNpcDto npc;
    readCaravanNpcDto(npc, message.get());
    EXPECT_EQ(npc.m_npcId, 81);
    EXPECT_EQ(npc.m_npcName, "胡商");
    EXPECT_EQ(npc.m_npcTitle, "西域");
    EXPECT_EQ(npc.merchantSkill(), "砍价");
    EXPECT_EQ(npc.m_npcInt, 82);
    EXPECT_EQ(npc.merchantEffect(), "收益+5%");
    EXPECT_TRUE(npc.m_npcFlag);

    LegionDto legion;
    readLegionDto(legion, message.get());
    EXPECT_EQ(legion.m_legionId, 91);
    EXPECT_EQ(legion.m_legionName, "青龙帮");
    EXPECT_EQ(legion.m_legionLevel, 92);
    EXPECT_EQ(legion.rank(), 93);
    EXPECT_EQ(legion.forceName(), "蜀国");
    EXPECT_EQ(legion.memberCount(), 94);
    EXPECT_EQ(legion.m_memberMax, 95);
    EXPECT_EQ(legion.badgeLevel(), 96);
    // Four texts in a row go into one array, so the wire order is also the index order.
    EXPECT_EQ(legion.m_legionTexts, (std::array<std::string, 4>{"金徽", "龙旗", "t3", "t4"}));
    EXPECT_EQ(legion.m_legionInt4, 97);
    EXPECT_EQ(legion.m_legionLong, 98);
    EXPECT_EQ(legion.leader(), "帮主甲");
    EXPECT_EQ(legion.m_legionInt5, 99);
    EXPECT_EQ(legion.sign(), "替天行道");

    LegionMemberDto member;
    readLegionMemberDto(member, message.get());
    EXPECT_EQ(member.m_memberId, 101);
    EXPECT_EQ(member.m_memberName, "成员乙");
    EXPECT_EQ(member.m_memberLevel, 102);
    EXPECT_EQ(member.m_memberInt1, 103);
    EXPECT_EQ(member.m_memberTexts, (std::array<std::string, 4>{"t1", "长老", "长安", "虎旗"}));
    // position() is the second member text and contributionRank() below is the last of the four
    // numbers, 107. Reordering either array would change what these return without any compile
    // error.
    EXPECT_EQ(member.position(), "长老");
    EXPECT_EQ(member.m_memberNumbers, (std::array<int, 4>{104, 105, 106, 107}));
    EXPECT_EQ(member.contributionRank(), 107);
    EXPECT_EQ(member.m_memberText5, "签名");

    LegionTechDto tech;
    readLegionTechDto(tech, message.get());
    EXPECT_EQ(tech.m_techId, 111);
    EXPECT_EQ(tech.m_techName, "锻造术");
    EXPECT_EQ(tech.m_techLevel, 112);
    EXPECT_EQ(tech.m_techText, "未设置");
    EXPECT_EQ(tech.m_techInt1, 113);
    EXPECT_EQ(tech.m_techInt2, 114);
    EXPECT_TRUE(tech.m_techFlag);
    EXPECT_EQ(tech.m_techInt3, 115);
    // Checked once after the last record: it covers the total length of all seven reads.
    EXPECT_EQ(message->remaining(), 0);
    EXPECT_FALSE(message->overrun());
}

}  // namespace
