/*
 * Reads the meridian replies field by field and turns tech ids and effect values into what the
 * page shows. The reads must follow the order in which the server writes, for a field skipped or
 * swapped shifts all that come after it.
 */
#include "general/pulse/PulseMessages.h"

#include <fmt/format.h>

#include "base/CountedList.h"
#include "base/InputMessage.h"

namespace {
constexpr int kPoints = 14;
constexpr int kFirstPercentId = 14;
}  // namespace

void readNomalTechDto(NomalTechDto& tech, InputMessage* message) {
    tech.id = message->getInt32();
    tech.name = message->getUTF8String();
    tech.effect = message->getUTF8String();
    tech.cultivationCost = message->getInt32();
    tech.level = message->getInt32();
    tech.needPulseLevel = message->getInt32();
    tech.levelCap = message->getInt32();
    tech.thisEffect = message->getFloat();
    tech.nextEffect = message->getFloat();
    tech.unlockPulseLevel = message->getInt32();
}

void readPulseData(PulseData& data, InputMessage* message) {
    data.cultivation = message->getInt32();
    data.upgradeCd = message->getInt64();
    data.upgradeWhileCd = message->getbool();
    data.pulseLevel = message->getInt32();
    readCountedList(data.techs, message, readNomalTechDto);
}

void readPulseUpgrade(PulseUpgrade& reply, InputMessage* message) {
    reply.cultivation = message->getInt32();
    reply.upgradeCd = message->getInt64();
    reply.upgradeWhileCd = message->getbool();
    readNomalTechDto(reply.tech, message);
}

int pulsePointOf(int techId) {
    // Widened first so that subtracting from the lowest int cannot overflow. Id 14 gives point 13;
    // id 20 gives 19, which is above 14 and becomes 11.
    long long point = static_cast<long long>(techId) - 1;
    if (point > kPoints) point -= 8;
    return point >= 0 && point < kPoints ? static_cast<int>(point) : -1;
}

std::string pulseEffectText(int techId, float value) {
    // Id 14 with 2.5 reads "+2.50%" and id 3 with 12 reads "+12"; zero gets no sign.
    std::string text =
        techId >= kFirstPercentId ? fmt::format("{:.2f}%", value) : fmt::format("{:.0f}", value);
    return value > 0 ? "+" + text : text;
}
