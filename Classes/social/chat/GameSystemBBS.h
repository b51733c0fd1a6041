// The system bulletin strip across the top of the main screen: bulletin lines slide through it
// from right to left one after another; once the last has gone the strip removes itself.
#pragma once

#include <deque>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"
#include "engine/widgets/ScrollView.h"

class GameLabelTTF;

class GameSystemBBS : public engine::Node, public engine::ScrollViewDelegate {
public:
    static constexpr const char* kBackground = "GUI_003.png";
    static constexpr float kHeight = 32;
    static constexpr float kTextY = 2.5f;
    static constexpr float kSidesWidth = 320;
    static constexpr float kTopGap = 140;

    static GameSystemBBS* create(GameLabelTTF* label) { return engine::create<GameSystemBBS>(label); }
    using engine::Node::init;
    bool init(GameLabelTTF* label);

    // Queues a line behind the ones showing or waiting; null is ignored.
    void pushBBSLabel(GameLabelTTF* label);

    // How long a line of this width takes to cross the strip.
    float slideSeconds(float labelWidth) const;
    GameLabelTTF* showing() const { return m_showing.get(); }
    std::size_t queued() const { return m_queue.size(); }

private:
    void showLabel(GameLabelTTF* label);
    void showNext();

    engine::ScrollView* m_scrollView = nullptr;  // child
    engine::RefPtr<GameLabelTTF> m_showing;
    std::deque<engine::RefPtr<GameLabelTTF>> m_queue;
};
