// Fixture for the chat: a logged-in player on a real session, the chat store made as the login
// makes it, and the ways a player reaches and uses the chat window.
#pragma once

#include <string>
#include <string_view>

#include "base/GameEditBox.h"
#include "common/GameLayerManager.h"
#include "engine/input/TextInput.h"
#include "social/chat/ChatMessages.h"
#include "social/chat/GameChatLayer.h"
#include "social/chat/GameChatMessageCache.h"
#include "support/GameTest.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UISelectBox.h"

namespace game::test {

class ChatTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        GameChatMessageCache::purgeSharedChatMsgCache();
        engine::TextInput::instance().setKeyboardArea({});
        connect();
        LoginUserData& me = player();
        me.m_nickName = "李逍遥";
        me.m_level = 30;
        me.m_forceId = 1;
        me.m_legionId = 7;
        me.m_trumpet = 3;
        me.m_hpPack = 500;
        me.m_energy = 50;
        GameChatMessageCache::sharedChatMessageCache();
    }
    void TearDown() override {
        GameChatMessageCache::purgeSharedChatMsgCache();
        GameTest::TearDown();
    }

    static LoginUserData& player() { return GameLayerManager::instance()->m_userData; }
    static GameChatMessageCache* store() { return GameChatMessageCache::sharedChatMessageCache(); }

    static Body line(std::string_view name, std::string_view content, int type, std::string_view extra = "") {
        return Body().str(name).str(extra).str(content).i32(type);
    }
    // A chat line pushed by the server, and time for it to arrive.
    void pushLine(std::string_view name, std::string_view content, int type) {
        server.push(msg::kChatPush, line(name, content, type));
        advance(0.3);
    }
    static ChatMsgDto dto(std::string_view name, std::string_view content, int type) {
        return ChatMsgDto{std::string(name), "", std::string(content), static_cast<EChatType>(type)};
    }

    // The chat window as an opener pushes it.
    GameChatLayer* openChat(const char* name = nullptr, EChatType channel = kChatRegion) {
        GameChatLayer* window = GameChatLayer::create(name, channel);
        GameLayerManager::addLayer(window, false);
        advance(0.2);
        return window;
    }
    // Opens the channel picker and taps the option with this caption.
    void pickChannel(GameChatLayer* window, std::string_view caption) {
        UISelectBox* picker = window->channelPicker();
        tap(picker);
        advance(0.1);
        for (const auto& child : picker->getOptionMenu()->children()) {
            auto* option = dynamic_cast<UIOption*>(child.get());
            auto* text = option ? dynamic_cast<engine::Label*>(option->label()) : nullptr;
            if (text && text->string() == caption) {
                tap(option);
                advance(0.1);
                return;
            }
        }
        ADD_FAILURE() << "the picker offers no \"" << caption << "\"";
    }
    // Taps the middle of a node, as a finger would.
    using GameTest::tap;
    // Taps the input box, types and presses Return.
    void type(GameChatLayer* window, std::string_view text) {
        tap(window->inputBox());
        engine::TextInput::instance().insertText(text);
        engine::TextInput::instance().submit();
        advance(0.1);
    }
    void send(GameChatLayer* window) {
        tap(window->sendButton());
        advance(0.3);
    }
};

}  // namespace game::test
