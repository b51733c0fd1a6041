// Fixture for the panels, drop-downs and countdowns: a running scene with the project's stand-in
// art, a hand-stepped clock, and a floor beneath everything that counts the touches let through.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"
#include "engine/widgets/MenuItem.h"
#include "support/EngineTest.h"

namespace panels::test {

// A full-window layer at the back that claims whatever reaches it.
class Floor : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(Floor)
    bool init() override {
        if (!engine::Layer::init()) return false;
        setTouchPriority(0);
        setTouchSwallows(true);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// Hears callbacks: who called, in order.
class Listener : public engine::Ref {
public:
    static Listener* create() { return engine::create<Listener>(); }
    bool init() { return true; }
    void onSender(engine::Ref* sender) { senders.push_back(sender); }
    void onEvent(engine::Ref* sender, uint32_t) { senders.push_back(sender); }
    void onOver() { ++overs; }
    std::vector<engine::Ref*> senders;
    int overs = 0;
};

class PanelsTest : public engine::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& files = engine::FileUtils::instance();
        m_roots = files.searchRoots();
        files.setSearchRoots({projectAssets()});
        engine::StandInArt::instance().load();
        m_fontName = engine::MenuItemFont::fontName();
        m_fontSize = engine::MenuItemFont::fontSize();
        listener = Listener::create();
        floor = Floor::create();
        scene->addChild(floor, -1);
    }
    void TearDown() override {
        listener = nullptr;
        engine::MenuItemFont::setFontName(m_fontName);
        engine::MenuItemFont::setFontSize(m_fontSize);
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
    // The centre of a node on the screen.
    static engine::Vec2 centreOf(const engine::Node* node) {
        engine::Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // A node's own rectangle on the screen.
    static engine::Rect worldRect(const engine::Node* node) {
        engine::Vec2 low = node->convertToWorldSpace({0, 0});
        engine::Vec2 high =
            node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return {low, {high.x - low.x, high.y - low.y}};
    }

    engine::RefPtr<Listener> listener;
    Floor* floor = nullptr;

private:
    std::vector<std::string> m_roots;
    std::string m_fontName;
    float m_fontSize = 0;
};

}  // namespace panels::test
