// Fixture for the controls: a running scene with the project's stand-in art, touches held down
// and released by hand, a recorder of what the controls send and a floor that hears every touch
// the controls let through.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"
#include "support/EngineTest.h"
#include "support/TouchFloor.h"

namespace ui::test {

using engine::test::Floor;

// Hears controls: the events in order, the senders, and pages told.
class Recorder : public engine::Ref {
public:
    static Recorder* create() { return engine::create<Recorder>(); }
    bool init() { return true; }
    void onEvent(engine::Ref* sender, uint32_t event) {
        events.push_back(event);
        senders.push_back(sender);
    }
    void onPage(engine::Ref* sender, int page) {
        pages.push_back(page);
        senders.push_back(sender);
    }
    std::vector<uint32_t> events;
    std::vector<int> pages;
    std::vector<engine::Ref*> senders;
};

class UiTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& files = engine::FileUtils::instance();
        m_roots = files.searchRoots();
        files.setSearchRoots({projectAssets()});
        engine::StandInArt::instance().load();
        recorder = Recorder::create();
        floor = Floor::create();
        scene->addChild(floor, -1);
    }
    void TearDown() override {
        m_touch.reset();
        recorder = nullptr;
        EngineTest::TearDown();
        engine::SpriteFrameCache::instance().removeAll();
        engine::TextureCache::instance().removeAll();
        engine::FileUtils::instance().setSearchRoots(m_roots);
        engine::StandInArt::instance().load();
        engine::AutoreleasePool::current().drain();
    }
    static std::string projectAssets() {
        if (const char* dir = std::getenv("WUXIA_SOURCE_DIR")) return std::string(dir) + "/assets";
        return (std::filesystem::path(__FILE__).parent_path() / "../../../assets")
            .lexically_normal()
            .string();
    }

    // A finger put down and left there, then lifted or cancelled.
    void down(engine::Vec2 at) {
        m_touch.emplace(7, at);
        engine::Director::instance().touchDispatcher().touchBegan(&*m_touch);
    }
    void up(engine::Vec2 at) {
        m_touch->moveTo(at);
        engine::Director::instance().touchDispatcher().touchMoved(&*m_touch);
        engine::Director::instance().touchDispatcher().touchEnded(&*m_touch);
        m_touch.reset();
    }
    void cancel() {
        engine::Director::instance().touchDispatcher().touchCancelled(&*m_touch);
        m_touch.reset();
    }
    // The centre of a node on the screen.
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    static engine::SpriteFrame* uiFrame(std::string_view name) {
        return engine::SpriteFrameCache::instance().spriteFrameByName(name);
    }

    engine::RefPtr<Recorder> recorder;
    Floor* floor = nullptr;

private:
    std::vector<std::string> m_roots;
    std::optional<engine::Touch> m_touch;
};

}  // namespace ui::test
