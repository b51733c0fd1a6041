// The battle record reader: every field family, the formation fallback, signed bytes and unsigned
// state counts, the bounds on hostile counts and cut-short records, and re-reading after a rewind.
#include <gtest/gtest.h>

#include "battle/record/FightRecord.h"
#include "game/battle/FightBodies.h"

namespace game::test::battle {
namespace {

// Three operations cover the different layouts on the wire: types 1 and 2 carry a target, effect,
// caption and kind, while type 3 carries a state code and value instead. Each is followed by its
// own state entries.
RecordPlan fullRecord() {
    RecordPlan r = duel();
    r.a.buff = "zhanyi";
    // Index 4 is slot 5 on the wire. The hp differs from the maximum so that swapping the two
    // fields would be noticed.
    r.b.slots[4] = SlotPlan{"弓手", "qiangke", 26, 800, 640, 3, 1, 0, 2};
    r.ops = {
        {.type = 1,
         .actorSide = 1,
         .actorSlot = 1,
         .targetSide = 2,
         .targetSlot = 5,
         .effect = "pugong",
         .kind = 1,
         .states = {{2, 5, 1, 300}, {1, 1, 2, 30}}},
        {.type = 3,
         .actorSide = 2,
         .actorSlot = 5,
         .stateCode = 11,
         .stateValue = -2,
         .states = {{1, 1, 1, 9}}},
        {.type = 2,
         .actorSide = 2,
         .actorSlot = 1,
         .targetSide = 1,
         .targetSlot = 1,
         .effect = "huoyan",
         .caption = "烈焰焚天",
         .kind = 2,
         .states = {{1, 1, 1, 500}}},
    };
    r.cultivation = 120, r.reputation = 15, r.copper = 3500;
    r.rewards = {{"金创药", "jinchuangyao", 2, 3}, {"玄铁剑", "xuantiejian", 4, 1}};
    r.skipAllowed = true;
    r.buff = 2;
    return r;
}

TEST(FightRecord, ReadsEveryFieldFamilyInWireOrder) {
    auto message = received(recordBody(fullRecord()));
    FightRecord record = readFightRecord(*message, false);
    // Nothing left and no overrun together mean that the reader took exactly the bytes written; a
    // field read at the wrong width would break one or the other, or shift the values below.
    EXPECT_EQ(message->remaining(), 0);
    EXPECT_FALSE(message->overrun());

    EXPECT_EQ(record.m_sideA.m_name, "甲方");
    EXPECT_EQ(record.m_sideA.m_level, 30);
    EXPECT_EQ(record.m_sideA.m_buffKey, "zhanyi");
    EXPECT_EQ(record.m_sideB.m_headKey, "shanzei");
    EXPECT_EQ(record.m_reportId, "R1");
    // The wire's 9 is stored as 0: the reader subtracts 9 from the formation.
    EXPECT_EQ(record.m_sideA.m_formation, 0);

    const FightSlot& archer = record.m_sideB.m_slots[4];
    EXPECT_TRUE(archer.m_present);
    EXPECT_EQ(archer.m_name, "弓手");
    EXPECT_EQ(archer.m_modelKey, "qiangke");
    EXPECT_EQ(archer.m_level, 26);
    EXPECT_EQ(archer.m_hpMax, 800);
    EXPECT_EQ(archer.m_hp, 640);
    EXPECT_EQ(archer.m_quality, 3);
    EXPECT_EQ(archer.m_star, 1);
    EXPECT_EQ(archer.m_attType, 0);
    EXPECT_EQ(archer.m_job, 2);
    // An empty slot is a lone false flag on the wire, with no fields after it.
    EXPECT_FALSE(record.m_sideB.m_slots[3].m_present);

    ASSERT_EQ(record.m_operations.size(), 3u);
    const FightOperation& hit = record.m_operations[0];
    EXPECT_EQ(hit.m_targetSlot, 4) << "slots are 0-based in memory";
    // The wire holds the bare name "pugong"; the reader adds the folder and the extension. A type
    // 3 operation has no effect on the wire, and its path stays empty.
    EXPECT_EQ(hit.m_effectPath, "fight/effects/pugong.xml");
    ASSERT_EQ(hit.m_states.size(), 2u);
    EXPECT_EQ(hit.m_states[1].m_stateCode, 2);
    EXPECT_EQ(hit.m_states[1].m_value, 30);
    const FightOperation& shield = record.m_operations[1];
    EXPECT_EQ(shield.m_stateCode, 11);
    EXPECT_EQ(shield.m_stateValue, -2);
    EXPECT_TRUE(shield.m_effectPath.empty());
    EXPECT_EQ(shield.m_states.size(), 1u) << "a state change's entries are read, even if never applied";
    // This also shows that the entries of the operation before were consumed: skipped ones would
    // have shifted every field from here on.
    EXPECT_EQ(record.m_operations[2].m_caption, "烈焰焚天");

    const FightResultData& data = record.m_resultData;
    EXPECT_EQ(data.m_title, "胜利");
    EXPECT_EQ(data.m_versus, "甲方 VS 乙方");
    EXPECT_EQ(data.m_reportId, "R1");
    EXPECT_EQ(data.m_cultivation, 120);
    EXPECT_EQ(data.m_reputation, 15);
    EXPECT_EQ(data.m_copper, 3500);
    EXPECT_EQ(data.m_firstName, "金创药");
    EXPECT_EQ(data.m_firstIcon, "jinchuangyao");
    EXPECT_EQ(data.m_firstCount, 3);
    EXPECT_EQ(data.m_secondName, "玄铁剑");
    EXPECT_EQ(data.m_background, "zhulin");
    EXPECT_TRUE(record.m_skipAllowed);
    EXPECT_EQ(record.m_buff, 2);
}

TEST(FightRecord, TitlesTheResultFromSideA) {
    // Only 1 and 2 have titles of their own; every other value tried, the negative one included,
    // reads as a draw.
    for (auto [byte, title] : {std::pair{1, "胜利"}, {2, "失败"}, {0, "平局"}, {3, "平局"}, {-1, "平局"}}) {
        RecordPlan r = duel();
        r.result = byte;
        auto message = received(recordBody(r));
        EXPECT_EQ(readFightRecord(*message, false).m_resultData.m_title, title) << byte;
    }
}

TEST(FightRecord, SideBFormationBelowNineFallsBackToTheThird) {
    // Both sides subtract 9, but side B takes 2 when the wire value is below 9. The byte is
    // signed: 200 reads as -56, which gives -65 on side A and the fallback 2 on side B. Side A
    // keeps its negative results, as with 8 giving -1.
    struct Case {
        int a, b, wantA, wantB;
    } cases[] = {{9, 16, 0, 7}, {8, 8, -1, 2}, {0, 0, -9, 2}, {17, 200, 8, 2}, {200, 17, -65, 8}};
    for (const Case& c : cases) {
        RecordPlan r = duel();
        r.a.formation = c.a, r.b.formation = c.b;
        auto message = received(recordBody(r));
        FightRecord record = readFightRecord(*message, false);
        EXPECT_EQ(record.m_sideA.m_formation, c.wantA);
        EXPECT_EQ(record.m_sideB.m_formation, c.wantB);
        // Of the indexes reached here, 2 and 7 have a picture and 8 has none, which yields an
        // empty path.
        EXPECT_EQ(matrixPicture(c.wantB).empty(), c.wantB > 7);
    }
    EXPECT_EQ(matrixPicture(2), "matrix/xingguang.png");
}

TEST(FightRecord, ReadsAtMostTwoRewardsAndTheFlagsFromWhatFollows) {
    RecordPlan r = duel();
    r.rewards = {{"金创药", "jinchuangyao", 2, 3}};
    auto one = received(recordBody(r));
    FightRecord record = readFightRecord(*one, true);
    EXPECT_EQ(record.m_resultData.m_firstName, "金创药");
    EXPECT_TRUE(record.m_resultData.m_secondName.empty());
    EXPECT_TRUE(record.m_resultData.m_isReplay);

    // A count of 3 with three entries: the third entry's first bytes become the skip flag and buff.
    r.rewards = {{"甲", "a", 1, 1}, {"乙", "b", 1, 1}, {"丙", "c", 1, 1}};
    auto three = received(recordBody(r));
    record = readFightRecord(*three, false);
    EXPECT_EQ(record.m_resultData.m_secondName, "乙");
    EXPECT_FALSE(record.m_skipAllowed) << "the high byte of the name's count";
    EXPECT_GT(three->remaining(), 0);
}

TEST(FightRecord, StateCountsAreUnsignedAndSlotsOutOfRangeStayOutOfRange) {
    RecordPlan r = duel();
    r.a.slots[0]->star = 200;  // a signed byte like every field but the state count
    OpPlan op{.type = 1, .actorSlot = 1, .targetSlot = 1, .kind = 0};
    // Two hundred entries need a count byte above 127; read as signed it would be -56.
    for (int i = 0; i < 200; ++i) op.states.push_back({2, 1, 1, 1});
    op.states[0] = {2, 0, 1, 5};
    op.states[1] = {2, 10, 1, 5};
    op.states[2] = {2, 255, 1, 5};
    r.ops = {op};
    auto message = received(recordBody(r));
    FightRecord record = readFightRecord(*message, false);
    ASSERT_EQ(record.m_operations.size(), 1u);
    const auto& states = record.m_operations[0].m_states;
    ASSERT_EQ(states.size(), 200u) << "a count above 127 is not negative";
    // The reader subtracts 1 from a slot and does not clamp it: 0, 10 and 255 become -1, 9 and
    // 254. Whoever indexes a side with such a slot has to ask isSlot first.
    EXPECT_EQ(states[0].m_slot, -1);
    EXPECT_EQ(states[1].m_slot, 9);
    EXPECT_EQ(states[2].m_slot, 254);
    for (int slot : {-1, 9, 254}) EXPECT_FALSE(fight::isSlot(slot));
    EXPECT_EQ(record.m_sideA.m_slots[0].m_star, -56) << "draws no stars rather than two hundred";
    EXPECT_FALSE(message->overrun());
}

TEST(FightRecord, HostileCountsCostNoMoreThanTheBytesThere) {
    RecordPlan r = duel();
    // The record claims 32767 operations but holds one, which in turn claims 255 states and has
    // none, so the reader runs on into the bytes that follow.
    r.opCount = 32767;
    r.ops = {{.type = 3, .actorSlot = 1, .stateCode = 1, .stateValue = 5, .stateCount = 255}};
    auto message = received(recordBody(r));
    FightRecord record = readFightRecord(*message, false);
    // The shortest operation takes four bytes (type, side, slot and state count) and a state entry
    // takes five, so dividing the message length by these gives the most that could really be
    // there.
    EXPECT_LE(record.m_operations.size(), static_cast<std::size_t>(message->getLeng() / 4));
    for (const FightOperation& op : record.m_operations)
        EXPECT_LE(op.m_states.size(), static_cast<std::size_t>(message->getLeng() / 5));

    r.opCount = -5;
    auto negative = received(recordBody(r));
    EXPECT_TRUE(readFightRecord(*negative, false).m_operations.empty());
}

TEST(FightRecord, ACutShortRecordReadsAsZerosAtEveryLength) {
    sandbox::Body body = recordBody(fullRecord());
    // The full length is left out on purpose: every shorter one cuts at least into the last field,
    // so each must report an overrun.
    for (std::size_t length = 0; length < body.size(); ++length) {
        auto message = received(body, length);
        FightRecord record = readFightRecord(*message, false);
        EXPECT_LE(record.m_operations.size(), 3u);
        EXPECT_TRUE(message->overrun()) << length;
    }
}

TEST(FightRecord, ReadingAgainAfterARewindGivesTheSameRecord) {
    auto message = received(recordBody(fullRecord()));
    FightRecord first = readFightRecord(*message, false);
    // Reading moves the message's position to its end, so the second read needs this rewind to see
    // the record again.
    message->resetPoInt32();
    FightRecord second = readFightRecord(*message, false);
    EXPECT_EQ(second.m_operations.size(), first.m_operations.size());
    EXPECT_EQ(second.m_resultData.m_secondName, first.m_resultData.m_secondName);
    EXPECT_EQ(second.m_sideB.m_slots[4].m_name, first.m_sideB.m_slots[4].m_name);
    EXPECT_EQ(second.m_buff, first.m_buff);
}

}  // namespace
}  // namespace game::test::battle
