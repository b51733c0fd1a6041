// The trial tower's conversation with the server: message ids, the climb, entry and sweep states
// as plain records with one reader each, and the tables of formations and reward bags.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/GeneralDto.h"
#include "common/records/ItemDtos.h"

namespace msg {
// The entry screen.
constexpr int kTowerEntry = 131011;     // {} -> TowerEntryState
constexpr int kTowerBuyEntry = 131016;  // {} -> int32 entries now left
// The climb.
constexpr int kClimbOpen = 131013;      // {int32 group, 0 = go on} -> ClimbState
constexpr int kClimbRecord = 131014;    // {} -> n texts
constexpr int kClimbStrategy = 131015;  // {int32 floor} -> ClimbStrategy
constexpr int kClimbFight = 131017;     // {int32 floor} -> empty; the battle comes as a push
constexpr int kClimbEnd = 131022;       // {} -> empty
// The sweep.
constexpr int kSweepOpen = 131012;      // {int32 group, 0 = the pending sweep} -> SweepState
constexpr int kSweepStart = 131018;     // {int32 first floor} -> unused, state, seconds left
constexpr int kSweepPause = 131019;     // {} -> empty
constexpr int kSweepFinish = 131020;    // {} -> bool finished, seconds left
constexpr int kSweepProgress = 131021;  // push: floor, floor text, goods
constexpr int kSweepContinue = 131023;  // {} -> seconds left
}  // namespace msg

namespace tower {
constexpr int kFloors = 100;
constexpr int kGroups = 5;
constexpr int kFloorsPerGroup = 20;
constexpr int kFirstFormation = 9;
constexpr int kSlots = 9;
// The titles of the five floor groups, by group - 1.
extern const std::array<const char*, kGroups> TOWER;
// The bag pictures of floors 20, 40, 60, 80 and 100: "item/%s.png".
extern const std::array<const char*, kGroups> kBagImages;
// The groups a player who reached `topFloor` may start from: 1 and up to (top - 1) / 20 + 1.
int highestGroup(int topFloor);
}  // namespace tower

// The formation's name of a formation id (9 to 16), or "" for any other id.
std::string formationName(int formationId);
// Its picture "matrix/%s.png", or "" for any other id.
std::string formationPicture(int formationId);

// One side's formation: slot values over the 3 x 3 grid (a positive value is the id of the
// general standing there) and the generals.
struct MatrixInfo {
    int formationId = 0;
    std::vector<long long> slots;  // ids are int64 on the wire and stay so
    std::vector<GeneralDto> generals;

    // The general standing in slot s, or null for an empty slot, a missing one or an unknown id.
    const GeneralDto* generalAt(int slot) const;
};
void readMatrixInfo(MatrixInfo& matrix, InputMessage* message);

struct ClimbState {
    int floor = 0;
    std::string guardianName;
    int guardianLevel = 0;
    std::string recordHolder;  // empty: none
    int entriesLeft = 0;
    int entriesPerDay = 0;
    MatrixInfo mine;
    MatrixInfo guardian;
    int entryPrice = 0;
    int markerNumber = 0;  // shown after the floor on the marker
    int chances = 0;       // failures an entry allows
    int chancesUsed = 0;
    bool entriesUsedUp = false;
    std::vector<StoreItemDto> rewards;  // the five bags' items, in bag order
};
void readClimbState(ClimbState& state, InputMessage* message);

struct ClimbStrategy {
    int floor = 0;
    std::string firstDefeat;
    std::string bestDefeat;
    std::vector<std::string> recent;
};
void readClimbStrategy(ClimbStrategy& strategy, InputMessage* message);
void readText(std::string& text, InputMessage* message);

struct TowerEntryState {
    std::vector<std::string> lines;
    int topFloor = 0;
    int entriesLeft = 0;
    int entriesPerDay = 0;
    int entryPrice = 0;
    int pendingFloor = 0;  // 0 or less: no climb pending
    int sweepState = 0;    // 0 none, 1 sweeping, 2 paused
};
void readTowerEntryState(TowerEntryState& state, InputMessage* message);

// One floor's guardian in the sweep's list.
struct TowerArmyDto {
    std::string name;
    int level = 0;
};
void readTowerArmyDto(TowerArmyDto& army, InputMessage* message);

struct SweepState {
    int firstFloor = 0;
    int lastFloor = 0;
    int secondsLeft = 0;
    int finishCost = 0;
    int state = 0;  // 0 not started, 1 sweeping, 2 paused
    std::vector<TowerArmyDto> guardians;
};
void readSweepState(SweepState& state, InputMessage* message);
