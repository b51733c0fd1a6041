/*
 * Decodes the tower's server messages into records and turns floor and formation numbers into
 * groups, names and pictures. The readers consume the stream field by field, so the order of their
 * statements is the wire format: moving one line shifts every value after it. The larger readers
 * hand lists and formations to the small ones, which share the same message and carry on where the
 * last read stopped.
 */
#include "battle/tower/TowerMessages.h"

#include <algorithm>

#include "base/CountedList.h"
#include "base/TableIndex.h"
#include "battle/record/FightRecord.h"

namespace tower {

const std::array<const char*, kGroups> TOWER = {"第 1层   出入江湖", "第21层  小试牛刀", "第41层  名震中原",
                                                "第61层  名扬天下", "第81层  登峰造极"};
const std::array<const char*, kGroups> kBagImages = {
    "xiaoqiaoshengongdai", "putongmijidai", "jingzhuangshengongdai", "ruyishengongdai", "qiankunshengongdai"};

// Counts groups from 1 in steps of 20 floors; subtracting 1 first keeps a group's last floor
// inside it. Floor 20 gives 19 / 20 + 1 = 1, floor 21 gives 2, floor 100 gives 5, and anything
// higher is held at 5.
int highestGroup(int topFloor) {
    if (topFloor < 1) return 1;
    return std::clamp((topFloor - 1) / kFloorsPerGroup + 1, 1, kGroups);
}

}  // namespace tower

namespace {
const std::array<const char*, 8> kFormationNames = {"少林罗汉阵", "六脉神剑阵", "星光七杀阵", "天罡北斗阵",
                                                    "带刀鱼网阵", "九宫八卦阵", "真武七截阵", "金刚伏魔阵"};

// Gives the int64 read the (element, message) shape that readCountedList takes.
void readSlotValue(long long& value, InputMessage* message) {
    value = message->getInt64();
}
}  // namespace

std::string formationName(int formationId) {
    // Id 9 becomes index 0 and id 16 index 7. Widening before the subtraction keeps a very low id
    // from overflowing int.
    return valueAt(kFormationNames, static_cast<long long>(formationId) - tower::kFirstFormation, "");
}

std::string formationPicture(int formationId) {
    return matrixPicture(formationId - tower::kFirstFormation);
}

// Looks the slot's id up among the generals and returns the first match. The pointer refers into
// `generals`, so it must not be kept across a change to that vector.
const GeneralDto* MatrixInfo::generalAt(int slot) const {
    const long long* id = entryAt(slots, slot);
    if (!id || *id <= 0) return nullptr;
    for (const GeneralDto& general : generals) {
        if (general.m_generalId == *id) return &general;
    }
    return nullptr;
}

// Reads the id and the slots only. The generals are a list of their own, which the caller has to
// read next.
void readMatrixInfo(MatrixInfo& matrix, InputMessage* message) {
    matrix.formationId = message->getInt32();
    readCountedList(matrix.slots, message, readSlotValue);
}

void readClimbState(ClimbState& state, InputMessage* message) {
    // Replacing the whole record first means a reused one keeps nothing from an earlier reply.
    state = ClimbState{};
    state.floor = message->getInt32();
    state.guardianName = message->getUTF8String();
    state.guardianLevel = message->getInt32();
    state.recordHolder = message->getUTF8String();
    state.entriesLeft = message->getInt32();
    state.entriesPerDay = message->getInt32();
    // Each side is sent as its formation followed directly by its generals, the player's own side
    // first.
    readMatrixInfo(state.mine, message);
    readCountedList(state.mine.generals, message, readSimpleGeneralDto);
    readMatrixInfo(state.guardian, message);
    readCountedList(state.guardian.generals, message, readSimpleGeneralDto);
    state.entryPrice = message->getInt32();
    state.markerNumber = message->getInt32();
    state.chances = message->getInt32();
    state.chancesUsed = message->getInt32();
    state.entriesUsedUp = message->getbool();
    readCountedList(state.rewards, message, readStoreItemDto);
}

void readText(std::string& text, InputMessage* message) {
    text = message->getUTF8String();
}

void readClimbStrategy(ClimbStrategy& strategy, InputMessage* message) {
    strategy = ClimbStrategy{};
    strategy.floor = message->getInt32();
    strategy.firstDefeat = message->getUTF8String();
    strategy.bestDefeat = message->getUTF8String();
    readCountedList(strategy.recent, message, readText);
}

void readTowerEntryState(TowerEntryState& state, InputMessage* message) {
    state = TowerEntryState{};
    readCountedList(state.lines, message, readText);
    state.topFloor = message->getInt32();
    state.entriesLeft = message->getInt32();
    state.entriesPerDay = message->getInt32();
    state.entryPrice = message->getInt32();
    state.pendingFloor = message->getInt32();
    state.sweepState = message->getInt32();
}

// Needs no reset, unlike the larger readers, because it assigns both fields outright.
void readTowerArmyDto(TowerArmyDto& army, InputMessage* message) {
    army.name = message->getUTF8String();
    army.level = message->getInt32();
}

void readSweepState(SweepState& state, InputMessage* message) {
    state = SweepState{};
    state.firstFloor = message->getInt32();
    state.lastFloor = message->getInt32();
    state.secondsLeft = message->getInt32();
    state.finishCost = message->getInt32();
    state.state = message->getInt32();
    // The guardians come last, after the five numbers.
    readCountedList(state.guardians, message, readTowerArmyDto);
}
