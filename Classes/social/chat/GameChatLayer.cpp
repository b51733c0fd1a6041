#include "social/chat/GameChatLayer.h"

#include "base/GameLabelTTF.h"

// TODO(GameChatLayer): the window is not built yet; nothing opens.
GameChatLayer* GameChatLayer::create(const char*, EChatType) {
    return nullptr;
}

// TODO(GameChatLayer): channel tags, colours and the sender link come with the chat window; the
// line shows the sender and the text.
GameLabelTTF* GameChatLayer::createLabelByMsgData(ChatMsgDto line, float wrapWidth, float fontSize) {
    std::string text = line.m_name.empty() ? line.m_content : line.m_name + ":" + line.m_content;
    return GameLabelTTF::create(text, "Helvetica", fontSize, wrapWidth);
}
