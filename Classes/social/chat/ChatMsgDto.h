// One chat line as the server pushes it, and the channels lines belong to.
#pragma once

#include <string>

#include "base/InputMessage.h"

enum EChatType : int {
    kChatPrivate = 1,
    kChatWorld = 2,
    kChatForce = 3,
    kChatRegion = 4,
    kChatLegion = 5,
    kChatBattle = 6,
    kChatSystemBulletin = 8,
};

struct ChatMsgDto {
    std::string m_name;   // the sender; the target of the sender link
    std::string m_extra;  // a second name, not shown
    std::string m_content;
    int m_type = 0;  // an EChatType; other values are further system kinds
};

// Reads one line: sender, second name, text, type.
void readChatMsgDto(ChatMsgDto& line, InputMessage* message);
