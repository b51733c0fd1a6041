/*
 * Turns the body of a team battle push into a record, reading strictly in wire order: names and
 * result, fighters, lanes of operations, rewards, then the closing fields. The loops stop once the
 * message overruns, and an entry cut off by the end is dropped. The last lines derive the result
 * panel's data from what was read.
 */
#include "battle/record/TeamFightRecord.h"

#include "base/util/QualityColor.h"

namespace {

TeamFighter readFighter(InputMessage& in) {
    TeamFighter f;
    f.m_camp = in.getByte();
    f.m_index = in.getByte();
    f.m_name = in.getUTF8String();
    f.m_modelKey = in.getUTF8String();
    f.m_level = in.getInt16();
    f.m_hpMax = in.getInt32();
    f.m_hp = in.getInt32();
    return f;
}

TeamFightOperation readOperation(InputMessage& in) {
    TeamFightOperation op;
    op.m_type = in.getByte();
    op.m_side = in.getByte();
    // The type decides the layout: an exchange carries a heal byte and a 32-bit value, the other
    // types a single byte. Taking the wrong width would shift the fields that follow.
    if (op.m_type == teamfight::kExchange) {
        op.m_heal = in.getByte();
        op.m_value = in.getInt32();
    } else {
        op.m_value = in.getByte();
    }
    return op;
}

// Counts are bounded by the bytes left, so a hostile count costs no more than the body holds.
template <class T, class ReadOne>
void readCounted(std::vector<T>& list, InputMessage& in, int count, ReadOne readOne) {
    for (int i = 0; i < count && !in.overrun(); ++i) {
        T entry = readOne(in);
        if (in.overrun()) break;
        list.push_back(std::move(entry));
    }
}

}  // namespace

TeamFightRecord readTeamFightRecord(InputMessage& in, bool isReplay) {
    TeamFightRecord r;
    r.m_reportId = in.getUTF8String();
    r.m_sideAName = in.getUTF8String();
    r.m_sideBName = in.getUTF8String();
    r.m_result = in.getByte();
    // The cast keeps the count unsigned: 40000 arrives as -25536 and becomes 40000 again.
    readCounted(r.m_fighters, in, static_cast<uint16_t>(in.getInt16()), readFighter);

    int lanes = static_cast<uint8_t>(in.getByte());
    for (int lane = 0; lane < lanes && !in.overrun(); ++lane) {
        // Lane index 4 gives min(4, 2) = 2, so its operations are appended behind those of the
        // third lane.
        auto& list = r.m_lanes[std::min(lane, teamfight::kLanes - 1)];
        readCounted(list, in, static_cast<uint16_t>(in.getInt16()), readOperation);
    }

    FightResultData& d = r.m_resultData;
    d.m_copper = in.getInt32();
    d.m_cultivation = in.getInt32();
    d.m_firstName.clear();
    d.m_secondName.clear();
    // Rewards past the second are still read, because the background name follows them in the
    // message.
    int rewards = in.getInt32();
    for (int i = 0; i < rewards && !in.overrun(); ++i) {
        std::string name = in.getUTF8String();
        std::string icon = in.getUTF8String();
        engine::Color3B color = getQualityColor(in.getInt32());
        int count = in.getInt32();
        if (in.overrun()) break;
        if (i == 0) {
            d.m_firstName = name, d.m_firstIcon = icon, d.m_firstColor = color, d.m_firstCount = count;
        } else if (i == 1) {
            d.m_secondName = name, d.m_secondIcon = icon, d.m_secondColor = color, d.m_secondCount = count;
        }
    }
    d.m_background = in.getUTF8String();
    r.m_skipAllowed = in.getbool();

    d.m_isReplay = isReplay;
    d.m_linkKind = 1;
    d.m_title = fightResultTitle(r.m_result);
    d.m_versus = r.m_sideAName + " VS " + r.m_sideBName;
    d.m_reportId = r.m_reportId;
    return r;
}
