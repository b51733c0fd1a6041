/*
 * Fills a chat line from a message; the reads must keep this order: name, extra, content, type.
 */
#include "social/chat/ChatMsgDto.h"

#include "base/InputMessage.h"

void readChatMsgDto(ChatMsgDto& line, InputMessage* message) {
    line.m_name = message->getUTF8String();
    line.m_extra = message->getUTF8String();
    line.m_content = message->getUTF8String();
    line.m_type = static_cast<EChatType>(message->getInt32());
}
