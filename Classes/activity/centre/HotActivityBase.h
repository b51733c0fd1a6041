// The activity centre's window frame: a dimmed screen, the jade frame with its ornaments and a
// close button on the right-hand ornament. The frame is drawn each time the window enters the
// scene and taken down when it leaves.
#pragma once

#include "common/GameLayer.h"
#include "engine/render/Sprite.h"

class UIButtonObject;

class HotActivityBase : public GameLayer {
public:
    static constexpr engine::Color4B kDimming{0, 0, 0, 100};
    // The window sits this far below the window's middle.
    static constexpr float kDrop = 20;

    bool initWithConfig(engine::Size size);
    bool isFull() override { return false; }
    virtual void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent);
    // The close button while the frame is shown, else null.
    UIButtonObject* closeButton() const { return m_closeButton; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void drawFrame();
    UIButtonObject* m_closeButton = nullptr;  // child while shown
    engine::Sprite* ornament(const char* picture, engine::Vec2 anchor, engine::Vec2 at, bool flipped);
};
