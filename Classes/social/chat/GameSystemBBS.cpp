#include "social/chat/GameSystemBBS.h"

#include "base/GameLabelTTF.h"

GameSystemBBS* GameSystemBBS::create(GameLabelTTF* first) {
    return engine::create<GameSystemBBS>(first);
}

// TODO(GameSystemBBS): the ticker's strip and scrolling come with the chat; the first line shows
// and later ones wait in the queue.
bool GameSystemBBS::init(GameLabelTTF* first) {
    if (!first) return false;
    m_lines.emplace_back(first);
    first->setAnchorPoint(engine::Vec2(0, 0.5f));
    addChild(first);
    return true;
}

void GameSystemBBS::pushBBSLabel(GameLabelTTF* line) {
    if (line) m_lines.emplace_back(line);
}

std::vector<GameLabelTTF*> GameSystemBBS::lines() const {
    std::vector<GameLabelTTF*> out;
    for (const auto& line : m_lines) out.push_back(line.get());
    return out;
}
