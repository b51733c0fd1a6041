// A chat line shown for a few seconds on a screen, then gone.
#pragma once

#include "engine/scene/Node.h"

class GameLabelTTF;

class GameChatInfoPanel : public engine::Node {
public:
    static GameChatInfoPanel* create(GameLabelTTF* line);
    bool init(GameLabelTTF* line);
    GameLabelTTF* line() const { return m_line; }

private:
    GameLabelTTF* m_line = nullptr;  // child
};
