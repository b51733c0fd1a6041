/*
 * Drives the running scene frame by frame and keeps the mapping between window pixels and design
 * points. Either size setter recomputes scale and visible area, which the scene, drawing and touch
 * conversion then share. mainLoop advances time first and drains the autorelease pool last.
 */
#include "engine/scene/Director.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/MainLoop.h"

namespace engine {

Director& Director::instance() {
    // Never destroyed: nodes that die during process exit still reach it.
    static Director* director = new Director();
    return *director;
}

void Director::setFrameSize(Size pixels) {
    m_frameSize = pixels;
    updateWinSize();
}

void Director::setDesignSize(Size points) {
    m_designSize = points;
    updateWinSize();
}

void Director::updateWinSize() {
    if (m_frameSize.width <= 0 || m_frameSize.height <= 0 || m_designSize.width <= 0 ||
        m_designSize.height <= 0) {
        return;
    }
    // A 1920 x 1080 window over a 960 x 640 design has ratios 2 and 1.6875; the smaller wins,
    // giving about 1137.8 x 640 points.
    m_scale = std::min(m_frameSize.width / m_designSize.width, m_frameSize.height / m_designSize.height);
    m_winSize = {m_frameSize.width / m_scale, m_frameSize.height / m_scale};
    if (m_scene) m_scene->setContentSize(m_winSize);
}

Vec2 Director::convertToGL(Vec2 pixel) const {
    return {pixel.x / m_scale, (m_frameSize.height - pixel.y) / m_scale};
}

// The old scene exits and is cleaned up before the assignment can release it. Null just leaves no
// scene running.
void Director::runWithScene(Scene* scene) {
    if (m_scene) {
        m_scene->exit();
        m_scene->cleanup();
    }
    m_scene = scene;
    if (m_scene) {
        m_scene->setContentSize(m_winSize);
        m_scene->enter();
    }
}

void Director::mainLoop(float dt) {
    Clock::instance().advance(dt);
    drainMainLoopTasks();
    if (m_animating) {
        m_scheduler.update(dt);
        m_actions.update(dt);
        m_renderer.begin(m_winSize, m_scale);
        if (m_scene) m_scene->visit(m_renderer, Affine::identity());
        m_renderer.end();
        ++m_frames;
    }
    // Drained even while stopped, since queued tasks still run then.
    AutoreleasePool::current().drain();
}

void Director::reset() {
    if (m_scene) {
        m_scene->exit();
        m_scene->cleanup();
        m_scene.reset();
    }
    AutoreleasePool::current().drain();
    m_touches.removeAllDelegates();
    m_animating = true;
    m_ending = false;
}

}  // namespace engine
