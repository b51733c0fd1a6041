// Fixture for the paged view, menus and text fields: a running scene with the project's stand-in
// pictures, and a drag that takes time, for gestures whose speed matters.
#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "support/ProjectAssets.h"

namespace views::test {

class ViewsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_assets.emplace();
    }
    void TearDown() override {
        EngineTest::TearDown();
        m_assets.reset();
    }
    // Down at `from`, then `steps` even moves to `to` spread over `seconds`, then up.
    void slowDrag(engine::Vec2 from, engine::Vec2 to, double seconds, int steps = 5) {
        engine::Touch touch(1, from);
        auto& touches = engine::Director::instance().touchDispatcher();
        touches.touchBegan(&touch);
        for (int i = 1; i <= steps; ++i) {
            advance(seconds / steps);
            touch.moveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            touches.touchMoved(&touch);
        }
        touches.touchEnded(&touch);
    }

private:
    std::optional<engine::test::ProjectAssets> m_assets;
};

}  // namespace views::test
