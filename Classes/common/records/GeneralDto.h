// A general: the full record, its short form, and the form the divine-skill screens show.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/records/EquipMagicDto.h"
#include "common/records/ItemDtos.h"

class InputMessage;

// A slot of a general, as a request for what fits it was asked: the answer names nothing, and one
// that comes once the player is on another general or slot, or the slot's gear changed, is not
// for the slot shown.
struct SlotAsked {
    long long generalId = 0;
    int slot = 0;  // the slot's number or item type, as the screen knows its slots
    std::optional<long long> wornUid;
    bool operator==(const SlotAsked&) const = default;
};

struct GeneralDto {
    // Which reader filled the record: the short form leaves everything but the id and texts alone.
    static constexpr char kFull = 0, kSimple = 1;
    // Shown beside a general who stands in the formation.
    static constexpr const char* kDeployedMark = "[出战中]";
    char m_kind = kFull;

    long long m_generalId = 0;
    std::string m_name;
    std::string m_headImage;  // picture "head/%s.png"
    int m_level = 0;
    int m_power = 0;
    std::string m_job;
    int m_quality = 0;
    int m_aptitude = 0;   // 资质
    int m_starValue = 0;  // stars × 10
    int m_hp = 0;
    int m_hpMax = 0;
    std::string m_skillName;
    std::string m_skillEffect;
    int m_heartGrade = 0;  // heart method 重
    int m_heartLayer = 0;  // heart method 层
    int m_force = 0;       // 武力, then its range
    int m_forceMin = 0;
    int m_forceMax = 0;
    int m_inner = 0;  // 内力, then its range
    int m_innerMin = 0;
    int m_innerMax = 0;
    int m_spirit = 0;  // 灵力, then its range
    int m_spiritMin = 0;
    int m_spiritMax = 0;
    int m_generalInt25 = 0;
    int m_copperPrice = 0;  // pavilion price
    int m_generalInt27 = 0;
    int m_rebirthState = 0;        // 3: rebirth possible
    bool m_generalFlag29 = false;  // copied back by the training screen
    bool m_generalFlag30 = false;  // defeated
    int m_reincarnation = 0;       // 转生等级
    bool m_generalFlag32 = false;
    int m_exp = 0;
    int m_expNext = 0;
    int m_trainStar = 0;
    long long m_trainTime = 0;  // training left in milliseconds at receipt; > 0 in training
    int m_stimulateCultivation = 0;
    int m_stimulateExp = 0;
    int m_forceNow = 0;  // the three figures as shown beside their ranges
    int m_innerNow = 0;
    int m_spiritNow = 0;
    int m_generalInt42 = 0;
    bool m_deployed = false;  // placed in the formation: marked kDeployedMark
    int m_spiritCompare = 0;  // the compared general's figures, for the tooltip arrows
    int m_innerCompare = 0;
    int m_forceCompare = 0;
    int m_aptitudeCompare = 0;
    std::string m_generalText48;  // the job's feature text
    std::string m_generalText49;  // battle animation key: "fight/npc/%s.xml", "_daiji", "_gongji"

    std::string m_simpleText;  // the short form's third text: the figure's model key
    // Worn equipment: filled by the generals screen's own reply, never by the readers.
    std::vector<EquipDto> m_equips;

    bool defeated() const { return m_generalFlag30; }
    const std::string& jobFeature() const { return m_generalText48; }
    const std::string& animationKey() const { return m_generalText49; }
    bool inTraining() const { return m_trainTime > 0; }
};

// The short form travels as an id and three texts and is read into a general record.
using SimpleGeneralDto = GeneralDto;

// A general as the divine-skill screens show it.
struct SGGeneralDto {
    long long m_generalId = 0;
    std::string m_name;
    std::string m_headImage;  // picture "head/%s.png"
    // Star value (stars × 10), level, normal attack, skill attack, spell attack, maximum HP.
    std::array<int, 6> m_sgValues{};
    // Counter, block, dodge and critical rates, as texts.
    std::array<std::string, 4> m_sgTexts;
    // 武力, 内力, 灵力 and layers (层).
    std::array<int, 4> m_sgNumbers{};
    std::vector<EquipMagicDto> m_magicItems;  // worn divine-skill items

    long long generalId() const { return m_generalId; }
    int starValue() const { return m_sgValues[0]; }
    int level() const { return m_sgValues[1]; }
    int normalAttack() const { return m_sgValues[2]; }
    int skillAttack() const { return m_sgValues[3]; }
    int spellAttack() const { return m_sgValues[4]; }
    int maxHp() const { return m_sgValues[5]; }
    const std::string& counterRate() const { return m_sgTexts[0]; }
    const std::string& blockRate() const { return m_sgTexts[1]; }
    const std::string& dodgeRate() const { return m_sgTexts[2]; }
    const std::string& critRate() const { return m_sgTexts[3]; }
    int force() const { return m_sgNumbers[0]; }
    int innerPower() const { return m_sgNumbers[1]; }
    int spiritPower() const { return m_sgNumbers[2]; }
    int layers() const { return m_sgNumbers[3]; }
};

// Every wire field of the record; the kind becomes full, the worn equipment and model key stay.
void readGeneralDto(GeneralDto& general, InputMessage* message);
// Only the id and the three texts; the kind becomes short.
void readSimpleGeneralDto(GeneralDto& general, InputMessage* message);
void readSGGeneralDto(SGGeneralDto& general, InputMessage* message);
