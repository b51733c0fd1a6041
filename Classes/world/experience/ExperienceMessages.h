// Messages and records of the experience maps and their panels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/GeneralDto.h"
#include "engine/core/Geometry.h"
#include "world/experience/NpcTypeColor.h"

namespace msg {
constexpr int kExperienceMap = 100301;      // {int32 map} -> the map, its force buttons and armies
constexpr int kExperienceDetails = 100302;  // {int32 map, int64 army} -> an army's details
constexpr int kExperienceRecruit = 100303;  // {int32 army} -> the chief offered as a general
constexpr int kExperienceHire = 100304;     // {int32 general, bool keep} -> {}
constexpr int kExperienceDecline = 100305;  // {int32 general} -> {}
constexpr int kExperienceHelp = 100307;     // {int32 army} -> the recorded victories over it
}  // namespace msg

// NPC types of an army.
enum ExperienceNpcType : int {
    kNpcCommon = 1,
    kNpcElite = 2,
    kNpcChief = 3,  // recruitable after a fight
    kNpcUnnamed = 4,
    kNpcMaster = 5,  // fought by a group of players
};
// The type's name, empty for 4 and unknown types.
std::string npcTypeName(int type);

// A force button of the bar.
struct PowerDto {
    int powerId = 0;  // the map it opens
    std::string caption;
    bool enabled = false;
    int unused = 0;
};
void readPower(PowerDto& power, InputMessage* message);

// One army of a map.
struct ArmyDto {
    int64_t armyId = 0;  // its low 32 bits are its number in requests
    std::string name;
    int type = 0;
    bool passed = false;
    int index = 0;  // its place on the map
    bool open = false;
    int number() const { return static_cast<int32_t>(armyId); }
};
void readArmy(ArmyDto& army, InputMessage* message);

// Reply 100301.
struct ExperienceMap {
    int mapId = 0;
    std::string name;
    std::string key;
    int progress = 0;
    std::vector<PowerDto> powers;
    std::vector<ArmyDto> armies;
};
ExperienceMap readExperienceMap(InputMessage* message);

// An army kept inside a group item.
struct StructExperiencNPC {
    int id = 0;
    std::string name;
    bool passed = false;
    bool open = false;
    int index = 0;
    int type = 0;
};

// An army's details, reply 100302 after its leading bool.
struct StructExperiencNPCDetails {
    int64_t npcId = 0;
    std::string name;
    int level = 0;
    int limit = 0;  // fights a day; 0 or less: no limit
    int remaining = 0;
    int cultivationReward = 0;
    int coinReward = 0;
    int type = 0;
    bool attackEnabled = false;
    std::string headImage;
    std::string description;
    std::string dropName;
    int dropQuality = 0;
    int goldCost = 0;
    int energyCost = 0;
    bool passed = false;
    int number() const { return static_cast<int32_t>(npcId); }
    // No fights left under a limit: only a paid, forced attack remains.
    bool forcedOnly() const { return limit > 0 && remaining == 0; }
};
StructExperiencNPCDetails readExperienceDetails(InputMessage* message);

// Reply 100303: the chief offered and the figures of the one the player owns.
struct ComparisonGeneralDto {
    GeneralDto general;
    int ownedAptitude = 0, ownedForce = 0, ownedInner = 0, ownedSpirit = 0;
};
struct ExperienceRecruitOffer {
    bool keep = false;
    bool flag = false;
    int count = 0;
    ComparisonGeneralDto offer;
};
ExperienceRecruitOffer readRecruitOffer(InputMessage* message);

// Reply 100307.
struct ExperienceHelp {
    std::string firstDefeat;
    std::string bestDefeat;
    std::vector<std::string> recent;
};
ExperienceHelp readExperienceHelp(InputMessage* message);
