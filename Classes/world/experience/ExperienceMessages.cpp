/*
 * Turns the replies of the experience maps into records. Each reader consumes the message front to
 * back, so neither the order nor the width of a read can change without shifting everything behind
 * it. The small readers for powers and armies serve as element readers for readCountedList, while
 * the others return a whole record to the caller.
 */
#include "world/experience/ExperienceMessages.h"

#include "base/CountedList.h"

std::string npcTypeName(int type) {
    switch (type) {
        case kNpcCommon:
            return "普通侠客";
        case kNpcElite:
            return "精英侠客";
        case kNpcChief:
            return "首席侠客";
        case kNpcMaster:
            return "门派高手";
        default:
            return "";
    }
}

void readPower(PowerDto& power, InputMessage* message) {
    power.powerId = message->getInt32();
    power.caption = message->getUTF8String();
    power.enabled = message->getbool();
    power.unused = message->getInt32();
}

void readArmy(ArmyDto& army, InputMessage* message) {
    army.armyId = message->getInt64();
    army.name = message->getUTF8String();
    // The type is a single byte here, while readExperienceDetails reads it as an int32, so the two
    // layouts cannot share a reader.
    army.type = message->getByte();
    army.passed = message->getbool();
    army.index = message->getInt32();
    army.open = message->getbool();
}

ExperienceMap readExperienceMap(InputMessage* message) {
    ExperienceMap map;
    map.mapId = message->getInt32();
    map.name = message->getUTF8String();
    map.key = message->getUTF8String();
    map.progress = message->getInt32();
    // Two button lists arrive back to back. The second is read into its own vector and appended,
    // so the first list's buttons stay in front: 3 and 2 entries give 5 in that order.
    std::vector<PowerDto> more;
    readCountedList(map.powers, message, readPower);
    readCountedList(more, message, readPower);
    map.powers.insert(map.powers.end(), more.begin(), more.end());
    readCountedList(map.armies, message, readArmy);
    return map;
}

// Expects the reply's leading bool to be taken off already; if it were still there, npcId and
// every field after it would be read from the wrong place.
StructExperiencNPCDetails readExperienceDetails(InputMessage* message) {
    StructExperiencNPCDetails d;
    d.npcId = message->getInt64();
    d.name = message->getUTF8String();
    d.level = message->getInt32();
    d.limit = message->getInt32();
    d.remaining = message->getInt32();
    d.cultivationReward = message->getInt32();
    d.coinReward = message->getInt32();
    d.type = message->getInt32();
    d.attackEnabled = message->getbool();
    d.headImage = message->getUTF8String();
    d.description = message->getUTF8String();
    d.dropName = message->getUTF8String();
    d.dropQuality = message->getInt32();
    d.goldCost = message->getInt32();
    d.energyCost = message->getInt32();
    d.passed = message->getbool();
    return d;
}

ExperienceRecruitOffer readRecruitOffer(InputMessage* message) {
    ExperienceRecruitOffer r;
    r.keep = message->getbool();
    r.flag = message->getbool();
    r.count = message->getInt32();
    // The general and the four owned figures are read only for a positive count. Otherwise the
    // offer keeps its defaults, so count has to be looked at before the offer is used.
    if (r.count > 0) {
        readGeneralDto(r.offer.general, message);
        r.offer.ownedAptitude = message->getInt32();
        r.offer.ownedForce = message->getInt32();
        r.offer.ownedInner = message->getInt32();
        r.offer.ownedSpirit = message->getInt32();
    }
    return r;
}

ExperienceHelp readExperienceHelp(InputMessage* message) {
    ExperienceHelp help;
    help.firstDefeat = message->getUTF8String();
    help.bestDefeat = message->getUTF8String();
    // The entries are bare strings with no record of their own, so a lambda serves as the element
    // reader.
    readCountedList(help.recent, message,
                    [](std::string& line, InputMessage* m) { line = m->getUTF8String(); });
    return help;
}
