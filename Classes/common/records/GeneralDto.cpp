/*
 * Fills general records from a message in three forms. The full and the short reader share one
 * record type: the full one resets the record but carries over two fields, while the short one
 * overwrites only what it reads. The divine-skill reader starts from an empty record of its own
 * type. In all three the order of the reads is the order on the wire.
 */
#include "common/records/GeneralDto.h"

#include "base/CountedList.h"
#include "base/InputMessage.h"

void readGeneralDto(GeneralDto& general, InputMessage* message) {
    // The worn list and the short form's model key are not on this wire; they stay.
    std::vector<EquipDto> equips = std::move(general.m_equips);
    std::string modelKey = std::move(general.m_simpleText);
    // Resets every field, so the worn list and the model key must be moved out before this line
    // and put back after it.
    general = GeneralDto{};
    general.m_equips = std::move(equips);
    general.m_simpleText = std::move(modelKey);
    general.m_kind = GeneralDto::kFull;
    general.m_generalId = message->getInt64();
    general.m_name = message->getUTF8String();
    general.m_headImage = message->getUTF8String();
    general.m_level = message->getInt32();
    general.m_power = message->getInt32();
    general.m_job = message->getUTF8String();
    general.m_quality = message->getInt32();
    general.m_aptitude = message->getInt32();
    general.m_starValue = message->getInt32();
    general.m_hp = message->getInt32();
    general.m_hpMax = message->getInt32();
    general.m_skillName = message->getUTF8String();
    general.m_skillEffect = message->getUTF8String();
    // The pointers stand in wire order, so this list is part of the format: swapping two entries
    // swaps their values without any error.
    for (int* field : {&general.m_heartGrade, &general.m_heartLayer, &general.m_force, &general.m_forceMin,
                       &general.m_forceMax, &general.m_inner, &general.m_innerMin, &general.m_innerMax,
                       &general.m_spirit, &general.m_spiritMin, &general.m_spiritMax, &general.m_generalInt25,
                       &general.m_copperPrice, &general.m_generalInt27, &general.m_rebirthState})
        *field = message->getInt32();
    general.m_generalFlag29 = message->getbool();
    general.m_generalFlag30 = message->getbool();
    general.m_reincarnation = message->getInt32();
    general.m_generalFlag32 = message->getbool();
    general.m_exp = message->getInt32();
    general.m_expNext = message->getInt32();
    general.m_trainStar = message->getInt32();
    general.m_trainTime = message->getInt64();
    for (int* field : {&general.m_stimulateCultivation, &general.m_stimulateExp, &general.m_forceNow,
                       &general.m_innerNow, &general.m_spiritNow, &general.m_generalInt42})
        *field = message->getInt32();
    general.m_deployed = message->getbool();
    // The compared figures arrive as spirit, inner, force, the reverse of the order the figures
    // themselves use above.
    general.m_spiritCompare = message->getInt32();
    general.m_innerCompare = message->getInt32();
    general.m_forceCompare = message->getInt32();
    general.m_aptitudeCompare = message->getInt32();
    general.m_generalText48 = message->getUTF8String();
    general.m_generalText49 = message->getUTF8String();
}

void readSimpleGeneralDto(GeneralDto& general, InputMessage* message) {
    // There is no reset here, so level, figures and equipment from an earlier full read stay, and
    // m_kind alone tells that the short form was read last.
    general.m_kind = GeneralDto::kSimple;
    general.m_generalId = message->getInt64();
    general.m_name = message->getUTF8String();
    general.m_headImage = message->getUTF8String();
    general.m_simpleText = message->getUTF8String();
}

void readSGGeneralDto(SGGeneralDto& general, InputMessage* message) {
    general = SGGeneralDto{};
    general.m_generalId = message->getInt64();
    general.m_name = message->getUTF8String();
    general.m_headImage = message->getUTF8String();
    // The sizes of the arrays, 6, 4 and 4, decide how many values are taken, so resizing one
    // shifts every later read.
    for (int& value : general.m_sgValues) value = message->getInt32();
    for (std::string& text : general.m_sgTexts) text = message->getUTF8String();
    for (int& value : general.m_sgNumbers) value = message->getInt32();
    // Each item is read whole by readEquipMagicDto(), with its own lists nested inside this one.
    readCountedList(general.m_magicItems, message, readEquipMagicDto);
}
