// Fixture for the controls: a running scene with the project's stand-in art, touches held down
// and released by hand, a recorder of what the controls send and a floor that hears every touch
// the controls let through.
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/ProjectAssets.h"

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

class UiTest : public engine::test::ArtTest {
protected:
    void SetUp() override {
        ArtTest::SetUp();
        recorder = Recorder::create();
    }
    void TearDown() override {
        m_touch.reset();
        recorder = nullptr;
        ArtTest::TearDown();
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
    static engine::SpriteFrame* uiFrame(std::string_view name) {
        return engine::SpriteFrameCache::instance().spriteFrameByName(name);
    }

    engine::RefPtr<Recorder> recorder;

private:
    std::optional<engine::Touch> m_touch;
};

}  // namespace ui::test
