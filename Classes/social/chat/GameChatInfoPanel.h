// The main screen's glimpse of the newest chat line: the line on a half-transparent panel that
// goes away by itself after a time that grows with the line's height.
#pragma once

#include "engine/scene/Node.h"

class GameLabelTTF;

class GameChatInfoPanel : public engine::Node {
public:
    static constexpr const char* kBackground = "ui/UI_19.png";
    static constexpr uint8_t kOpacity = 175;
    static constexpr float kSecondsPerLine = 5.5f;
    static constexpr float kLineHeight = 30;

    static GameChatInfoPanel* create(GameLabelTTF* label) { return engine::create<GameChatInfoPanel>(label); }
    using engine::Node::init;
    bool init(GameLabelTTF* label);

    GameLabelTTF* label() const { return m_label; }
    // How long the panel stays.
    float lifetime() const { return m_lifetime; }

private:
    GameLabelTTF* m_label = nullptr;  // child
    float m_lifetime = 0;
};
