/*
 * Turns a server message into page content by reading its ten fields in the order sent, where a
 * read moved or left out would shift every later one.
 */
#include "activity/pages/ActivityContent.h"

ActivityContent readActivityInfo(InputMessage* message) {
    ActivityContent c;
    c.type = message->getInt32();
    c.title = message->getUTF8String();
    c.infoText = message->getUTF8String();
    c.description = message->getUTF8String();
    c.buttonUsable = message->getbool();
    c.received = message->getbool();
    c.action = message->getInt32();
    c.buttonText = message->getUTF8String();
    c.msgId = message->getInt32();
    c.jump = message->getUTF8String();
    return c;
}
