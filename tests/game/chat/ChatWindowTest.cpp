// The chat window played by hand over a real session: channels, sending, private chat, live
// lines, emoticons and the pasteboard.
#include "base/GameEditBox.h"
#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "base/GamePasteboard.h"
#include "common/GameDialogConfirm.h"
#include "common/menus/GameMenuItemEmoticon.h"
#include "game/chat/ChatFixture.h"
#include "social/chat/GameChatScrollView.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// Adds to the chat fixture the steps a player would take by hand: switching tabs, closing the
// window, and looking for toasts and drawn lines.
class ChatWindow : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        // These pasteboard fields are static and outlive a test, so a link copied in one would
        // still be there in the next.
        GamePasteboard::m_key.clear();
        GamePasteboard::m_value.clear();
        GamePasteboard::m_id = 0;
    }
    bool toasted(std::string_view text) {
        for (GameFadebox* box : findAll<GameFadebox>()) {
            // A fade box may have no label, so that is checked before its text is read.
            if (box->label() && box->label()->getText() == text) return true;
        }
        return false;
    }
    static std::size_t linesShown(GameChatLayer* window) {
        // Counts the labels drawn in the line view, not the messages in the store; several tests
        // depend on the two differing.
        return window->lineView()->container()->children().size();
    }
    // The tab, not the picker's caption of the same name.
    void openTab(GameChatLayer* window, int index) {
        tap(window->tab(index));
        advance(0.2);
        // A failed ASSERT leaves this helper only; the calling test goes on.
        ASSERT_EQ(window->currentTab(), index);
    }
    void close(GameChatLayer* window) {
        GameLayerManager::removeLayer(window, false);
        // The removal is given time to finish before the next case opens its window.
        advance(0.2);
    }
};

TEST_F(ChatWindow, OpensOnTheChannelOfItsOpener) {
    struct Case {
        const char* opener;
        const char* name;
        EChatType channel;
        std::string caption;
        int tabs;
    };
    // Only the opener from the camp war gets the battle tab, hence 7 against 6. The friends list
    // passes a name along with the private channel.
    const Case cases[] = {
        {"main screen", nullptr, kChatRegion, "区域", 6},
        {"camp war", nullptr, kChatBattle, "战斗", 7},
        {"friends list", "林月如", kChatPrivate, "私聊", 6},
    };
    for (const Case& c : cases) {
        GameChatLayer* window = openChat(c.name, c.channel);
        EXPECT_EQ(window->channelPicker()->getCaption()->string(), c.caption) << c.opener;
        EXPECT_EQ(window->tabCount(), c.tabs) << c.opener;
        EXPECT_EQ(store()->getEChatType(), c.channel) << c.opener;
        close(window);
    }
    // The camp war left the store on the battle channel; the main screen's window puts it back.
    store()->setEChatType(kChatBattle);
    GameChatLayer* window = openChat();
    EXPECT_EQ(store()->getEChatType(), kChatRegion);
    // No name was passed this time. It comes from the store, which kept it from the last case
    // although that window was closed.
    EXPECT_EQ(window->receiverName(), "林月如");  // the friend chatted with last
}

TEST_F(ChatWindow, SendsTheTypedLineOnTheChosenChannel) {
    struct Case {
        std::string caption;
        int channel;
        std::string target;
    };
    const Case cases[] = {
        {"区域", 4, ""}, {"全服", 2, ""}, {"势力", 3, ""}, {"帮派", 5, ""}, {"私聊", 1, "林月如"}};
    // The target is set for all the cases, yet only the private request may carry it; the others
    // send an empty string.
    store()->setReceiverName("林月如");
    for (const Case& c : cases) {
        // A new window for each case, so that the pause after the previous send plays no part.
        GameChatLayer* window = openChat();
        pickChannel(window, c.caption);
        type(window, "各位好/@05");
        send(window);
        // The request holds the text, the channel number and the target, in that order. The
        // emoticon code goes out as typed.
        EXPECT_EQ(server.lastRequest(msg::kChatSend), Body().str("各位好/@05").i32(c.channel).str(c.target))
            << c.caption;
        EXPECT_EQ(window->inputBox()->getText(), "") << c.caption;
        close(window);
    }
    // The battle channel, from the camp war.
    GameChatLayer* window = openChat(nullptr, kChatBattle);
    // No channel is picked here: the window sends on the one it was opened with, number 6.
    type(window, "冲啊");
    send(window);
    EXPECT_EQ(server.lastRequest(msg::kChatSend), Body().str("冲啊").i32(6).str(""));
}

TEST_F(ChatWindow, TheSendReplyKeepsTheHornsLeft) {
    GameChatLayer* window = openChat();
    // The reply is set up before the send, so the server has it ready when the request arrives.
    server.reply(msg::kChatSend, Body().i32(2));
    type(window, "喇叭");
    send(window);
    EXPECT_EQ(player().m_trumpet, 2);
    // The pause after a sent line has to be over before the second send can go out.
    advance(5);
    // A negative count is kept as 0, so -4 never reaches the player's record.
    server.reply(msg::kChatSend, Body().i32(-4));
    type(window, "再来");
    send(window);
    EXPECT_EQ(player().m_trumpet, 0);
}

TEST_F(ChatWindow, NothingIsSentForAnEmptyBox) {
    GameChatLayer* window = openChat();
    send(window);
    // An untouched box and one that was typed into with nothing are both covered; neither makes a
    // request.
    type(window, "");
    send(window);
    EXPECT_EQ(server.count(msg::kChatSend), 0);
}

TEST_F(ChatWindow, ACopiedLinkIsSentInFull) {
    // The link has to be copied before m_key is read, since SetUp empties the key and copying sets
    // it.
    GamePasteboard::setPastebordString("<a href='event:item|42'>[青锋剑]</a>");
    GameChatLayer* window = openChat();
    // The box holds only the key that stands for the link. Sending puts the full link in its
    // place, while the text around it stays.
    type(window, "看看" + GamePasteboard::m_key);
    send(window);
    EXPECT_EQ(server.lastRequest(msg::kChatSend),
              Body().str("看看<a href='event:item|42'>[青锋剑]</a>").i32(4).str(""));
}

TEST_F(ChatWindow, LevelAndLegionGateTheirChannelsWithAHint) {
    struct Case {
        int level, legion;
        std::string caption, hint;
        bool canSend;
    };
    // Levels 9 and 10 stand on either side of the limit for 全服, and a legion id of 0 means the
    // player has none. The last case shows that a hint alone does not bar sending.
    const Case cases[] = {
        {9, 7, "全服", "玩家等级在十级以上才能在全服频道发言", false},
        {10, 7, "全服", "全服说话需要消耗2元宝或喇叭1个,当前共有3个喇叭", true},
        {30, 0, "帮派", "只有加入帮派才能在帮派频道发言", false},
        {30, 0, "势力", "势力声望排名前100的才能在势力发言", true},
    };
    for (const Case& c : cases) {
        // Level and legion are set before the window opens and the channel is picked, so the gate
        // sees this case's values.
        player().m_level = c.level;
        player().m_legionId = c.legion;
        GameChatLayer* window = openChat();
        pickChannel(window, c.caption);
        EXPECT_EQ(window->channelHint()->string(), c.hint) << c.caption << c.level;
        EXPECT_EQ(window->sendButton()->isEnabled(), c.canSend) << c.caption << c.level;
        // The hint is nearly opaque 0.6 s after the pick and gone by 5.1 s, the sum of the two
        // waits.
        advance(0.6);
        EXPECT_GT(window->channelHint()->opacity(), 200) << "the hint fades in";
        advance(4.5);
        EXPECT_EQ(window->channelHint()->opacity(), 0) << "and out again";
        // Leaving a barred channel has to turn the button on again, or the player could not speak
        // anywhere.
        pickChannel(window, "区域");
        EXPECT_TRUE(window->sendButton()->isEnabled());
        close(window);
    }
}

TEST_F(ChatWindow, ASentLinePausesTheButtonUntilTheChannelAllowsAgain) {
    // Level 9 may speak on the region channel but not on 全服, which the last part of the test
    // relies on.
    player().m_level = 9;
    GameChatLayer* window = openChat();
    type(window, "一");
    send(window);
    EXPECT_FALSE(window->sendButton()->isEnabled());
    // Typing works during the pause; only sending is held back, so the count stays at 1 and the
    // text stays in the box.
    type(window, "二");
    send(window);
    EXPECT_EQ(server.count(msg::kChatSend), 1);
    advance(5.1);
    EXPECT_TRUE(window->sendButton()->isEnabled());
    // The line typed during the pause goes out now without being typed again.
    send(window);
    EXPECT_EQ(server.count(msg::kChatSend), 2);

    // Switching to a channel the player may not use while the pause runs: the pause's end leaves
    // the button off.
    type(window, "三");
    send(window);
    pickChannel(window, "全服");
    // Long enough to outlast the pause that was running when the channel changed. Its end has to
    // check the current channel before it turns the button on.
    advance(5.1);
    EXPECT_FALSE(window->sendButton()->isEnabled());
    pickChannel(window, "区域");
    EXPECT_TRUE(window->sendButton()->isEnabled());
}

TEST_F(ChatWindow, PrivateChatWithoutATargetAsksForOneAndTheServerConfirmsIt) {
    GameChatLayer* window = openChat();
    pickChannel(window, "私聊");
    EXPECT_FALSE(window->sendButton()->isEnabled());
    EXPECT_TRUE(showsText("请输入对方名字"));

    // Closing the question leaves the channel without a target.
    ASSERT_EQ(findAll<GameDialogConfirm>().size(), 1u);
    // Closing sends no target request and does not switch the channel back, so the window stays on
    // private chat with its button off.
    tap(findAll<GameDialogConfirm>().front()->closeButton());
    advance(0.2);
    EXPECT_EQ(window->chatType(), kChatPrivate);
    EXPECT_FALSE(window->sendButton()->isEnabled());
    EXPECT_EQ(server.count(msg::kChatTarget), 0);

    // Picking the channel again asks once more, because there is still no target.
    pickChannel(window, "私聊");
    GameDialogConfirm* ask = findAll<GameDialogConfirm>().front();
    // The tap gives the dialog's box the focus, so the inserted text lands there and not in the
    // chat window's box.
    tap(ask->editBox());
    engine::TextInput::instance().insertText("林月如");
    engine::TextInput::instance().submit();
    // An empty body is the server's consent: it carries no name, so the window has to remember
    // which name it asked about.
    server.reply(msg::kChatTarget, Body());
    tap("确定");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kChatTarget), Body().str("林月如"));
    EXPECT_EQ(window->receiverName(), "林月如");
    EXPECT_EQ(store()->getReceiverName(), "林月如");
    // Nothing has been typed, so displayText() gives the prompt, which now names the target.
    EXPECT_EQ(window->inputBox()->displayText(), "与林月如私聊");
    EXPECT_TRUE(window->sendButton()->isEnabled());
}

TEST_F(ChatWindow, ARefusedTargetLeavesTheOldOne) {
    GameChatLayer* window = openChat();
    pickChannel(window, "私聊");
    GameDialogConfirm* ask = findAll<GameDialogConfirm>().front();
    tap(ask->editBox());
    engine::TextInput::instance().insertText("无此人");
    engine::TextInput::instance().submit();
    server.reply(msg::kChatTarget, sandbox::errorFrame(msg::kChatTarget, "玩家不存在"));
    tap("确定");
    advance(0.5);
    EXPECT_TRUE(showsText("玩家不存在"));
    // The window had no target before, so the old one kept here is the empty name and the button
    // stays off.
    EXPECT_EQ(window->receiverName(), "");
    EXPECT_FALSE(window->sendButton()->isEnabled());
}

// The check of a first name is slow: past the wait the player types another, which the server
// refuses. The first name's late check is not the second's: the window chats with neither.
TEST_F(ChatWindow, AnEarlierNamesLateCheckNeverMakesTheLastNameTheTarget) {
    GameChatLayer* window = openChat();
    // Picks the private channel each time to bring up the question, which appears because no
    // target has been set yet.
    auto typeTarget = [this, window](std::string_view name) {
        pickChannel(window, "私聊");
        GameDialogConfirm* ask = findAll<GameDialogConfirm>().front();
        tap(ask->editBox());
        engine::TextInput::instance().insertText(name);
        engine::TextInput::instance().submit();
        tap("确定");
    };
    // The first check is answered with consent, but only after 25 s.
    server.replyAfter(msg::kChatTarget, 25, sandbox::frame(msg::kChatTarget, Body()));
    typeTarget("林月如");
    advance(21);
    // The second name is refused without delay, while the first name's answer is still to come.
    server.reply(msg::kChatTarget, sandbox::errorFrame(msg::kChatTarget, "玩家不存在"));
    typeTarget("无此人");
    // At least 21 + 6 = 27 seconds have passed since the first request, so its late consent has
    // arrived. Matching it to the last typed name would make the refused name the target.
    advance(6);
    EXPECT_NE(window->receiverName(), "无此人") << "a refused name made the target by another's check";
    EXPECT_FALSE(window->sendButton()->isEnabled());
}

TEST_F(ChatWindow, LiveLinesJoinTheTabThatShowsThem) {
    GameChatLayer* window = openChat();
    pushLine("赵灵儿", "大家好", 4);
    EXPECT_EQ(linesShown(window), 1u);

    // Tabs are numbered by channel, so kChatWorld serves as the index.
    openTab(window, kChatWorld);
    EXPECT_EQ(linesShown(window), 0u);
    // Kind 8 belongs to this tab in the store's listing, but a live line of that kind is not added
    // to the tab.
    pushLine("系统", "服务器将于今晚维护", 8);
    pushLine("酒剑仙", "出售宝剑", 4);
    EXPECT_EQ(linesShown(window), 0u) << "the bulletin and a region line are not live on this tab";
    pushLine("酒剑仙", "收购宝剑", 2);
    EXPECT_EQ(linesShown(window), 1u);

    // Going to another tab and back makes the window draw from the store again. That gives the
    // bulletin and the world line, while the two region lines stay out.
    openTab(window, kChatRegion);
    openTab(window, kChatWorld);
    EXPECT_EQ(linesShown(window), 2u) << "drawn from the store, the bulletin is listed";
}

TEST_F(ChatWindow, AnyPrivateLineFromAnotherPlayerRetargetsPrivateChat) {
    GameChatLayer* window = openChat("林月如", kChatPrivate);
    type(window, "写到一半");
    // The target changes even with a line half written, and that text stays in the box.
    pushLine("阿奴", "在吗", 1);
    EXPECT_EQ(window->receiverName(), "阿奴");
    pushLine("李逍遥", "我自己", 1);
    EXPECT_EQ(window->receiverName(), "阿奴");
    send(window);
    // The target is read when the line is sent, so the text begun for 林月如 goes to 阿奴.
    EXPECT_EQ(server.lastRequest(msg::kChatSend), Body().str("写到一半").i32(1).str("阿奴"));
}

TEST_F(ChatWindow, AnEmoticonIsAppendedAsItsCode) {
    GameChatLayer* window = openChat();
    type(window, "哈哈");
    EXPECT_FALSE(window->emoticonPanel()->isVisible());
    tap(window->emoticonButton());
    advance(0.1);
    ASSERT_TRUE(window->emoticonPanel()->isVisible());
    for (GameMenuItemEmoticon* item : findAll<GameMenuItemEmoticon>()) {
        // Item 3 becomes the code /@03, with the number padded to two digits.
        if (item->getNumber() == 3) tap(item);
    }
    advance(0.1);
    // The code is added after the text already typed, and choosing one closes the panel.
    EXPECT_EQ(window->inputBox()->getText(), "哈哈/@03");
    EXPECT_FALSE(window->emoticonPanel()->isVisible());
}

TEST_F(ChatWindow, ACoveredWindowHearsNothingAndRedrawsWhenUncovered) {
    GameChatLayer* window = openChat();
    type(window, "丢失的字");
    GameLayer* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, false);
    advance(0.2);
    // A covered window gives up its edit box and its place among the listeners, so inputBox() has
    // to be checked for null while another layer lies on top.
    EXPECT_EQ(window->inputBox(), nullptr);
    EXPECT_FALSE(store()->isRegistered(GameChatMessageCache::kChatWindowKey));
    // The store still keeps this line, although the covered window does not draw it.
    pushLine("赵灵儿", "你好", 4);
    EXPECT_EQ(linesShown(window), 0u);

    GameLayerManager::removeLayer(cover, true);
    advance(0.2);
    EXPECT_EQ(window->currentTab(), 0);
    // The line shows up because the window draws its tab from the store when it is uncovered.
    EXPECT_EQ(linesShown(window), 1u);
    ASSERT_NE(window->inputBox(), nullptr);
    // The box is a new one, so text typed before the window was covered is not restored.
    EXPECT_EQ(window->inputBox()->getText(), "");
}

}  // namespace
}  // namespace game::test
