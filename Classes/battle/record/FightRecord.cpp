/*
 * Decodes a battle push into one record in a single forward pass: both sides' headings, report id
 * and result, both line-ups, the operations, then the rewards. The helpers all advance the same
 * message, so the order of their calls is the wire format. Wire slots and formation ids become
 * 0-based on the way in, and the result panel's title and versus line are built last from fields
 * already read.
 */
#include "battle/record/FightRecord.h"

#include "base/TableIndex.h"
#include "base/util/QualityColor.h"

const std::array<const char*, 8> matrixNames = {"shaolin", "liumai", "xingguang", "tiangang",
                                                "yuwang",  "bagua",  "zhenwu",    "jinggang"};

// Index 2, formation 11, gives "matrix/xingguang.png".
std::string matrixPicture(int formationIndex) {
    const char* key = valueAt(matrixNames, formationIndex, nullptr);
    return key ? std::string("matrix/") + key + ".png" : std::string();
}

std::string fightResultTitle(int result) {
    if (result == fight::kWin) return "胜利";
    if (result == fight::kLoss) return "失败";
    return "平局";
}

namespace {

constexpr int kFirstFormationId = 9;
constexpr int kSideBFallbackFormation = 2;  // formation 11
// The fewest bytes an operation or a state entry takes; a count is never trusted beyond what the
// rest of the body could hold.
constexpr int kOperationBytes = 4;
// Side, slot and code take a byte each and the value two. The four of an operation are its type,
// side, slot and state count.
constexpr int kStateBytes = 5;

// State counts run to 255 and so are unsigned; side, slot, type and code bytes mean the same read
// either way. Formation and star bytes are signed: 0x80 and above is a formation below 9, which
// side B shows as its fallback, and a star count that draws nothing.
int readUnsignedByte(InputMessage& in) {
    // Without the cast a count byte of 0xC8 would read as -56 and its states would be left unread;
    // with it the count is 200.
    return static_cast<uint8_t>(in.getByte());
}

void readSlot(FightSlot& slot, InputMessage& in) {
    slot = FightSlot{};
    slot.m_present = in.getbool();
    // An absent combatant is this one flag on the wire, so reading on would eat into the next
    // slot.
    if (!slot.m_present) return;
    slot.m_name = in.getUTF8String();
    slot.m_modelKey = in.getUTF8String();
    slot.m_level = in.getInt16();
    slot.m_hpMax = in.getInt32();
    slot.m_hp = in.getInt32();
    slot.m_quality = in.getInt32();
    slot.m_star = in.getByte();
    slot.m_attType = in.getByte();
    slot.m_job = in.getInt32();
}

void readLineUp(FightSide& side, InputMessage& in, bool sideB) {
    side.m_formation = in.getByte() - kFirstFormationId;
    // Byte 8 gives -1, which becomes 2 for side B but stays -1 for side A. Byte 17 gives 8, past
    // the table, and is kept for both.
    if (sideB && side.m_formation < 0) side.m_formation = kSideBFallbackFormation;
    for (FightSlot& slot : side.m_slots) readSlot(slot, in);
}

FightState readState(InputMessage& in) {
    FightState state;
    state.m_side = readUnsignedByte(in);
    state.m_slot = readUnsignedByte(in) - 1;
    state.m_stateCode = readUnsignedByte(in);
    state.m_value = in.getInt16();
    return state;
}

FightOperation readOperation(InputMessage& in) {
    FightOperation op;
    op.m_type = readUnsignedByte(in);
    op.m_actorSide = readUnsignedByte(in);
    op.m_actorSlot = readUnsignedByte(in) - 1;
    // The type decides which fields follow. Any type not named here goes straight to the state
    // count, so a new type with its own fields needs a branch, or its first byte would be taken
    // for that count.
    if (op.m_type == fight::kStateChange) {
        op.m_stateCode = readUnsignedByte(in);
        op.m_stateValue = in.getInt16();
    } else if (op.m_type == fight::kAttack || op.m_type == fight::kSkill || op.m_type == fight::kQuietSkill) {
        op.m_targetSide = readUnsignedByte(in);
        op.m_targetSlot = readUnsignedByte(in) - 1;
        op.m_effectName = in.getUTF8String();
        op.m_effectPath = "fight/effects/" + op.m_effectName + ".xml";
        op.m_caption = in.getUTF8String();
        op.m_effectKind = readUnsignedByte(in);
    }
    int count = readUnsignedByte(in);
    // A count of 200 with 12 bytes left yields two states: the check passes at 12 and 7 and stops
    // at 2.
    for (int i = 0; i < count && in.remaining() >= kStateBytes; ++i) op.m_states.push_back(readState(in));
    return op;
}

void readReward(InputMessage& in, std::string& name, std::string& icon, engine::Color3B& color, int& count) {
    name = in.getUTF8String();
    icon = in.getUTF8String();
    // Only the colour is kept; the quality number itself is not stored.
    color = getQualityColor(in.getInt32());
    count = in.getInt32();
}

}  // namespace

FightRecord readFightRecord(InputMessage& in, bool isReplay) {
    FightRecord record;
    FightSide& a = record.m_sideA;
    FightSide& b = record.m_sideB;
    for (FightSide* side : {&a, &b}) {
        side->m_name = in.getUTF8String();
        side->m_level = in.getInt32();
        side->m_headKey = in.getUTF8String();
        side->m_buffKey = in.getUTF8String();
    }
    record.m_reportId = in.getUTF8String();
    record.m_result = in.getByte();
    readLineUp(a, in, false);
    readLineUp(b, in, true);

    int count = in.getInt16();
    // A negative count reads no operations.
    for (int i = 0; i < count && in.remaining() >= kOperationBytes; ++i)
        record.m_operations.push_back(readOperation(in));

    FightResultData& data = record.m_resultData;
    data.m_reportId = record.m_reportId;
    data.m_isReplay = isReplay;
    data.m_cultivation = in.getInt32();
    data.m_reputation = in.getInt32();
    data.m_copper = in.getInt32();
    data.m_eventText = in.getUTF8String();
    data.m_background = in.getUTF8String();
    int rewards = in.getInt32();
    // One reward fills only the first set of fields; with none, both keep their defaults.
    if (rewards > 0) readReward(in, data.m_firstName, data.m_firstIcon, data.m_firstColor, data.m_firstCount);
    if (rewards > 1)
        readReward(in, data.m_secondName, data.m_secondIcon, data.m_secondColor, data.m_secondCount);
    record.m_skipAllowed = in.getbool();
    record.m_buff = in.getInt32();

    // Nothing from here on is read from the message. The title needs the result byte, and the
    // versus line always puts side A first.
    data.m_title = fightResultTitle(record.m_result);
    data.m_versus = a.m_name + " VS " + b.m_name;
    data.m_linkKind = 0;
    return record;
}
