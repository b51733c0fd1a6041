// The system bulletin ticker: lines shown one after another.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

class GameLabelTTF;

class GameSystemBBS : public engine::Node {
public:
    static GameSystemBBS* create(GameLabelTTF* first);
    bool init(GameLabelTTF* first);
    // Queues a line; null is ignored.
    void pushBBSLabel(GameLabelTTF* line);
    // The lines in order, the one showing first.
    std::vector<GameLabelTTF*> lines() const;

private:
    std::vector<engine::RefPtr<GameLabelTTF>> m_lines;
};
