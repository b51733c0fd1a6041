// Links in chat lines: a sender's name opens a menu of what can be done with that player, and a
// map-power link joins a group fight. Lines keep the server's live mark-up.
#include "base/GameLabelTTF.h"
#include "base/GamePasteboard.h"
#include "battle/team/GameTeamLayer.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "game/chat/ChatFixture.h"
#include "social/chat/ChatLine.h"
#include "social/friends/FriendMessages.h"
#include "ui/UIPopMenuLayer.h"

namespace game::test {
namespace {

class ChatLinks : public ChatTest {
protected:
    // The pasteboard fields are static and outlive a test, so a name copied by one test would
    // otherwise still be there for the next.
    void SetUp() override {
        ChatTest::SetUp();
        GamePasteboard::m_key.clear();
        GamePasteboard::m_value.clear();
        GamePasteboard::m_id = 0;
    }
    // Null when no menu is open, since casting a null child gives null. The tests use this to see
    // that a menu is absent or has closed.
    UIPopMenuLayer* nameMenu(GameChatLayer* window) {
        return dynamic_cast<UIPopMenuLayer*>(window->getChildByTag(GameChatLayer::kNameMenuTag));
    }
    // A region line from `name`, then a tap on the name.
    GameChatLayer* tapNameOf(std::string_view name) {
        GameChatLayer* window = openChat();
        pushLine(name, "看我的新剑", 4);
        tap(name);
        advance(0.1);
        return window;
    }
};

// The name is written twice, under different rules. In the href, which is enclosed in apostrophes,
// its apostrophe becomes [000]; in the visible text it becomes &apos;. The content is passed
// through as it is, or the item link would turn into plain text.
TEST_F(ChatLinks, ALineShowsItsChannelNameLinkAndLiveMarkup) {
    // The item link in the content stays a link; the name is escaped and still yields itself.
    ChatMsgDto line = dto("阿'<奴>&", "卖<a href='event:item|42'>[青锋剑]</a>", 4);
    EXPECT_EQ(chat::lineMarkup(line),
              "<font color='#FF7F00'>【区域】<a href='event:chat|阿[000]&lt;奴&gt;&amp;' "
              ">阿&apos;&lt;奴&gt;&amp;</a>"
              "</font>:卖<a href='event:item|42'>[青锋剑]</a>");
    // A system line has neither colour nor name link, so there is nobody to open a menu for.
    EXPECT_EQ(chat::lineMarkup(dto("系统", "维护", 12)), "【系统】系统:维护");
    // Green has no leading zeros, as every colour of the rich text is written.
    EXPECT_EQ(chat::lineMarkup(dto("甲", "x", 5)).substr(0, 19), "<font color='#FF00'");

    struct Look {
        int type;
        engine::Color3B plain;
        const char* font;
    };
    // The colour and font of the label itself for each line type. Type 8 shares its yellow with
    // type 2 and differs only by the bold font.
    const Look looks[] = {{1, engine::colors::kWhite, "Helvetica"},
                          {2, {255, 255, 0}, "Helvetica"},
                          {6, {220, 220, 150}, "Helvetica"},
                          {8, {255, 255, 0}, "Helvetica-Bold"},
                          {9, engine::colors::kWhite, "Helvetica"}};
    for (const Look& look : looks) {
        engine::RefPtr<GameLabelTTF> label(
            GameChatLayer::createLabelByMsgData(dto("甲", "x", look.type), 300, 23.8f));
        EXPECT_EQ(label->getColor(), look.plain) << look.type;
        EXPECT_EQ(label->fontName(), look.font) << look.type;
    }
}

TEST_F(ChatLinks, TappingANameOpensItsMenuAndTheOwnNameDoesNothing) {
    GameChatLayer* window = tapNameOf("林月如");
    ASSERT_NE(nameMenu(window), nullptr);
    for (const char* caption : {"私聊", "写信", "复制名称", "查看信息", "添加好友", "加黑名单"})
        EXPECT_TRUE(showsText(caption)) << caption;
    // Takes the first window away, so the second tap has only one chat window to land on.
    GameLayerManager::removeLayer(window, false);
    advance(0.2);

    // This is the nickname the fixture gives the logged-in player.
    window = tapNameOf("李逍遥");
    EXPECT_EQ(nameMenu(window), nullptr);
}

TEST_F(ChatLinks, EachMenuEntryActsOnTheTrueName) {
    // An apostrophe and angle brackets are the characters the markup has to rewrite. Each check
    // compares with this raw name, so an entry that passed on the escaped form would fail.
    const std::string name = "阿'<奴>";
    struct Case {
        const char* caption;
        std::function<void(GameChatLayer*)> check;
    };
    // The private chat entry must do four things together: switch the channel, change the picker's
    // caption, fill in the receiver and enable sending. For "写信" only the closing of the menu is
    // checked, in the loop below.
    const Case cases[] = {
        {"复制名称",
         [&](GameChatLayer*) {
             EXPECT_EQ(GamePasteboard::m_value, name);
             EXPECT_TRUE(showsText("已复制名称"));
         }},
        {"查看信息",
         [&](GameChatLayer*) { EXPECT_EQ(server.lastRequest(msg::kPlayerCard), Body().str(name)); }},
        {"添加好友",
         [&](GameChatLayer*) {
             EXPECT_EQ(server.lastRequest(msg::kAddFriend), Body().str(name));
             EXPECT_TRUE(showsText("消息已发送"));
         }},
        {"加黑名单",
         [&](GameChatLayer*) { EXPECT_EQ(server.lastRequest(msg::kAddBlack), Body().str(name)); }},
        {"私聊",
         [&](GameChatLayer* window) {
             EXPECT_EQ(window->chatType(), kChatPrivate);
             EXPECT_EQ(window->channelPicker()->getCaption()->string(), "私聊");
             EXPECT_EQ(window->receiverName(), name);
             EXPECT_TRUE(window->sendButton()->isEnabled());
         }},
        {"写信", [&](GameChatLayer*) {}},
    };
    // Every entry gets its own window and menu, because choosing one closes the menu and may
    // change the channel.
    for (const Case& c : cases) {
        GameChatLayer* window = tapNameOf(name);
        tap(c.caption);
        advance(0.5);
        EXPECT_EQ(nameMenu(window), nullptr) << c.caption;
        c.check(window);
        GameLayerManager::removeLayer(window, false);
        advance(0.2);
    }
}

// The card of the first player tapped is slow: past the wait the player asks the card of another.
// The first card, come late, is not the one he asks for now: only the second's shows.
TEST_F(ChatLinks, ALateCardOfAnEarlierNameIsNotShownForTheLastOne) {
    GameChatLayer* window = tapNameOf("林月如");
    // The first card is due 25 seconds after it is asked for. The second player is asked about at
    // roughly 21.4 seconds, and the test ends near 27.4, so the late card arrives after the second
    // request and before the count.
    server.replyAfter(
        msg::kPlayerCard, 25,
        sandbox::frame(
            msg::kPlayerCard,
            Body().i64(88001).str("林月如").i32(42).str("女侠").str("剑阁").str("苏州").str("linyueru")));
    tap("查看信息");
    advance(21);
    pushLine("赵灵儿", "有人组队吗", 4);
    tap("赵灵儿");
    advance(0.1);
    // Set only after the first request has gone out, so this prompt answer belongs to the second
    // player.
    server.reply(msg::kPlayerCard,
                 Body().i64(88002).str("赵灵儿").i32(30).str("").str("").str("苏州").str("zhaolinger"));
    tap("查看信息");
    advance(6);
    std::vector<GameDetailsInfoLayer*> cards = findAll<GameDetailsInfoLayer>();
    ASSERT_EQ(cards.size(), 1u) << "the first player's late card shows too";
    EXPECT_NE(cards.front()->text().find("赵灵儿"), std::string::npos);
    GameLayerManager::removeLayer(window, false);
}

TEST_F(ChatLinks, ThePlayerCardShowsTheRepliedPlayer) {
    tapNameOf("林月如");
    // The fields are id, name, level, title, guild, place and one more string. The id and the last
    // string do not appear on the card.
    server.reply(
        msg::kPlayerCard,
        Body().i64(88001).str("林月如").i32(42).str("女侠").str("<剑>阁").str("苏州").str("linyueru"));
    tap("查看信息");
    advance(0.5);
    std::vector<GameDetailsInfoLayer*> cards = findAll<GameDetailsInfoLayer>();
    ASSERT_EQ(cards.size(), 1u);
    // The guild's brackets are escaped in the card's markup so that they are not read as a tag; on
    // screen they show as plain <剑>阁.
    EXPECT_EQ(cards.front()->text(),
              "<font color='#00FF00'>名称:</font>林月如\n<font color='#00FF00'>等级:</font>42\n"
              "<font color='#00FF00'>称号:</font>女侠\n<font color='#00FF00'>帮派:</font>&lt;剑&gt;阁\n"
              "<font color='#00FF00'>位置:</font>苏州");
    EXPECT_TRUE(showsText("<剑>阁"));
    tap(cards.front()->closeButton());
    advance(0.2);
    EXPECT_TRUE(findAll<GameDetailsInfoLayer>().empty());
}

TEST_F(ChatLinks, AMapPowerLinkJoinsOrAsksForHpOrEnergyFirst) {
    struct Case {
        int hpPack, energy;
        const char* question;  // null: joins at once
        bool answer;           // the question's OK (true) or close (false)
        bool joins;
    };
    // The first two rows mark the edge: energy 30 joins and 29 asks. The energy question never
    // leads to a join, whichever way it is answered. With the hp question, only accepting the
    // refill holds the join back.
    const Case cases[] = {
        {500, 30, nullptr, false, true},
        {500, 29, "精力不足，是否购买？", false, false},
        {500, 29, "精力不足，是否购买？", true, false},
        {100, 99, "血量包已用完，是否补充？", true, false},
        // Declining the refill still joins.
        {100, 99, "血量包已用完，是否补充？", false, true},
    };
    for (const Case& c : cases) {
        player().m_hpPack = c.hpPack;
        player().m_energy = c.energy;
        // The server's count runs on through all the cases, so each one compares with the count
        // before its own tap.
        int joinsBefore = server.count(msg::kLobbyJoin);
        GameChatLayer* window = openChat();
        pushLine("帮主", "集合 <a href='event:mappower|900000000001,77,30'>[加入队伍]</a>", 5);
        tap("[加入队伍]");
        advance(0.3);
        if (c.question) {
            std::vector<GameDialog*> dialogs = findAll<GameDialog>();
            // Exactly one question may be up, which also shows that the previous case left none
            // behind.
            ASSERT_EQ(dialogs.size(), 1u) << c.question;
            EXPECT_EQ(dialogs.front()->text(), c.question);
            if (c.answer) {
                tap("确定");
            } else {
                tap(dialogs.front()->closeButton());
            }
            advance(0.3);
        }
        EXPECT_EQ(server.count(msg::kLobbyJoin) - joinsBefore, c.joins ? 1 : 0)
            << c.hpPack << " " << c.energy;
        // Checked only after a join; otherwise the last request would be one from an earlier case.
        // Of the link's three numbers only the first is sent, as 64 bits, since 900000000001 does
        // not fit in 32.
        if (c.joins) {
            EXPECT_EQ(server.lastRequest(msg::kLobbyJoin), Body().i64(900000000001));
        }
        GameLayerManager::removeLayer(window, false);
        advance(0.2);
    }
}

TEST_F(ChatLinks, AMalformedMapPowerLinkDoesNothing) {
    GameChatLayer* window = openChat();
    // A whole link carries three numbers, as in 900000000001,77,30. These carry none, one and two.
    for (const char* value : {"", "12", "12,7"}) {
        // The event is built from the link target and handed straight to the window, so no line
        // has to be pushed or tapped.
        TextEvent event = TextEvent::fromTarget(std::string("event:mappower|") + value);
        window->onEvenCallBack(event);
        advance(0.2);
    }
    // Checked once after all three values: none may have sent a join or raised a question.
    EXPECT_EQ(server.count(msg::kLobbyJoin), 0);
    EXPECT_TRUE(findAll<GameDialog>().empty());
}

}  // namespace
}  // namespace game::test
