// The chat store: lines pushed by the server, kept for the session, listed by tab and handed to
// the screens listening for new ones.
#include <vector>

#include "game/chat/ChatFixture.h"

namespace game::test {
namespace {

// A listener standing in for the HUD or the chat window: records what it is handed.
class Listener : public engine::Ref {
public:
    bool init() { return true; }
    // The line is recorded before the callback runs, so it counts as heard even if the callback
    // unregisters a listener or purges the store. Calling an empty std::function would throw,
    // hence the check.
    void onLine(ChatMsgDto line) {
        heard.push_back(line.m_content);
        if (onHeard) onHeard();
    }
    std::vector<std::string> heard;
    std::function<void()> onHeard;
};

std::vector<std::string> contents(const std::vector<ChatMsgDto>& lines) {
    std::vector<std::string> out;
    for (const auto& l : lines) out.push_back(l.m_content);
    return out;
}

using ChatStore = ChatTest;

TEST_F(ChatStore, PushedLineIsReadInWireOrderAndStored) {
    server.push(msg::kChatPush, line("赵灵儿", "<font color='#FF0000'>有人组队吗</font>", 2, "备注"));
    // The push reaches the store as the clock runs, so the store is read only after a wait.
    advance(0.3);
    // An ASSERT, because front() on an empty container is undefined.
    ASSERT_EQ(store()->messages().size(), 1u);
    const ChatMsgDto& got = store()->messages().front();
    EXPECT_EQ(got.m_name, "赵灵儿");
    EXPECT_EQ(got.m_extra, "备注");
    // The markup is kept as it came; the store does not strip or translate it.
    EXPECT_EQ(got.m_content, "<font color='#FF0000'>有人组队吗</font>");
    EXPECT_EQ(got.m_type, kChatWorld);
}

TEST_F(ChatStore, EachTabListsTheKindsItShows) {
    struct Case {
        int type;
        std::vector<int> tabs;
    };
    // Tab 0 lists each kind in the table. Kinds above 6 have no tab of their own: 8 shows on tab 2
    // as well, 9 on tab 0 alone, and 12 on all seven.
    const std::vector<Case> cases = {
        {1, {0, 1}},           {2, {0, 2}},     {3, {0, 3}},
        {4, {0, 4}},           {5, {0, 5}},     {6, {0, 6}},
        {8, {0, 2}},           {9, {0}},        {12, {0, 1, 2, 3, 4, 5, 6}},
        {13, {0, 2, 3}},       {14, {0, 2, 4}}, {16, {0, 2, 4, 5, 6}},
        {17, {0, 2, 4, 5, 6}},
    };
    for (const Case& c : cases) {
        // Emptying the store first means a tab with content can only owe it to this case's kind.
        store()->removeChatMessages();
        store()->addChatMessage(dto("甲", "x", c.type));
        std::vector<int> listed;
        // Tab numbers are EChatType values, hence the cast. They are tried in rising order, so the
        // lists in the table must rise too.
        for (int tab = 0; tab <= 6; ++tab) {
            if (!store()->getChatMessageByCategory(static_cast<EChatType>(tab)).empty())
                listed.push_back(tab);
        }
        EXPECT_EQ(listed, c.tabs) << "type " << c.type;
    }
}

TEST_F(ChatStore, KeepsTheNewest150AndHandsOutTheNewest50) {
    for (int i = 0; i < 151; ++i) store()->addChatMessage(dto("甲", std::to_string(i), i % 10 == 0 ? 1 : 4));
    ASSERT_EQ(store()->messages().size(), 150u);
    EXPECT_EQ(store()->messages().front().m_content, "1");

    std::vector<std::string> all = contents(store()->getChatMessageByCategory(kChatAll));
    ASSERT_EQ(all.size(), 50u);
    EXPECT_EQ(all.front(), "101");
    EXPECT_EQ(all.back(), "150");
    // Private lines 10, 20 ... 150 that remain: 15 of them, oldest first.
    std::vector<std::string> privateLines = contents(store()->getChatMessageByCategory(kChatPrivate));
    // The limit of 50 applies after the filter by kind. Filtering the newest 50 lines instead
    // would leave just 110, 120, 130, 140 and 150.
    ASSERT_EQ(privateLines.size(), 15u);
    EXPECT_EQ(privateLines.front(), "10");
    EXPECT_EQ(privateLines.back(), "150");
}

// Two conditions must both hold for the target to change: the line is private and its sender is
// not the player. Otherwise the earlier name stays.
TEST_F(ChatStore, APrivateLineFromAnotherPlayerBecomesTheReplyTarget) {
    pushLine("林月如", "在吗", 1);
    EXPECT_EQ(store()->getReceiverName(), "林月如");
    pushLine("李逍遥", "我在", 1);  // the player's own line
    EXPECT_EQ(store()->getReceiverName(), "林月如");
    pushLine("阿奴", "大家好", 4);  // not private
    EXPECT_EQ(store()->getReceiverName(), "林月如");
}

TEST_F(ChatStore, ListenersHearEachLineInKeyOrderAndTheFirstOfAKeyStays) {
    // Declared before the listeners, so it outlives the callbacks that write to it by reference.
    std::vector<std::string> order;
    auto hud = engine::RefPtr<Listener>(engine::create<Listener>());
    auto window = engine::RefPtr<Listener>(engine::create<Listener>());
    auto late = engine::RefPtr<Listener>(engine::create<Listener>());
    hud->onHeard = [&] { order.push_back("hud"); };
    window->onHeard = [&] { order.push_back("window"); };
    // The window registers before the HUD yet hears the line after it: the key sets the order, not
    // the time of registration.
    store()->registerNewChatMsgPush(GameChatMessageCache::kChatWindowKey, window.get(), &Listener::onLine);
    store()->registerNewChatMsgPush(GameChatMessageCache::kHudKey, hud.get(), &Listener::onLine);
    // The HUD's key is already taken, so this registration is ignored rather than replacing the
    // first one.
    store()->registerNewChatMsgPush(GameChatMessageCache::kHudKey, late.get(), &Listener::onLine);

    pushLine("甲", "一", 4);
    EXPECT_EQ(order, (std::vector<std::string>{"hud", "window"}));
    EXPECT_TRUE(late->heard.empty());

    // A key has to be freed before another listener can take it over; after this the same call
    // that was ignored above succeeds.
    store()->unregisterNewChatMsgPush(GameChatMessageCache::kHudKey);
    store()->unregisterNewChatMsgPush(99);  // never registered: harmless
    store()->registerNewChatMsgPush(GameChatMessageCache::kHudKey, late.get(), &Listener::onLine);
    pushLine("甲", "二", 4);
    EXPECT_EQ(hud->heard, std::vector<std::string>{"一"});
    EXPECT_EQ(late->heard, std::vector<std::string>{"二"});
}

TEST_F(ChatStore, AListenerDroppedOrTheStorePurgedMidDeliveryIsSafe) {
    // The camp-war screen leaving hands key 1 back; a listener dropped during a delivery is not
    // called for it afterwards, and one that purges the store does not bring the client down.
    auto first = engine::RefPtr<Listener>(engine::create<Listener>());
    auto second = engine::RefPtr<Listener>(engine::create<Listener>());
    // Key 1 is served before key 2, so this drops the second listener while the line is on its way
    // to it.
    first->onHeard = [] { GameChatMessageCache::sharedChatMessageCache()->unregisterNewChatMsgPush(2); };
    store()->registerNewChatMsgPush(1, first.get(), &Listener::onLine);
    store()->registerNewChatMsgPush(2, second.get(), &Listener::onLine);
    pushLine("甲", "一", 4);
    EXPECT_EQ(first->heard.size(), 1u);
    EXPECT_TRUE(second->heard.empty());

    // The store is destroyed from inside its own delivery loop, so that loop must not touch the
    // store's members once a callback has returned.
    first->onHeard = [] { GameChatMessageCache::purgeSharedChatMsgCache(); };
    pushLine("甲", "二", 4);
    // Asking for the shared store makes a new one here. It is empty, so neither pushed line was
    // carried over.
    EXPECT_TRUE(GameChatMessageCache::sharedChatMessageCache()->messages().empty());
}

TEST_F(ChatStore, APurgedStoreStartsAfresh) {
    auto hud = engine::RefPtr<Listener>(engine::create<Listener>());
    store()->registerNewChatMsgPush(1, hud.get(), &Listener::onLine);
    pushLine("林月如", "在吗", 1);
    // Channel, reply target, listener and messages are all moved off their starting values before
    // the purge, so each reset can be seen below.
    store()->setEChatType(kChatWorld);
    GameChatMessageCache::purgeSharedChatMsgCache();
    GameChatMessageCache::purgeSharedChatMsgCache();  // twice: nothing to purge

    // Without a store nobody keeps the line.
    pushLine("甲", "丢失", 4);
    // A purge leaves no store until someone asks for it again. The line pushed in between is
    // therefore lost, not delivered late.
    GameChatMessageCache* fresh = GameChatMessageCache::sharedChatMessageCache();
    EXPECT_TRUE(fresh->messages().empty());
    EXPECT_EQ(fresh->getEChatType(), kChatRegion);
    EXPECT_EQ(fresh->getReceiverName(), "");
    EXPECT_FALSE(fresh->isRegistered(1));
    EXPECT_EQ(hud->heard.size(), 1u);

    pushLine("甲", "新的", 4);
    // The new store receives pushes without further setup, but the old registrations are gone: the
    // HUD listener still has just its one line.
    ASSERT_EQ(fresh->messages().size(), 1u);
    EXPECT_EQ(hud->heard.size(), 1u);
}

}  // namespace
}  // namespace game::test
