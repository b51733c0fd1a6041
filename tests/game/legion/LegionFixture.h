// A legion member (or a player without a legion) over a real session, with the window opened as
// the HUD opens it and the taps, typing and toasts the legion tests share.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "legion/window/GameLegionLayer.h"
#include "legion/window/LegionMessages.h"
#include "tests/game/social/TableScreenTest.h"
#include "ui/UIButtonObject.h"

namespace game::test {

class LegionTest : public TableScreenTest {
protected:
    void SetUp() override {
        TableScreenTest::SetUp();
        LoginUserData& me = player();
        me.m_forceId = 1;
        me.m_legionId = 7;
        me.m_coin = 5000;
    }

    // Opens the window as the HUD does; the server answers whether the player has a legion.
    GameLegionLayer* open(int panel, int legionId = 7, bool leader = false) {
        server.reply(msg::kLegionState, Body().i32(legionId).boolean(leader));
        GameLegionLayer* window = GameLegionLayer::create(panel);
        GameLayerManager::addLayer(window, false);
        // The window's question, then its first tab's.
        advance(1.0);
        return window;
    }
    // Types into the focused field and presses Return.
    void typeText(std::string_view text) {
        engine::TextInput::instance().insertText(text);
        engine::TextInput::instance().submit();
        advance(0.1);
    }
    // Whether an enabled button on screen carries the caption.
    bool buttonEnabled(std::string_view caption) {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            if (b->isVisibleOnScreen() && b->isEnabled() && labelIn(b, caption)) return true;
        }
        return false;
    }
    static bool labelIn(engine::Node* node, std::string_view text) {
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->string() == text) return true;
        for (auto& child : node->children()) {
            if (labelIn(child.get(), text)) return true;
        }
        return false;
    }
    // Taps a field and types into it.
    void typeInto(engine::Node* field, std::string_view text) {
        tap(field);
        advance(0.1);
        typeText(text);
    }
    // Waits for the toasts on screen to fade, so the next check sees only new ones.
    void clearToasts() { advance(4); }

    static Body legion(int id, std::string_view name, int rank, std::string_view leader = "李逍遥") {
        return Body()
            .i32(id)
            .str(name)
            .i32(5)
            .i32(rank)
            .str("北齐")
            .i32(30)
            .i32(50)
            .i32(3)
            .str("青龙")
            .str("逍")
            .str("")
            .str("")
            .i32(0)
            .i64(0)
            .str(leader)
            .i32(0)
            .str("仗剑江湖");
    }
    static Body legionPage(int applied, int pages, int first, int count) {
        Body body = Body().i32(applied).i32(pages).i32(count);
        for (int i = 0; i < count; ++i)
            body.append(legion(first + i, "帮" + std::to_string(first + i), first + i));
        return body;
    }
};

}  // namespace game::test
