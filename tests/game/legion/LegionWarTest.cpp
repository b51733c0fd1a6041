// The legion war: the tab's rules and start countdown, the war room's entry handshake, its lists
// and log under a filter, a replay covering it, leaving; and the weekly glory board.
#include "base/GameLabelTTF.h"
#include "common/GameDialog.h"
#include "common/GameLayer.h"
#include "legion/glory/GameGloryLayer.h"
#include "legion/glory/GamePanelInfo.h"
#include "legion/war/GameLegionFightLayer.h"
#include "legion/war/LegionFightPanel.h"
#include "legion/window/LegionFlags.h"
#include "sandbox/Frame.h"
#include "social/chat/GameChatScrollView.h"
#include "tests/game/legion/LegionFixture.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

// Drives the war tab and the war room by queuing the server's answers first, then making the press
// that causes the client to ask, and then running time with advance. openTab leaves the legion
// window in the shared window pointer, and enterWar goes on from there through the join to a room
// that has its player list and figures. Later traffic is pushed, and the cases compare the room's
// own lists with the lines drawn in its views. An answer queued after its request would come too
// late for that step, so the order of replies and presses matters. The second fixture,
// LegionGlory, does the same for the glory board and its rules pop-up.
class LegionWar : public LegionTest {
protected:
    // The answer is queued before the window opens because showing the tab sends the request.
    // startLeft is in milliseconds: 3000 has run out after advance(4). The panel check is not
    // fatal, so on a wrong panel the case goes on and gets null.
    LegionFightPanel* openTab(long long startLeft = 60000, bool canJoin = true) {
        server.reply(msg::kLegionWarTab, Body().str("每周六晚八点开战").i64(startLeft).boolean(canJoin));
        window = open(kLegionPanelWar);
        auto* tab = dynamic_cast<LegionFightPanel*>(window->shownPanel());
        EXPECT_NE(tab, nullptr);
        return tab;
    }
    static Body entry(long long id, std::string_view name) { return Body().i64(id).str(name).str("逍遥派"); }
    // The defaults 1250, 80 and 4 differ from one another so that each can be found on the screen
    // by its text. endLeft is the time to the war's end, and 0 stands for an end already reached.
    static Body figures(long long endLeft = 600000, bool canMatch = true) {
        return Body().i32(1250).i32(80).i32(4).boolean(canMatch).i64(endLeft);
    }
    // Enters the war from the tab; the server confirms the player's own entry.
    GameLegionFightLayer* enterWar(Body players, Body figuresReply = figures()) {
        openTab();
        server.reply(msg::kLegionWarEnter, entry(1001, "李逍遥"));
        server.reply(msg::kLegionWarPlayers, std::move(players));
        server.reply(msg::kLegionWarFigures, std::move(figuresReply));
        press("参战");
        advance(0.6);
        auto screens = findAll<GameLegionFightLayer>();
        EXPECT_EQ(screens.size(), 1u);
        return screens.empty() ? nullptr : screens[0];
    }
    static Body players(std::initializer_list<std::pair<long long, const char*>> list) {
        // The count goes first and is taken from the list itself, so it cannot disagree with the
        // entries. Two players give a 2 followed by two runs of id, name and legion.
        Body body = Body().i32(static_cast<int>(list.size()));
        for (auto [id, name] : list) body.append(entry(id, name));
        return body;
    }
    // Gives -1 when there is no view or no container, so such a view fails a comparison with 0
    // instead of passing for an empty one.
    static int lines(GameChatScrollView* view) {
        return view && view->container() ? static_cast<int>(view->container()->children().size()) : -1;
    }
    // Set again by each openTab. After the window is closed the pointer must not be used until the
    // next openTab.
    GameLegionLayer* window = nullptr;
};

TEST_F(LegionWar, TheTabCountsDownToTheStartAndOpensJoiningThen) {
    // The server says joining is not allowed, so when the button turns on later it can only be the
    // countdown that did it.
    openTab(3000, false);
    EXPECT_EQ(server.lastRequest(msg::kLegionWarTab), Body());
    EXPECT_TRUE(showsText("每周六晚八点开战"));
    EXPECT_TRUE(showsText("开始时间:"));
    EXPECT_FALSE(buttonEnabled("参战"));
    // Four seconds outlast the 3000 ms given above, so the countdown reaches zero while the tab is
    // showing.
    advance(4);
    EXPECT_TRUE(showsText("正在进行"));
    EXPECT_TRUE(buttonEnabled("参战")) << "the start enables joining";
}

TEST_F(LegionWar, AStartAlreadyPassedShowsTheWarUnderWay) {
    // With 0 left there is no moment at which the countdown runs out, so nothing overrides the
    // server's false and the button stays off.
    openTab(0, false);
    EXPECT_TRUE(showsText("正在进行"));
    EXPECT_FALSE(buttonEnabled("参战")) << "a countdown already over leaves the button as the server says";
}

TEST_F(LegionWar, OnlyThePlayersOwnEntryLetsHimIn) {
    openTab();
    // The flag is a global that an earlier case may have left set. Clearing it here makes the true
    // below the work of this join.
    KLegionExploitStore_HasChange = false;
    // The answer to the enter request names another player. The room opens but must go on waiting,
    // since entries of other players arrive by the same message.
    server.reply(msg::kLegionWarEnter, entry(2001, "拜月"));
    press("参战");
    EXPECT_EQ(server.lastRequest(msg::kLegionWarJoin), Body());
    EXPECT_TRUE(KLegionExploitStore_HasChange);
    ASSERT_EQ(findAll<GameLegionFightLayer>().size(), 1u);
    GameLegionFightLayer* war = findAll<GameLegionFightLayer>()[0];
    EXPECT_EQ(server.lastRequest(msg::kLegionWarEnter), Body());
    EXPECT_FALSE(war->m_entered) << "someone else's entry";
    // Neither list is worth asking for until the player is in, so a count of 0 shows that the room
    // is still holding back.
    EXPECT_EQ(server.count(msg::kLegionWarPlayers), 0);

    // Both answers are in place before the push, because the player's own entry makes the room ask
    // for them at once.
    server.reply(msg::kLegionWarPlayers, players({{1001, "李逍遥"}, {2001, "拜月"}}));
    server.reply(msg::kLegionWarFigures, figures());
    server.push(msg::kLegionWarEnter, entry(1001, "李逍遥"));
    advance(0.8);
    EXPECT_TRUE(war->m_entered);
    EXPECT_EQ(server.lastRequest(msg::kLegionWarPlayers), Body());
    EXPECT_EQ(server.lastRequest(msg::kLegionWarFigures), Body());
    // Player 1001 comes both in his own entry and in the list, yet is drawn once: two lines, not
    // three.
    EXPECT_EQ(lines(war->m_playerView), 2);
    for (const char* text : {"1250", "80", "4"}) EXPECT_TRUE(showsText(text)) << text;
    EXPECT_TRUE(war->matchButton()->isEnabled());
}

TEST_F(LegionWar, PlayersComeOnceAndGo) {
    GameLegionFightLayer* war = enterWar(players({{1001, "李逍遥"}}));
    ASSERT_NE(war, nullptr);
    // The same player is announced twice, and the second time must change nothing. The name holds
    // a tag and an ampersand to show that it is escaped before it goes into marked-up text.
    server.push(msg::kLegionWarEnter, entry(2001, "<b>拜&月"));
    advance(0.3);
    server.push(msg::kLegionWarEnter, entry(2001, "<b>拜&月"));
    advance(0.3);
    ASSERT_EQ(war->m_players.size(), 2u);
    EXPECT_EQ(lines(war->m_playerView), 2);
    EXPECT_TRUE(showsText("2")) << "the count of players";
    // A newcomer is placed after those already listed, so he is at index 1, behind 1001.
    EXPECT_EQ(GameLegionFightLayer::playerLine(war->m_players[1], 200)->getText(),
              " &lt;b&gt;拜&amp;月[逍遥派]");
    // A leave carries just the id, which is enough to take out both the stored player and his
    // line.
    server.push(msg::kLegionWarLeave, Body().i64(2001));
    advance(0.3);
    EXPECT_EQ(war->m_players.size(), 1u);
    EXPECT_EQ(lines(war->m_playerView), 1);
}

TEST_F(LegionWar, TheLogKeepsTwoHundredAndOneAndThePersonalFilterHidesReports) {
    GameLegionFightLayer* war = enterWar(players({{1001, "李逍遥"}}));
    ASSERT_NE(war, nullptr);
    // All in one write, as a busy war sends them.
    sandbox::Bytes burst;
    // The kinds run 0, 1, 2, 3 and start again. The log keeps 201 messages, so 202 push out
    // exactly one, number 0, and number 1 becomes the front.
    for (int i = 0; i < 202; ++i) {
        sandbox::Bytes one =
            sandbox::frame(msg::kLegionWarLog, Body().i32(i % 4).str("第" + std::to_string(i) + "条"))
                .bytes();
        burst.insert(burst.end(), one.begin(), one.end());
    }
    server.pushBytes(burst);
    // The session takes one message a tick.
    advance(21);
    ASSERT_EQ(war->m_log.size(), 201u);
    EXPECT_EQ(war->m_log.front().m_text, "第1条");
    // Dropping the oldest message from the log does not take its line out of the view. The two
    // agree again when a change of filter rebuilds the view from the log.
    EXPECT_EQ(lines(war->m_logView), 202) << "the view had them all as they came";
    tap(war->filter(1));
    advance(0.2);
    EXPECT_EQ(war->m_logFilter, 1);
    int shown = 0;
    // The personal filter hides kinds 1 and 3. Of the kept numbers 1 to 201, the 101 odd ones have
    // those kinds, which leaves 100 lines. Counting from the log keeps this right if the burst
    // changes.
    for (const FightMsg& e : war->m_log) shown += e.m_kind != 1 && e.m_kind != 3;
    EXPECT_EQ(lines(war->m_logView), shown);
    // New messages pass through the filter as well: kind 1 adds no line and kind 2 adds one, so
    // 100 becomes 101.
    server.push(msg::kLegionWarLog, Body().i32(1).str("个人看不到"));
    server.push(msg::kLegionWarLog, Body().i32(2).str("个人看得到"));
    advance(0.3);
    EXPECT_EQ(lines(war->m_logView), shown + 1);
    tap(war->filter(0));
    advance(0.2);
    // Two more messages have come, but the limit still holds: filter 0 rebuilds 201 lines, not
    // 203.
    EXPECT_EQ(lines(war->m_logView), 201);
}

TEST_F(LegionWar, AReplayOverTheScreenKeepsTheRoomAndItRedrawsAfter) {
    GameLegionFightLayer* war = enterWar(players({{1001, "李逍遥"}, {1002, "赵灵儿"}}));
    ASSERT_NE(war, nullptr);
    server.push(msg::kLegionWarLog, Body().i32(2).str("击败拜月"));
    advance(0.3);
    // Taken before the room is covered, so that a second enter request on the way back would show
    // as a higher count.
    int entries = server.count(msg::kLegionWarEnter);
    auto* replay = GameLayer::create();
    // Adding the layer with true takes the room beneath off the stage, as m_onStage shows below.
    GameLayerManager::addLayer(replay, true);
    advance(0.3);
    EXPECT_FALSE(war->m_onStage);
    // Both messages arrive while the room is not on stage. It has to store them all the same,
    // because the redraw works from the stored lists.
    server.push(msg::kLegionWarEnter, entry(2001, "拜月"));
    server.push(msg::kLegionWarLog, Body().i32(0).str("帮战进行中"));
    advance(0.3);
    // Queued before the replay goes, since coming back on stage makes the room ask for its figures
    // again.
    server.reply(msg::kLegionWarFigures, figures());
    GameLayerManager::removeLayer(replay, true);
    advance(0.6);
    EXPECT_TRUE(war->m_onStage);
    EXPECT_TRUE(war->m_entered);
    EXPECT_EQ(server.count(msg::kLegionWarEnter), entries) << "still in the room";
    // Two players from the list and one who came during the replay make 3. One log message from
    // before and one from during it make 2.
    EXPECT_EQ(lines(war->m_playerView), 3);
    EXPECT_EQ(lines(war->m_logView), 2);
    EXPECT_TRUE(war->m_dataLoaded) << "the figures were asked again";
}

TEST_F(LegionWar, AnEndAlreadyPassedIsNotAskedAgain) {
    GameLegionFightLayer* war = enterWar(players({{1001, "李逍遥"}}), figures(0, false));
    ASSERT_NE(war, nullptr);
    // Counted after the room has loaded, so the first request is already in it. An end at 0 that
    // triggered a fresh request on every tick would raise the count during the next three seconds.
    int asked = server.count(msg::kLegionWarFigures);
    advance(3);
    EXPECT_TRUE(showsText("00:00:00"));
    EXPECT_EQ(server.count(msg::kLegionWarFigures), asked);
    EXPECT_FALSE(war->matchButton()->isEnabled());
}

// Joining is slow: past the wait the player closes the legion window, then opens it again on the
// war tab. The join he left with the closed window opens no war room over the new one.
TEST_F(LegionWar, ALateJoinOfAClosedWindowOpensNoRoom) {
    openTab();
    // The press is handed over as a function, so that the late answer is arranged before the join
    // goes out and the wait runs out with the join still unanswered.
    askPastTheLock(msg::kLegionWarJoin, sandbox::frame(msg::kLegionWarJoin, Body()), [&] { press("参战"); });
    tap(window->closeButton());
    advance(0.5);
    openTab();
    // This has to last until the late answer has arrived, or finding no room would prove nothing.
    advance(5);
    EXPECT_TRUE(findAll<GameLegionFightLayer>().empty()) << "the closed window's join opened the room";
}

// Matching is slow: past the wait the player leaves the room and enters the war again. The left
// room's late answer never tells the new room that matching is under way.
TEST_F(LegionWar, ALeftRoomsLateMatchingIsNotToldInTheNextRoom) {
    GameLegionFightLayer* war = enterWar(players({{1001, "李逍遥"}}));
    ASSERT_NE(war, nullptr);
    askPastTheLock(msg::kLegionWarMatch, sandbox::frame(msg::kLegionWarMatch, Body()),
                   [&] { press("开始匹配"); });
    tap(war->closeButton());
    advance(0.3);
    server.reply(msg::kLegionWarEnter, entry(1001, "李逍遥"));
    // Closing the room leaves the legion window with its war tab beneath, so the same button
    // starts the second visit.
    press("参战");
    advance(5);
    // A new room must really be open here. Without one, the absence of the toast below would say
    // nothing about telling it to the wrong room.
    ASSERT_EQ(findAll<GameLegionFightLayer>().size(), 1u);
    EXPECT_FALSE(toasted("正在匹配中...")) << "the left room's matching told in the new one";
}

TEST_F(LegionWar, MatchingAndLeaving) {
    GameLegionFightLayer* war = enterWar(players({{1001, "李逍遥"}}));
    ASSERT_NE(war, nullptr);
    press("开始匹配");
    EXPECT_EQ(server.lastRequest(msg::kLegionWarMatch), Body());
    EXPECT_TRUE(toasted("正在匹配中..."));
    // The raw pointer dangles once the room is destroyed. The weak reference turns null instead,
    // so it can be checked after the close.
    engine::WeakRef<GameLegionFightLayer> alive(war);
    tap(war->closeButton());
    advance(0.3);
    EXPECT_EQ(server.lastRequest(msg::kLegionWarLeave), Body());
    EXPECT_EQ(alive.get(), nullptr);
}

class LegionGlory : public LegionTest {
protected:
    // The board's number serves both as the tag of its rules button and as the first field of the
    // rules messages: 0 for legions, 1 for players.
    static constexpr int kLegionBoard = 0;
    UIButtonObject* rulesButton(int board) {
        for (UIButtonObject* b : findAll<UIButtonObject>()) {
            // Both boards have a button with this caption, so the caption alone cannot choose
            // between them, and the tag does.
            if (b->tag() == board && labelIn(b, "奖励说明")) return b;
        }
        ADD_FAILURE() << "no rules button of board " << board;
        return nullptr;
    }
    // One answer holds both boards, the legions' list first and the players' after it, each led by
    // its count. It is queued before the board is added, because the board asks when it is shown.
    GameGloryLayer* openBoard(Body lists) {
        server.reply(msg::kLegionGlory, std::move(lists));
        GameGloryLayer* board = GameGloryLayer::create();
        GameLayerManager::addLayer(board, false);
        advance(0.6);
        return board;
    }
};

TEST_F(LegionGlory, ShowsBothBoardsAndEscapesNames) {
    GameGloryLayer* board = openBoard(Body()
                                          .i32(2)
                                          .i32(1)
                                          .str("逍遥派")
                                          .str("北齐")
                                          .i32(5200)
                                          .i32(2)
                                          .str("<i>拜月")
                                          .str("西川")
                                          .i32(4100)
                                          .i32(1)
                                          .i32(1)
                                          .str("李逍遥")
                                          .str("逍遥派")
                                          .i32(320));
    EXPECT_EQ(server.lastRequest(msg::kLegionGlory), Body());
    EXPECT_EQ(board->m_legionRows.size(), 2u);
    // The text is compared with its markup. The font tags are the board's own and stay as they
    // are, while a tag inside a name, as in the next line, must come out escaped.
    EXPECT_TRUE(showsText(" 1.<font color='#FFFF00'>逍遥派</font>[北齐]\n   荣耀:5200"));
    EXPECT_TRUE(showsText(" 2.<font color='#FFFF00'>&lt;i&gt;拜月</font>[西川]\n   荣耀:4100"));
    EXPECT_TRUE(showsText(" 1.<font color='#FFFF00'>李逍遥</font>[逍遥派]\n   功勋:320"));
}

TEST_F(LegionGlory, EmptyBoardsLeaveBothViewsEmpty) {
    GameGloryLayer* board = openBoard(Body().i32(0).i32(0));
    EXPECT_TRUE(board->m_legionRows.empty());
    EXPECT_TRUE(board->m_playerRows.empty());
    EXPECT_EQ(board->m_legionView->container()->children().size(), 0u);
}

TEST_F(LegionGlory, TheRulesAreAskedOnceAndThePopUpClosesOnlyOnTop) {
    openBoard(Body().i32(0).i32(0));
    server.reply(msg::kLegionGloryRules, Body().i32(1).str("个人榜奖励"));
    tap("奖励说明");  // the newest: the personal board's
    advance(0.6);
    EXPECT_EQ(server.lastRequest(msg::kLegionGloryRules), Body().i32(1));
    ASSERT_EQ(findAll<GamePanelInfo>().size(), 1u);
    EXPECT_TRUE(showsText("个人榜奖励"));
    GamePanelInfo* panel = findAll<GamePanelInfo>()[0];
    // A dialog is laid over the panel so that the panel is no longer the top layer.
    GameDialog::create("遮挡", nullptr, GameDialog::Callback());
    advance(0.2);
    // The handler is called directly, with no tap on the covered button, so it is the handler's
    // own check of the top layer that must refuse.
    panel->controlClose(nullptr, 0);
    advance(0.2);
    EXPECT_EQ(findAll<GamePanelInfo>().size(), 1u) << "not the top layer";
    // Takes away the dialog, after which the panel is on top and its button closes it.
    GameLayerManager::removeToplayer();
    advance(0.2);
    tap(panel->closeButton());
    advance(0.2);
    EXPECT_TRUE(findAll<GamePanelInfo>().empty());

    tap("奖励说明");
    advance(0.6);
    EXPECT_EQ(server.count(msg::kLegionGloryRules), 1) << "kept from the first time";
    EXPECT_EQ(findAll<GamePanelInfo>().size(), 1u);
}

// The personal rules are slow: past the wait the player reads the legion rules instead and
// closes them. The personal rules' late answer is kept, but opens nothing the player has left;
// nor does an old board's late answer open rules over a board opened since.
TEST_F(LegionGlory, LateRulesOpenNoPopUpThePlayerHasLeft) {
    GameGloryLayer* board = openBoard(Body().i32(0).i32(0));
    // An answer after 25 seconds lies beyond the 21 waited below, so the player is free to act
    // while the request is still open.
    server.replyAfter(msg::kLegionGloryRules, 25,
                      sandbox::frame(msg::kLegionGloryRules, Body().i32(1).str("个人榜奖励")));
    tap("奖励说明");  // the newest: the personal board's
    advance(21);
    server.reply(msg::kLegionGloryRules, Body().i32(0).str("帮派榜奖励"));
    tap(rulesButton(kLegionBoard));
    advance(0.6);
    ASSERT_EQ(findAll<GamePanelInfo>().size(), 1u);
    tap(findAll<GamePanelInfo>()[0]->closeButton());
    // 21, 0.6 and 6 add up to 27.6 seconds since the tap, past the 25 at which the personal rules
    // arrive.
    advance(6);
    EXPECT_TRUE(findAll<GamePanelInfo>().empty()) << "the personal rules opened after the player left them";
    EXPECT_EQ(board->m_playerRules, "个人榜奖励") << "kept for the next tap";

    server.replyAfter(msg::kLegionGloryRules, 25,
                      sandbox::frame(msg::kLegionGloryRules, Body().i32(0).str("帮派榜奖励")));
    GameLayerManager::removeLayer(board, false);
    // A new board has none of the texts kept by the first, so its tap has to ask for the legion
    // rules again and meets the slow answer.
    board = openBoard(Body().i32(0).i32(0));
    tap(rulesButton(kLegionBoard));
    advance(21);
    tap(board->closeButton());
    openBoard(Body().i32(0).i32(0));
    // The old board's answer, due at 25 seconds, falls inside this wait: 21 before the close, 0.6
    // while the next board opens, then 6.
    advance(6);
    EXPECT_TRUE(findAll<GamePanelInfo>().empty()) << "a closed board's rules over the board opened since";
}

}  // namespace
}  // namespace game::test
