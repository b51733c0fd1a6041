/*
 * Turns server messages into the music records, field by field. A message has no field names, so
 * the order of the reads is the format itself: moving, adding or dropping one read shifts every
 * value after it. The larger readers hand the small ones to readCountedList for their nested
 * lists, so a change in a small reader changes each message that holds such a record.
 */
#include "general/music/MusicMessages.h"

#include <fmt/format.h>

#include "base/CountedList.h"

// Sets all five fields, so a reused record keeps nothing of its old content.
void readMusiciansSkillDto(MusiciansSkillDto& skill, InputMessage* message) {
    skill.id = message->getInt32();
    skill.name = message->getUTF8String();
    skill.image = message->getUTF8String();
    skill.line2 = message->getUTF8String();
    skill.line3 = message->getUTF8String();
}

void readInstrumentDto(InstrumentDto& instrument, InputMessage* message) {
    // Starts from a blank record, because the dialogs read an answer over the record they already
    // show.
    instrument = InstrumentDto{};
    instrument.id = message->getInt32();
    instrument.name = message->getUTF8String();
    instrument.image = message->getUTF8String();
    instrument.description = message->getUTF8String();
    instrument.level = message->getInt32();
    instrument.state = message->getInt32();
    instrument.effect = message->getUTF8String();
    instrument.nextEffect = message->getUTF8String();
    instrument.condition = message->getUTF8String();
    instrument.canUpgrade = message->getbool();
}

namespace {
void readAttribute(AttributeDto& attribute, InputMessage* message) {
    attribute.name = message->getUTF8String();
    attribute.value = message->getInt32();
}
void readCondition(PianoConditionDto& condition, InputMessage* message) {
    condition.text = message->getUTF8String();
    condition.fulfilled = message->getbool();
}
}  // namespace

// Three lists close the record, and their order matters: the first two have the same item type, so
// swapping them would compile and show the present attributes as the next ones.
void readPianoDto(PianoDto& part, InputMessage* message) {
    part = PianoDto{};
    part.id = message->getInt32();
    part.name = message->getUTF8String();
    part.level = message->getInt32();
    part.image = message->getUTF8String();
    part.state = message->getInt32();
    part.essence = message->getInt32();
    part.essenceNeeded = message->getInt32();
    part.description = message->getUTF8String();
    readCountedList(part.attributes, message, readAttribute);
    readCountedList(part.nextAttributes, message, readAttribute);
    readCountedList(part.conditions, message, readCondition);
}

void readMusiciansDto(MusiciansDto& m, InputMessage* message) {
    m = MusiciansDto{};
    m.stage = message->getInt32();
    m.stars = message->getInt32();
    m.name = message->getUTF8String();
    m.image = message->getUTF8String();
    m.nextStage = message->getUTF8String();
    m.blessing = message->getInt32();
    m.exp = message->getInt32();
    m.expNeeded = message->getInt32();
    // A fixed run of music::kAttributeCount numbers with no count in front; changing that constant
    // changes how much is read here and in readSwirePianoDto.
    for (int& a : m.attributes) a = message->getInt32();
    m.scoresPerStudy = message->getInt32();
    m.scores = message->getInt32();
    m.soulsPerAdvance = message->getInt32();
    m.souls = message->getInt32();
    m.advanceChance = message->getUTF8String();
    m.talentPoints = message->getInt32();
    m.blessingNeeded = message->getInt32();
    m.talentPrice = message->getInt32();
    // The value is dropped but must still be read, or doubleExpGold would take it and every later
    // field would be off by one.
    message->getInt32();  // not used
    m.doubleExpGold = message->getInt32();
    m.soulGold = message->getInt32();
    readCountedList(m.skills, message, readMusiciansSkillDto);
    readCountedList(m.instruments, message, readInstrumentDto);
}

void readSwirePianoDto(SwirePianoDto& zither, InputMessage* message) {
    zither = SwirePianoDto{};
    for (int& a : zither.attributes) a = message->getInt32();
    zither.awakened = message->getbool();
    readCountedList(zither.skills, message, readMusiciansSkillDto);
    readCountedList(zither.parts, message, readPianoDto);
}

std::string skillOrderText(const std::vector<int>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        // The separator goes before each id but the first, so a single id 7 gives "7" and an empty
        // list gives an empty text.
        if (i > 0) text += '|';
        text += fmt::format("{}", ids[i]);
    }
    return text;
}
