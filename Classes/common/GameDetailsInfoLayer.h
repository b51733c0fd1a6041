// The details panel: a rich-text tip (an item or general tooltip) shown next to the point the
// player tapped, kept inside the window, with an optional close button; a tap outside it tells
// the owner and goes on to what lies beneath.
#pragma once

#include <string>
#include <string_view>

#include "common/GameLayer.h"
#include "engine/widgets/Control.h"

class GameLabelTTF;

class GameDetailsInfoLayer : public GameLayer {
public:
    static constexpr float kTipWidth = 310;
    static constexpr int kCloseButtonTag = 99999;

    // `onClose` (may be empty) is called with the close button and the control event. The panel
    // is `width` wide; the caller pushes it on the screen stack.
    static GameDetailsInfoLayer* create(engine::Control::EventHandler onClose, engine::Vec2 point,
                                        std::string_view text, float width, float fontSize);
    // The same inside an area of `area` (a pushed tip, placed in panel-local points).
    static GameDetailsInfoLayer* create(engine::Control::EventHandler onClose, engine::Vec2 point,
                                        std::string_view text, engine::Size area, float fontSize);
    bool init(engine::Control::EventHandler onClose, engine::Vec2 point, std::string_view text, float width,
              float fontSize);

    bool isFull() override { return false; }

    const std::string& text() const { return m_text; }
    engine::Vec2 point() const { return m_point; }
    GameLabelTTF* label() const { return m_label; }
    // Calls the owner as the close button does.
    void close();

private:
    engine::Control::EventHandler m_onClose;
    engine::Vec2 m_point;
    std::string m_text;
    GameLabelTTF* m_label = nullptr;
};
