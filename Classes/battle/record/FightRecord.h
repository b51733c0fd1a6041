// A single battle as the server computed it: both sides' line-ups, the operations in playing
// order and what the result panel shows. The client only replays it; `readFightRecord` reads the
// body of a battle push (a battle just fought or a stored report, the same body) from the
// message's current read position.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "engine/core/Geometry.h"

namespace fight {
constexpr int kSlots = 9;       // combatants a side
constexpr int kCentreSlot = 4;  // 0-based: the middle of a side's 3 x 3 grid
constexpr int kMaxItemRewards = 2;
constexpr int kSideA = 1;         // any other side code is side B
constexpr int kMirroredSide = 2;  // effects of an actor with this side code are mirrored

// Operation types.
constexpr int kAttack = 1;
constexpr int kSkill = 2;
constexpr int kStateChange = 3;
constexpr int kQuietSkill = 4;  // a skill without caption and without spending MP

// Effect kinds of types 1, 2 and 4. Kinds 1 and 4 (and unknown ones) play the actor's own
// animation; 1 and 4 then show the effect name itself on the hurt.
constexpr int kOwnAnimation = 0;   // no hurt effect
constexpr int kAttackAndHurt = 2;  // "<name>_attack" on the actor, "<name>_hurt" on the hurt
constexpr int kProjectile = 3;     // as 2, with "<name>_fly" flying from actor to target
constexpr int kWholeWindow = 5;    // "<name>" across the whole window, no hurt effect

// State codes.
constexpr int kHpLoss = 1;
constexpr int kMpGain = 2;
constexpr int kMpLoss = 3;
constexpr int kHpGain = 4;
constexpr int kDizzy = 5;

// Result bytes; anything else is a draw.
constexpr int kWin = 1;
constexpr int kLoss = 2;

inline bool isSideA(int side) {
    return side == kSideA;
}
inline bool isSlot(int slot) {
    return slot >= 0 && slot < kSlots;
}
}  // namespace fight

// One state change of an operation. Slots are 0-based; a wire slot outside 1 to 9 stays out of
// range here and is passed over by the replay.
struct FightState {
    int m_side = 0;
    int m_slot = 0;
    int m_stateCode = 0;
    int16_t m_value = 0;
};

struct FightOperation {
    int m_type = 0;
    int m_actorSide = 0;
    int m_actorSlot = 0;
    int m_targetSide = 0;
    int m_targetSlot = 0;
    std::string m_effectPath;  // "fight/effects/<name>.xml" for types 1, 2 and 4
    std::string m_effectName;
    std::string m_caption;
    int m_effectKind = 0;
    int m_stateCode = 0;  // type 3 only
    int16_t m_stateValue = 0;
    std::vector<FightState> m_states;
};

// What a battle layer hands to the result panel.
struct FightResultData {
    bool m_isReplay = false;  // a stored report: no share button
    int m_linkKind = 0;       // 0 single battle, 1 team battle
    std::string m_title;      // "胜利", "失败" or "平局"
    std::string m_versus;     // "A VS B"
    std::string m_eventText;
    std::string m_reportId;
    int m_cultivation = 0, m_reputation = 0, m_copper = 0;
    std::string m_firstName, m_secondName;
    engine::Color3B m_firstColor;
    std::string m_firstIcon, m_secondIcon;
    int m_firstCount = 0, m_secondCount = 0;
    engine::Color3B m_secondColor;
    std::string m_background;
};

// One combatant as the record introduces it.
struct FightSlot {
    bool m_present = false;
    std::string m_name;
    std::string m_modelKey;
    int16_t m_level = 0;
    int m_hpMax = 0;
    int m_hp = 0;
    int m_quality = 0;
    int m_star = 0;
    int m_attType = 0;  // 1: has an MP bar; 2: area attacker
    int m_job = 0;
};

struct FightSide {
    std::string m_name;
    int m_level = 0;
    std::string m_headKey;
    std::string m_buffKey;
    int m_formation = 0;  // index into `matrixNames`; may lie outside it
    std::array<FightSlot, fight::kSlots> m_slots;
};

struct FightRecord {
    FightSide m_sideA, m_sideB;
    std::string m_reportId;
    int m_result = 0;
    std::vector<FightOperation> m_operations;
    FightResultData m_resultData;
    bool m_skipAllowed = false;
    int m_buff = 0;  // side A's battle buff icon: 1, 2, 3 or none
};

FightRecord readFightRecord(InputMessage& message, bool isReplay);

// The result text of a result byte, seen from side A.
std::string fightResultTitle(int result);

// Formation picture keys for formation ids 9 to 16; the picture is "matrix/<key>.png".
extern const std::array<const char*, 8> matrixNames;
// The formation picture of a stored formation index, or "" when the index has none.
std::string matrixPicture(int formationIndex);
