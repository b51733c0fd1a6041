// One duel of a camp war turn, replayed short between two figures: each figure's HP is the sum
// of its side's generals, the last nine operations of the record become attacks with floating
// heal or damage numbers, and the loser dies. At the end the battlefield is told and the duel is
// reported back to the server.
#pragma once

#include <deque>
#include <functional>
#include <string>

#include "base/MessageHandlers.h"
#include "battle/campwar/ForceFightRole.h"
#include "engine/scene/Node.h"

class InputMessage;

// One step of the short replay.
struct ForceFightOperation {
    static constexpr int kHeal = 1;
    static constexpr int kDamage = 2;
    int8_t type = 0;
    int8_t actorSide = 0;   // 1: side A, the attacker
    int8_t targetSide = 0;  // 1: side A
    int8_t kind = 0;        // kHeal or kDamage
    // A step's sum may exceed 16 bits (40000 damage is no heal), so it is kept whole.
    int32_t amount = 0;
};

// What the short replay takes from a duel record.
struct ForceFightRecord {
    std::string reportId;
    int8_t result = 0;  // 1 side A won, 2 side B won, else a draw
    long long hpMaxA = 0, hpA = 0, hpMaxB = 0, hpB = 0;
    std::deque<ForceFightOperation> operations;
};
// Reads a duel record at the message's read position and leaves it after the record.
void readForceFightRecord(ForceFightRecord& record, InputMessage* message);

class ForceFight : public engine::Node {
public:
    static constexpr int kCountedOperations = 9;
    static constexpr float kStartDelay = 2.0f;
    static constexpr float kStepPause = 0.5f;
    static constexpr const char* kEndText = "................";
    using Handle = std::function<void(const std::string&)>;

    ENGINE_CREATE_FUNC(ForceFight)
    bool init() override;
    // Reads the duel record from the message set with `setMsg` and starts the replay.
    void initWithRecord();

    virtual ForceFightRole* getAttRole() const { return m_attRole.get(); }
    virtual void setAttRole(ForceFightRole* role) { m_attRole = role; }
    virtual ForceFightRole* getDefRole() const { return m_defRole.get(); }
    virtual void setDefRole(ForceFightRole* role) { m_defRole = role; }
    virtual InputMessage* getMsg() const { return m_msg; }
    virtual void setMsg(InputMessage* message) { m_msg = message; }
    virtual engine::Ref* getTarget() const { return m_target.get(); }
    virtual void setTarget(engine::Ref* target) { m_target = target; }
    virtual const Handle& getHandle() const { return m_handle; }
    virtual void setHandle(Handle handle) { m_handle = std::move(handle); }

    void start();
    void play();
    void requestPushFightMessage();
    void responePushFightMessage(InputMessage*) {}

    const ForceFightRecord& record() const { return m_record; }
    bool isComplete() const { return m_complete; }
    bool isOver() const { return m_over; }

private:
    void finish();

    MessageHandlers m_handlers{this};
    ForceFightRecord m_record;
    bool m_complete = false;
    bool m_over = false;
    engine::WeakRef<ForceFightRole> m_attRole;
    engine::WeakRef<ForceFightRole> m_defRole;
    InputMessage* m_msg = nullptr;  // only while the turn report is being read
    engine::WeakRef<engine::Ref> m_target;
    Handle m_handle;
};
