// Fixture for the paged view, menus and text fields: a running scene with the project's stand-in
// pictures, and a drag that takes time, for gestures whose speed matters.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/input/Touch.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"
#include "support/EngineTest.h"

namespace views::test {

inline std::string projectAssets() {
    if (const char* dir = std::getenv("WUXIA_SOURCE_DIR")) return std::string(dir) + "/assets";
    return (std::filesystem::path(__FILE__).parent_path() / "../../../assets").lexically_normal().string();
}

class ViewsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::FileUtils::instance().setSearchRoots({projectAssets()});
        engine::StandInArt::instance().load();
    }
    void TearDown() override {
        EngineTest::TearDown();
        engine::SpriteFrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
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
};

}  // namespace views::test
