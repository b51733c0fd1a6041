/*
 * Reads one reset mode in wire order; a changed order would misread every field that follows.
 */
#include "general/rebirth/RebirthMessages.h"

#include "base/InputMessage.h"

void readResetModelDto(ResetModelDto& mode, InputMessage* message) {
    mode.id = message->getInt32();
    mode.name = message->getUTF8String();
    mode.kind = message->getInt32();
    mode.itemName = message->getUTF8String();
    mode.itemCount = message->getInt32();
}
