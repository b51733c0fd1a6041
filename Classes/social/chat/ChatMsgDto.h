// One chat line as the server pushes it.
#pragma once

#include <string>

#include "social/chat/EChatType.h"

class InputMessage;

struct ChatMsgDto {
    std::string m_name;     // the sender: target of the name link and of private replies
    std::string m_extra;    // a second text of the server's, carried and never shown
    std::string m_content;  // mark-up with emoticon codes, shown as it comes
    EChatType m_type = kChatAll;
};

void readChatMsgDto(ChatMsgDto& line, InputMessage* message);
