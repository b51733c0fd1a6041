// Battle records written with the sandbox's own encoder, field by field as the server sends them,
// so that the client's reader is checked against an independent writer.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "engine/core/Ref.h"
#include "sandbox/Body.h"

// Records are written with designated initializers naming only the fields a case is about; the
// rest keep their defaults.
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"

namespace game::test::battle {

struct SlotPlan {
    std::string name = "侠客";
    std::string model = "daoke";
    int level = 10;
    int hpMax = 1000;
    int hp = 1000;
    int quality = 1;
    int star = 0;
    int attType = 0;
    int job = 0;
};

struct StatePlan {
    int side = 1, slot = 1, code = 1, value = 0;
};

struct OpPlan {
    int type = 1;
    int actorSide = 1, actorSlot = 1;
    int targetSide = 2, targetSlot = 1;
    std::string effect;
    std::string caption;
    int kind = 0;
    int stateCode = 0, stateValue = 0;  // type 3
    std::vector<StatePlan> states;
    std::optional<int> stateCount;  // a count that differs from the entries written
};

struct RewardPlan {
    std::string name, icon;
    int quality = 1, count = 1;
};

struct SidePlan {
    std::string name, head = "nanxia", buff;
    int level = 1;
    int formation = 9;
    std::optional<SlotPlan> slots[9];
};

struct RecordPlan {
    SidePlan a{"甲方", "nanxia", "", 30, 9, {}};
    SidePlan b{"乙方", "shanzei", "", 28, 9, {}};
    std::string reportId = "R1";
    int result = 1;
    std::vector<OpPlan> ops;
    std::optional<int> opCount;
    int cultivation = 0, reputation = 0, copper = 0;
    std::string eventText = "风平浪静";
    std::string background = "zhulin";
    std::vector<RewardPlan> rewards;
    std::optional<int> rewardCount;
    bool skipAllowed = false;
    int buff = 0;
};

inline void writeSide(sandbox::Body& body, const SidePlan& side) {
    body.str(side.name).i32(side.level).str(side.head).str(side.buff);
}

inline void writeSlots(sandbox::Body& body, const SidePlan& side) {
    body.i8(side.formation);
    for (const auto& slot : side.slots) {
        body.boolean(slot.has_value());
        if (!slot) continue;
        body.str(slot->name)
            .str(slot->model)
            .i16(slot->level)
            .i32(slot->hpMax)
            .i32(slot->hp)
            .i32(slot->quality);
        body.i8(slot->star).i8(slot->attType).i32(slot->job);
    }
}

inline sandbox::Body recordBody(const RecordPlan& r) {
    sandbox::Body body;
    writeSide(body, r.a);
    writeSide(body, r.b);
    body.str(r.reportId).i8(r.result);
    writeSlots(body, r.a);
    writeSlots(body, r.b);
    body.i16(r.opCount.value_or(static_cast<int>(r.ops.size())));
    for (const OpPlan& op : r.ops) {
        body.i8(op.type).i8(op.actorSide).i8(op.actorSlot);
        if (op.type == 3) body.i8(op.stateCode).i16(op.stateValue);
        if (op.type == 1 || op.type == 2 || op.type == 4)
            body.i8(op.targetSide).i8(op.targetSlot).str(op.effect).str(op.caption).i8(op.kind);
        body.i8(op.stateCount.value_or(static_cast<int>(op.states.size())));
        for (const StatePlan& s : op.states) body.i8(s.side).i8(s.slot).i8(s.code).i16(s.value);
    }
    body.i32(r.cultivation).i32(r.reputation).i32(r.copper).str(r.eventText).str(r.background);
    body.i32(r.rewardCount.value_or(static_cast<int>(r.rewards.size())));
    for (const RewardPlan& w : r.rewards) body.str(w.name).str(w.icon).i32(w.quality).i32(w.count);
    body.boolean(r.skipAllowed).i32(r.buff);
    return body;
}

// Two fighters a side at slot 1: side A's hero against side B's bandit.
inline RecordPlan duel() {
    RecordPlan r;
    r.a.slots[0] = SlotPlan{"逍遥子", "daoke", 32, 2000, 2000, 4, 2, 1, 1};
    r.b.slots[0] = SlotPlan{"山贼", "jianke", 28, 1000, 1000, 2, 0, 0, 0};
    return r;
}

// A received message of these bytes (or their first `length`), read from the start.
inline engine::RefPtr<InputMessage> received(const sandbox::Body& body, std::size_t length = SIZE_MAX,
                                             int id = 800000) {
    const sandbox::Bytes& bytes = body.bytes();
    auto count = static_cast<int>(std::min(length, bytes.size()));
    engine::RefPtr<InputMessage> message(InputMessage::CreateInputMessage(id, count, 0));
    message->release();  // the RefPtr holds the only reference
    message->put(reinterpret_cast<const char*>(bytes.data()), count);
    message->resetPoInt32();
    return message;
}

}  // namespace game::test::battle
