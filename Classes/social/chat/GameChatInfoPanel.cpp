#include "social/chat/GameChatInfoPanel.h"

#include "base/GameLabelTTF.h"
#include "engine/actions/Actions.h"

GameChatInfoPanel* GameChatInfoPanel::create(GameLabelTTF* line) {
    return engine::create<GameChatInfoPanel>(line);
}

// TODO(GameChatInfoPanel): the panel's framed background comes with the chat; the line shows
// bare and leaves after its reading time.
bool GameChatInfoPanel::init(GameLabelTTF* line) {
    if (!line) return false;
    m_line = line;
    line->setAnchorPoint(engine::Vec2(0, 1));
    line->setPosition(0, 0);
    addChild(line);
    float seconds = line->contentSize().height / 30 * 5.5f;
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds), engine::RemoveSelf::create()));
    return true;
}
