// Battles made up at random, from every operation type and effect kind, with absent slots,
// missing animations and stray indexes among them: each one, watched to the end or skipped at
// any moment, reaches its result with every figure's HP the record's sum of losses and gains.
#include <gtest/gtest.h>

#include <array>
#include <random>

#include "game/battle/BattleTest.h"

namespace game::test::battle {
namespace {

// Effect names with full animations ("pugong", "huoyan", "feijian", "leiting"), with parts
// missing, or none at all.
const char* const kEffects[] = {"", "pugong", "huoyan", "feijian", "leiting", "nosuch"};
const char* const kModels[] = {"daoke", "jianke", "nvxia", "qiangke", "nosuchfigure"};

struct Generated {
    RecordPlan record;
    // Expected HP by side (0 side A, 1 side B) and 0-based slot.
    std::array<std::array<float, 9>, 2> hp{};
};

class RecordMaker {
public:
    explicit RecordMaker(unsigned seed) : m_random(seed) {}

    Generated make() {
        Generated g;
        RecordPlan& r = g.record;
        for (int side = 0; side < 2; ++side) {
            SidePlan& s = side == 0 ? r.a : r.b;
            s.formation = pick(0, 20);
            for (int slot = 0; slot < 9; ++slot) {
                if (slot != 0 && pick(0, 2) == 0) continue;
                SlotPlan plan;
                plan.model = kModels[pick(0, 4)];
                plan.hpMax = pick(0, 3) == 0 ? 0 : 2000;
                plan.hp = pick(200, 2000);
                plan.attType = pick(0, 2);
                plan.star = pick(0, 3);
                s.slots[slot] = plan;
                g.hp[side][slot] = static_cast<float>(plan.hp);
            }
        }
        int ops = pick(0, 14);
        for (int i = 0; i < ops; ++i) r.ops.push_back(operation(g));
        if (pick(0, 1)) r.rewards = {{"金创药", "jinchuangyao", 2, 3}};
        r.result = pick(0, 3);
        return g;
    }

private:
    int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Mostly a side code and a slot that name a figure; now and then a stray one.
    int side() { return pick(0, 9) == 0 ? 3 : pick(1, 2); }
    int slot() { return pick(0, 11) == 0 ? pick(10, 200) : pick(1, 9); }

    OpPlan operation(Generated& g) {
        OpPlan op;
        const int types[] = {1, 2, 3, 4, 1, 2, 4, 0, 7};
        op.type = types[pick(0, 8)];
        op.actorSide = side();
        op.actorSlot = slot();
        op.targetSide = side();
        op.targetSlot = slot();
        op.effect = kEffects[pick(0, 5)];
        op.caption = op.type == 2 ? "绝技" : "";
        op.kind = pick(0, 6);
        if (op.type == 3) {
            op.stateCode = pick(1, 17);
            op.stateValue = pick(-50, 600);
            apply(g, op.actorSide, op.actorSlot, op.stateCode, op.stateValue);
            // A type 3 operation's own list is read but never applied.
            op.states = {{1, 1, 1, 999}};
            return op;
        }
        for (int n = pick(0, 4); n > 0; --n) {
            StatePlan s{side(), slot(), pick(1, 18), pick(-50, 700)};
            op.states.push_back(s);
            apply(g, s.side, s.slot, s.code, s.value);
        }
        return op;
    }

    // Only HP losses and gains move HP, and only on a figure the record introduced; a state on
    // an absent slot still counts, as the figure is there, only invisible.
    static void apply(Generated& g, int side, int wireSlot, int code, int value) {
        if (wireSlot < 1 || wireSlot > 9) return;
        float& hp = g.hp[side == 1 ? 0 : 1][wireSlot - 1];
        if (code == 1) hp -= static_cast<float>(value);
        if (code == 4) hp += static_cast<float>(value);
    }

    std::mt19937 m_random;
};

class GeneratedRecord : public BattleTest {
protected:
    void expectSums(GameFight* fight, const Generated& g, const std::string& what) {
        for (int side = 0; side < 2; ++side) {
            for (int slot = 0; slot < 9; ++slot) {
                FightRole* role = fight->roleAt(side == 0 ? 1 : 2, slot);
                const auto& plan = (side == 0 ? g.record.a : g.record.b).slots[slot];
                if (!plan) continue;
                EXPECT_FLOAT_EQ(role->getHp(), g.hp[side][slot])
                    << what << " side " << side << " slot " << slot;
            }
        }
    }
    // Long enough for any generated battle: every operation's stages, the chest and the panel.
    static double longest(const RecordPlan& r) { return 2.0 + 4.0 * static_cast<double>(r.ops.size()) + 6.0; }
};

TEST_F(GeneratedRecord, EveryBattleReachesItsResultWatchedOrSkipped) {
    RecordMaker maker(20241104);
    for (int round = 0; round < 16; ++round) {
        Generated g = maker.make();
        std::string what = "battle " + std::to_string(round);

        GameFight* watched = push(g.record);
        ASSERT_NE(watched, nullptr) << what;
        double waited = 0;
        while (!resultPanel(watched)->isVisible() && waited < longest(g.record)) {
            advance(0.5);
            waited += 0.5;
        }
        ASSERT_TRUE(resultPanel(watched)->isVisible()) << what << " watched never ends";
        EXPECT_EQ(watched->operationsLeft(), 0u) << what;
        expectSums(watched, g, what + " watched");
        GameLayerManager::removeLayer(watched, true);
        advance(0.1);

        g.record.skipAllowed = true;
        GameFight* skipped = push(g.record);
        ASSERT_NE(skipped, nullptr) << what;
        advance(0.1 + 0.7 * round);
        if (engine::Node* menu = skipped->getChildByTag(GameFight::kSkipMenuTag))
            tapNode(menu->children().front().get());
        advance(4.0);
        ASSERT_TRUE(resultPanel(skipped)->isVisible()) << what << " skipped never ends";
        expectSums(skipped, g, what + " skipped");
        GameLayerManager::removeLayer(skipped, true);
        advance(0.1);
    }
}

}  // namespace
}  // namespace game::test::battle
