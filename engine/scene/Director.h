// Runs the one scene: the frame loop, the window's design area, and the shared scheduler,
// action manager, touch and key dispatchers and draw list.
#pragma once

#include "engine/actions/ActionManager.h"
#include "engine/core/Scheduler.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

namespace engine {

class Director {
public:
    static Director& instance();

    Scheduler& scheduler() { return m_scheduler; }
    ActionManager& actionManager() { return m_actions; }
    TouchDispatcher& touchDispatcher() { return m_touches; }
    KeypadDispatcher& keypadDispatcher() { return m_keypad; }
    Renderer& renderer() { return m_renderer; }

    // The window in pixels and the design size in points. The design area is scaled uniformly by
    // the smaller of the two ratios and then widened or heightened to cover the whole window.
    void setFrameSize(Size pixels);
    Size frameSize() const { return m_frameSize; }
    void setDesignSize(Size points);
    Size designSize() const { return m_designSize; }
    // The visible design area in points (at least the design size in both directions).
    Size winSize() const { return m_winSize; }
    // Pixels per design point.
    float scaleFactor() const { return m_scale; }
    // Window pixel (origin top left, y down) to design point (origin bottom left, y up).
    Vec2 convertToGL(Vec2 pixel) const;

    void setAnimationInterval(double seconds) { m_interval = seconds; }
    double animationInterval() const { return m_interval; }

    void runWithScene(Scene* scene);
    Scene* runningScene() const { return m_scene.get(); }

    // One frame: queued main-loop tasks, schedules, actions, drawing, then the frame's pool.
    // Advances the clock by `dt` first.
    void mainLoop(float dt);
    // Stops and restarts the frame loop (the application in the background).
    void stopAnimation() { m_animating = false; }
    void startAnimation() { m_animating = true; }
    bool isAnimating() const { return m_animating; }
    // Asks the host to end the application after this frame.
    void end() { m_ending = true; }
    bool isEnding() const { return m_ending; }
    uint64_t frameCount() const { return m_frames; }

    // Drops the scene and every registration; tests call it between cases.
    void reset();

private:
    Director() = default;
    void updateWinSize();

    Scheduler m_scheduler;
    ActionManager m_actions;
    TouchDispatcher m_touches;
    KeypadDispatcher m_keypad;
    Renderer m_renderer;
    RefPtr<Scene> m_scene;
    Size m_frameSize{960, 640};
    Size m_designSize{960, 640};
    Size m_winSize{960, 640};
    float m_scale = 1;
    double m_interval = 1.0 / 60;
    bool m_animating = true;
    bool m_ending = false;
    uint64_t m_frames = 0;
};

}  // namespace engine
