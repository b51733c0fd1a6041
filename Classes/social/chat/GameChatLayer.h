// The chat window: the lines of the chat cache by channel, and a line to send into one.
#pragma once

#include "common/GameLayer.h"
#include "social/chat/ChatMsgDto.h"

class GameLabelTTF;

class GameChatLayer : public GameLayer {
public:
    // `name`: the player to answer in private chat, or null.
    static GameChatLayer* create(const char* name, EChatType channel);
    // One chat line as rich text; a wrap width of 0 keeps it on one line.
    static GameLabelTTF* createLabelByMsgData(ChatMsgDto line, float wrapWidth, float fontSize);
};
