// Fixture for the panels, drop-downs and countdowns: a running scene with the project's stand-in
// art, a hand-stepped clock, and a floor beneath everything that counts the touches let through.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/widgets/MenuItem.h"
#include "support/ProjectAssets.h"

namespace panels::test {

using engine::test::Floor;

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

class PanelsTest : public engine::test::ArtTest {
protected:
    void SetUp() override {
        ArtTest::SetUp();
        m_fontName = engine::MenuItemFont::fontName();
        m_fontSize = engine::MenuItemFont::fontSize();
        listener = Listener::create();
    }
    void TearDown() override {
        listener = nullptr;
        engine::MenuItemFont::setFontName(m_fontName);
        engine::MenuItemFont::setFontSize(m_fontSize);
        ArtTest::TearDown();
    }

    engine::RefPtr<Listener> listener;

private:
    std::string m_fontName;
    float m_fontSize = 0;
};

}  // namespace panels::test
