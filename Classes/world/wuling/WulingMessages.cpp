/*
 * Reads the forces' states from a reply; the order of the three reads is the order of the fields
 * in the message.
 */
#include "world/wuling/WulingMessages.h"

#include "base/CountedList.h"

void readExpidition(ExpiditionDto& force, InputMessage* message) {
    force.forceId = message->getInt32();
    force.state = message->getInt32();
    force.requiredPrestige = message->getInt32();
}

std::vector<ExpiditionDto> readExpiditions(InputMessage* message) {
    return readCountedList<ExpiditionDto>(message, readExpidition);
}
