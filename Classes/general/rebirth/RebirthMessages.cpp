#include "general/rebirth/RebirthMessages.h"

#include "base/InputMessage.h"
#include "common/CountedList.h"

void readResetModelDto(ResetModelDto& mode, InputMessage* message) {
    mode.id = message->getInt32();
    mode.name = message->getUTF8String();
    mode.kind = message->getInt32();
    mode.itemName = message->getUTF8String();
    mode.itemCount = message->getInt32();
}

void readRebirthData(RebirthData& data, InputMessage* message) {
    readGeneralDto(data.general, message);
    data.restorePills = message->getInt32();
    data.restorePillPrice = message->getInt32();
    data.rebirthPills = message->getInt32();
    readCountedList(data.modes, message, readResetModelDto);
    data.newAptitude = message->getInt32();
    data.newQuality = message->getInt32();
    data.newForce = message->getInt32();
    data.newInner = message->getInt32();
    data.newSpirit = message->getInt32();
}
