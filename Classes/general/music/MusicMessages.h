// Music cultivation's conversation with the server: message ids and the records of the musician,
// the instruments and the magic zither, each with one reader.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kMusicianInfo = 133001;            // {} -> MusiciansDto
constexpr int kMusicStudy = 133002;              // {bool double, int32 count} -> empty
constexpr int kMusicAdvance = 133003;            // {bool replace souls, int32 count} -> str result
constexpr int kMusicSkillOrder = 133004;         // {str "id|id|id"} -> empty
constexpr int kMusicBuyTalent = 133005;          // {} -> empty
constexpr int kMusicUpgradeInstrument = 133006;  // {int32 instrument id} -> InstrumentDto
constexpr int kZitherInfo = 133007;              // {} -> SwirePianoDto
constexpr int kZitherUpgradePart = 133008;       // {int32 part id} -> PianoDto
}  // namespace msg

namespace music {
constexpr int kLastStage = 5;
constexpr int kFullStars = 10;
constexpr int kPartTopLevel = 10;
// The musician's and the zither's attributes, in wire order.
constexpr int kAttributeCount = 7;
}  // namespace music

struct MusiciansSkillDto {
    int id = 0;
    std::string name;
    std::string image;  // "music/" + image + ".png"
    std::string line2;  // the tip's second and third lines
    std::string line3;
};
void readMusiciansSkillDto(MusiciansSkillDto& skill, InputMessage* message);

struct InstrumentDto {
    enum State { kNotLearnt = -1, kUpgradable = 0, kLearnt = 1 };
    int id = 0;
    std::string name;
    std::string image;
    std::string description;
    int level = 0;
    int state = kNotLearnt;
    std::string effect;
    std::string nextEffect;
    std::string condition;
    bool canUpgrade = false;
};
void readInstrumentDto(InstrumentDto& instrument, InputMessage* message);

struct AttributeDto {
    std::string name;
    int value = 0;
};
struct PianoConditionDto {
    std::string text;
    bool fulfilled = false;
};

// A part of the magic zither.
struct PianoDto {
    enum State { kNotActivated = -1, kUpgradable = 0, kTopLevel = 1 };
    int id = 0;
    std::string name;
    int level = 0;  // out of 10
    std::string image;
    int state = kNotActivated;
    int essence = 0;  // 乐之精华 owned and needed
    int essenceNeeded = 0;
    std::string description;
    std::vector<AttributeDto> attributes;
    std::vector<AttributeDto> nextAttributes;
    std::vector<PianoConditionDto> conditions;
};
void readPianoDto(PianoDto& part, InputMessage* message);

// The household's musician.
struct MusiciansDto {
    int stage = 0;  // 阶
    int stars = 0;  // 星, 0 to 10
    std::string name;
    std::string image;
    std::string nextStage;
    int blessing = 0;  // 祝福值
    int exp = 0;
    int expNeeded = 0;
    std::array<int, music::kAttributeCount> attributes{};
    int scoresPerStudy = 0;  // 乐谱
    int scores = 0;
    int soulsPerAdvance = 0;  // 音魂
    int souls = 0;
    std::string advanceChance;
    int talentPoints = 0;
    int blessingNeeded = 0;
    int talentPrice = 0;
    int doubleExpGold = 0;
    int soulGold = 0;
    std::vector<MusiciansSkillDto> skills;
    std::vector<InstrumentDto> instruments;

    bool fullStars() const { return stars >= music::kFullStars; }
    bool complete() const { return stage >= music::kLastStage && fullStars(); }
};
void readMusiciansDto(MusiciansDto& musician, InputMessage* message);

// The magic zither.
struct SwirePianoDto {
    std::array<int, music::kAttributeCount> attributes{};
    bool awakened = false;
    std::vector<MusiciansSkillDto> skills;
    std::vector<PianoDto> parts;
};
void readSwirePianoDto(SwirePianoDto& zither, InputMessage* message);

// Skill ids in strip order joined with "|": "3|1|2".
std::string skillOrderText(const std::vector<int>& ids);
