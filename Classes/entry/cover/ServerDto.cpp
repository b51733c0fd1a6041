/*
 * Copies one server entry field by field; every call takes the message's next value, so the order
 * of these lines is the wire order and must not change.
 */
#include "entry/cover/ServerDto.h"

#include "base/InputMessage.h"

void readServerDto(ServerDto& server, InputMessage* message) {
    server.id = message->getInt32();
    server.name = message->getUTF8String();
    server.address = message->getUTF8String();
    server.port = message->getInt32();
    server.state = message->getInt32();
    server.playerName = message->getUTF8String();
    server.isRecommend = message->getbool();
    server.domain = message->getUTF8String();
    server.proxy = message->getUTF8String();
    server.stateText = message->getUTF8String();
}
