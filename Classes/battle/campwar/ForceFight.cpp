/*
 * Replays a recorded duel between two figures and reports its result to the server. initWithRecord
 * unpacks the message and sets both figures' HP, then start waits a moment and calls play. play
 * takes one operation off the queue, animates it and schedules itself again until the queue is
 * empty; finish then marks the loser and sends the report. The queue in m_record drives the
 * replay, and m_over makes the ending happen once.
 */
#include "battle/campwar/ForceFight.h"

#include <algorithm>

#include "base/InputMessage.h"
#include "battle/campwar/CampWarMessages.h"
#include "battle/campwar/ForceFightRole.h"
#include "common/Request.h"
#include "engine/actions/Actions.h"

namespace {

constexpr int kSlots = 9;
constexpr int kHealState = 4;
constexpr int kDamageState = 1;
constexpr int kMaxRewards = 2;

// A slot of the record: the HP figures are summed, the rest passed over.
void readSlot(InputMessage* message, long long& hpMax, long long& hp) {
    // An empty slot is a single false flag with no fields behind it, so reading on would eat into
    // the next slot.
    if (!message->getbool()) return;
    message->getUTF8String();  // name
    message->getUTF8String();  // model key
    message->getInt16();       // level
    hpMax += message->getInt32();
    hp += message->getInt32();
    message->getInt32();  // quality
    message->getByte();   // star
    message->getByte();   // attack type
    message->getInt32();  // job
}

// Adds up a whole side, since one figure on the map stands for all nine slots. Empty slots are
// sent too, so the loop runs over the full number unless the message runs out.
void readSide(InputMessage* message, long long& hpMax, long long& hp) {
    message->getByte();  // formation
    for (int i = 0; i < kSlots && !message->overrun(); ++i) readSlot(message, hpMax, hp);
}

struct RawOperation {
    int8_t type = 0, actorSide = 0, targetSide = 0;
    long long heal = 0, damage = 0;
};

RawOperation readOperation(InputMessage* message) {
    RawOperation op;
    op.type = message->getByte();
    op.actorSide = message->getByte();
    message->getByte();  // actor slot
    // The fields that follow depend on the type: 1 and 2 name a target, 3 carries a state, and
    // other types go straight to the state list. Without a target, targetSide stays 0.
    if (op.type == 1 || op.type == 2) {
        op.targetSide = message->getByte();
        message->getByte();        // target slot
        message->getUTF8String();  // effect
        message->getUTF8String();  // caption
        message->getByte();        // effect kind
    } else if (op.type == 3) {
        message->getByte();   // state code
        message->getInt16();  // state value
    }
    // Counts are unsigned bytes on the wire.
    int states = static_cast<uint8_t>(message->getByte());
    for (int i = 0; i < states && !message->overrun(); ++i) {
        message->getByte();  // side
        message->getByte();  // slot
        int code = message->getByte();
        int value = message->getInt16();
        // Amounts are summed over all states, whichever side and slot they name. States (1, 30),
        // (1, 20) and (4, 15) give damage 50 and heal 15.
        if (code == kHealState) op.heal += value;
        if (code == kDamageState) op.damage += value;
    }
    return op;
}

// Sums are built in 64 bits, then limited to the 32-bit range instead of wrapping round.
int32_t clampAmount(long long value) {
    return static_cast<int32_t>(std::clamp<long long>(value, INT32_MIN, INT32_MAX));
}

int32_t clampHp(long long value) {
    return clampAmount(value);
}

}  // namespace

void readForceFightRecord(ForceFightRecord& record, InputMessage* message) {
    record = ForceFightRecord{};
    for (int i = 0; i < 2; ++i) {
        message->getUTF8String();  // name
        message->getInt32();       // level
        message->getUTF8String();  // head key
    }
    record.reportId = message->getUTF8String();
    record.result = message->getByte();
    readSide(message, record.hpMaxA, record.hpA);
    readSide(message, record.hpMaxB, record.hpB);
    // A negative count is taken as zero.
    int count = std::max<int>(0, message->getInt16());
    std::deque<RawOperation> last;
    for (int i = 0; i < count && !message->overrun(); ++i) {
        last.push_back(readOperation(message));
        // Keeps a sliding window of the latest operations. Earlier ones still have to be read,
        // because the fields after the list can only be reached through them.
        if (static_cast<int>(last.size()) > ForceFight::kCountedOperations) last.pop_front();
    }
    for (const RawOperation& op : last) {
        // One operation can yield two entries, heal first: heal 15 with damage 50 becomes two
        // steps, each with its own attack animation. A sum of zero or less yields none.
        if (op.heal > 0) {
            record.operations.push_back(
                {op.type, op.actorSide, op.targetSide, ForceFightOperation::kHeal, clampAmount(op.heal)});
        }
        if (op.damage > 0) {
            record.operations.push_back(
                {op.type, op.actorSide, op.targetSide, ForceFightOperation::kDamage, clampAmount(op.damage)});
        }
    }
    message->getInt32();       // cultivation
    message->getInt32();       // reputation
    message->getInt32();       // copper
    message->getUTF8String();  // event text
    message->getUTF8String();  // background
    int rewards = message->getInt32();
    for (int i = 0; i < std::min(rewards, kMaxRewards) && !message->overrun(); ++i) {
        message->getUTF8String();
        message->getUTF8String();
        message->getInt32();
    }
    message->getbool();  // skip allowed
}

bool ForceFight::init() {
    if (!engine::Node::init()) return false;
    m_handlers.on(msg::kCampWarDuelDone, &ForceFight::responePushFightMessage);
    return true;
}

// Needs m_msg set beforehand; without it the replay does not start. The pointer is dropped once
// read, as a message can be consumed only once.
void ForceFight::initWithRecord() {
    m_complete = false;
    if (!m_msg) return;
    readForceFightRecord(m_record, m_msg);
    m_msg = nullptr;
    if (ForceFightRole* att = getAttRole()) {
        att->setHpMax(clampHp(m_record.hpMaxA));
        att->setHp(static_cast<float>(clampHp(m_record.hpA)));
    }
    if (ForceFightRole* def = getDefRole()) {
        def->setHpMax(clampHp(m_record.hpMaxB));
        def->setHp(static_cast<float>(clampHp(m_record.hpB)));
    }
    m_complete = true;
    start();
}

// Whether the record is complete is checked when the delay ends, not when it begins.
void ForceFight::start() {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(kStartDelay), engine::CallFunc::create([this] {
                                     if (m_complete) play();
                                 })));
}

// Plays one operation per call. The entry is copied before it is popped, because the delayed step
// still needs it after it has left the queue.
void ForceFight::play() {
    if (m_record.operations.empty()) {
        finish();
        return;
    }
    ForceFightOperation op = m_record.operations.front();
    m_record.operations.pop_front();
    // Side 1 is the attacker; any other value counts as the defender.
    ForceFightRole* actor = op.actorSide == 1 ? getAttRole() : getDefRole();
    ForceFightRole* target = op.targetSide == 1 ? getAttRole() : getDefRole();
    // An operation that cannot be shown is skipped without a pause by going straight to the next.
    // Each call removes an entry, so the recursion ends in finish at the latest when the queue is
    // empty.
    if ((op.type != 1 && op.type != 2) || !actor || !target) {
        play();
        return;
    }
    actor->stopAllActions();
    engine::FiniteTimeAction* attack = actor->playOnce("_gongji");
    // The duration is taken first so that the HP change lands as the attack animation ends.
    float attackTime = attack->duration();
    actor->stopAndRunAction(attack);
    // The steps run on the duel itself: the figures' own actions are stopped and replaced as they
    // are hit, which must not cut the replay short.
    engine::WeakRef<ForceFightRole> weakActor(actor), weakTarget(target);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(attackTime), engine::CallFunc::create([weakActor, weakTarget, op] {
            if (ForceFightRole* a = weakActor.get()) a->changeAtionDaiji();
            if (ForceFightRole* t = weakTarget.get()) {
                if (op.kind == ForceFightOperation::kHeal) {
                    t->addHp(op.amount);
                } else {
                    t->subHp(op.amount);
                }
            }
        }),
        engine::DelayTime::create(kStepPause), engine::CallFunc::create(this, &ForceFight::play)));
}

void ForceFight::finish() {
    if (m_over) return;
    // Set before the handler is called, so a call back into finish returns at once.
    m_over = true;
    ForceFightRole* att = getAttRole();
    ForceFightRole* def = getDefRole();
    // Result 1 fells the defender and 2 the attacker; with any other value neither dies. A hidden
    // figure is left alone.
    if (m_record.result == 1 && def && def->isVisible()) def->setIsDie();
    if (m_record.result == 2 && att && att->isVisible()) att->setIsDie();
    // The handler runs only while its target still exists.
    if (m_handle && m_target.get()) m_handle(kEndText);
    requestPushFightMessage();
}

// Sends nothing unless both figures are present, since the report names both players. Round, road
// and site are the attacker's.
void ForceFight::requestPushFightMessage() {
    ForceFightRole* att = getAttRole();
    ForceFightRole* def = getDefRole();
    if (!att || !def) return;
    sendUnlocked(msg::kCampWarDuelDone, att->getRound(), att->getRoadId(), att->getPlayerId(),
                 def->getPlayerId(), static_cast<int>(m_record.result), att->getSite(), m_record.reportId);
}
