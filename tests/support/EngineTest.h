// Fixture for engine tests: a fresh director with a running scene and a hand-stepped clock.
#pragma once

#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"

namespace engine::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogToStderr(false);
        Clock::instance().setManual(true);
        Director& d = Director::instance();
        d.reset();
        d.setDesignSize({960, 640});
        d.setFrameSize({960, 640});
        scene = Scene::create();
        d.runWithScene(scene);
    }
    void TearDown() override {
        Director::instance().reset();
        scene = nullptr;
    }
    // Runs frames of 1/60 s covering `seconds`.
    void advance(double seconds) {
        auto frames = static_cast<int>(std::lround(seconds * 60));
        for (int i = 0; i < std::max(frames, 1); ++i) Director::instance().mainLoop(1.f / 60);
    }
    void frame() { Director::instance().mainLoop(1.f / 60); }
    // A touch down and up at a design point.
    void tap(Vec2 at, int id = 1) {
        Touch touch(id, at);
        auto& touches = Director::instance().touchDispatcher();
        touches.touchBegan(&touch);
        touches.touchEnded(&touch);
    }
    // A touch down at `from`, `steps` even moves to `to`, then up there.
    void drag(Vec2 from, Vec2 to, int steps = 5, int id = 1) {
        Touch touch(id, from);
        auto& touches = Director::instance().touchDispatcher();
        touches.touchBegan(&touch);
        for (int i = 1; i <= steps; ++i) {
            touch.moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            touches.touchMoved(&touch);
        }
        touches.touchEnded(&touch);
    }

    Scene* scene = nullptr;
};

}  // namespace engine::test
