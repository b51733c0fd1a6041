// The help window's questions and answers: categories, the sliding question list that pages
// itself in, the answer and the vote on it, over real HTTP with signed queries.
#include "help/helpdesk/AssessFaqLayer.h"
#include "help/helpdesk/CommonSubLayer.h"
#include "help/helpdesk/HelpAnswerLayer.h"
#include "help/helpdesk/HelpCommonLayer.h"
#include "help/service/GameHttpService.h"
#include "tests/game/help/HelpDeskFixture.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"

namespace game::test {
namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Gives null when there is no window and also when the shown panel is of another type, so one null
// check in the caller covers both.
HelpCommonLayer* faqTab(GameHelpLayer* window) {
    return window ? dynamic_cast<HelpCommonLayer*>(window->shownPanel()) : nullptr;
}

TEST(HelpSignature, IsTheMd5OfTimeGameIdPlayerAndKey) {
    // Digests computed apart from the client.
    EXPECT_EQ(GameHttpService::sign(1766500000, 17, 5000000001LL, sandbox::HelpDesk::kSignKey),
              "4ff97e11ac53f9feac0ec7668843f86d");
    EXPECT_EQ(GameHttpService::sign(0, 0, 0, ""), "c6f057b86584942e415435ffb1fa93d4");  // "000"
    // Only the time differs, by one second, so equal digests would mean that the time is left out
    // of the signature.
    EXPECT_NE(GameHttpService::sign(1766500001, 17, 5000000001LL, sandbox::HelpDesk::kSignKey),
              GameHttpService::sign(1766500000, 17, 5000000001LL, sandbox::HelpDesk::kSignKey));
}

TEST_F(HelpDeskTest, TheCategoriesComeFromASignedQueryInTheFormsOrder) {
    openHelpDesk(*this);
    ASSERT_NE(helpWindow(), nullptr);
    auto call = desk.last("Type");
    ASSERT_TRUE(call);
    EXPECT_EQ(call->method, "GET");
    ASSERT_EQ(call->pairs.size(), 7u) << call->query;
    Pairs keys;
    // The time and the signature change from run to run, so their values are blanked. Their keys
    // stay in, and since vectors compare in order, a swapped or doubled pair fails too.
    for (const auto& [k, v] : call->pairs) keys.emplace_back(k, k == "_time" || k == "_sign" ? "" : v);
    EXPECT_EQ(keys, (Pairs{{"c", "InterfaceFaq"},
                           {"a", "Type"},
                           {"lang", "10"},
                           {"game_id", "17"},
                           {"_unique", "5000000001"},
                           {"_time", ""},
                           {"_sign", ""}}));
    // The digest is worked out again from the time the request itself carried. The parts are
    // joined without separators: the time, then "175000000001", then the key.
    EXPECT_EQ(call->value("_sign"), sandbox::HelpDesk::md5(call->value("_time") + "17" + "5000000001" +
                                                           sandbox::HelpDesk::kSignKey));
    EXPECT_TRUE(call->signedRight);

    HelpCommonLayer* faq = faqTab(helpWindow());
    ASSERT_NE(faq, nullptr);
    ASSERT_EQ(faq->categories().size(), 4u);
    EXPECT_EQ(faq->table()->numberOfCells(), 5u) << "one empty row closes the list";
    EXPECT_TRUE(showsText("账号与登录"));
    EXPECT_TRUE(showsText("帮派与国战"));
}

TEST_F(HelpDeskTest, ACategorySlidesItsQuestionsInAndPagesThemInAsTheyScroll) {
    openHelpDesk(*this);
    HelpCommonLayer* faq = faqTab(helpWindow());
    ASSERT_NE(faq, nullptr);
    tapText("账号与登录");
    // Kept in a local because the search needs both its iterators from one vector, and `list` goes
    // on pointing into it.
    std::vector<sandbox::HelpCall> calls = desk.calls();
    // The first List call is wanted, not the last: once the first page's rows are shown, the last
    // one is the second page's.
    auto list = std::find_if(calls.begin(), calls.end(), [](const auto& c) { return c.action == "List"; });
    ASSERT_NE(list, calls.end());
    EXPECT_EQ(list->value("kind_id"), "1");
    EXPECT_EQ(list->value("page"), "1");
    EXPECT_EQ(list->value("ps"), "8");
    advance(0.6);
    settleHttp(*this);
    ASSERT_NE(faq->openList(), nullptr);
    ASSERT_TRUE(faq->isListOpen());
    EXPECT_TRUE(faq->backButton()->isVisible());
    CommonSubLayer* questions = faq->openList();
    ASSERT_NE(questions, nullptr);
    EXPECT_EQ(questions->totalPages(), 2);
    // The table is sized by full pages, 2 × 8 = 16 cells, while only 12 questions exist. The last
    // four cells have no entry behind them, so a row index must not be taken for a valid entry
    // index.
    EXPECT_EQ(questions->table()->numberOfCells(), 16u);
    // The eighth row came into view with the first page: the second page is asked for, once.
    EXPECT_EQ(callsOf("List"), 2);
    EXPECT_EQ(desk.last("List")->value("page"), "2");
    EXPECT_EQ(questions->entries().size(), 12u);
    // Reloading draws the eighth row again, the one that set off the second page. The count must
    // stay at 2 although the trigger comes round again.
    questions->table()->reloadData();
    settleHttp(*this);
    EXPECT_EQ(callsOf("List"), 2) << "every page is asked for once";

    // The categories beneath cannot be touched while the list covers them: the touch is the
    // list's, and opens the question shown there.
    tapText("帮派与国战");
    // A tap that reached the category would have sent a List call of its own.
    EXPECT_EQ(callsOf("List"), 2);
    ASSERT_NE(dynamic_cast<HelpAnswerLayer*>(GameLayerManager::getTopLayer()), nullptr);
    GameLayerManager::removeToplayer();
    advance(0.1);

    // openList() turns null once the list has slid out, so `questions` is not used past this
    // point.
    tapNode(faq->backButton());
    advance(0.6);
    EXPECT_FALSE(faq->isListOpen());
    EXPECT_EQ(faq->openList(), nullptr);
    EXPECT_FALSE(faq->backButton()->isVisible());
}

// The second page is slow: past the wait the list asks for it again, and then both answers come.
// The page is listed once, and the paging goes on from it.
TEST_F(HelpDeskTest, APageAskedAgainAfterTheWaitIsListedOnce) {
    openHelpDesk(*this);
    HelpCommonLayer* faq = faqTab(helpWindow());
    ASSERT_NE(faq, nullptr);
    // Set after the window is open, so the categories come at once and only the question pages are
    // slow.
    desk.setDelay(1500);
    ASSERT_TRUE(tap("账号与登录"));
    CommonSubLayer* questions = nullptr;
    // The server's delay runs in real time, which frames alone hardly move, hence the sleep: 400
    // turns of 10 ms give it at least 4 s against a delay of 1.5 s. The list is read anew each
    // turn because it may not exist yet. The loop stops at exactly 8 entries, before the second
    // page can bring them to 12.
    for (int i = 0; i < 400 && !(questions && questions->entries().size() == 8); ++i) {
        frame();
        questions = faq->openList();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_NE(questions, nullptr);
    ASSERT_EQ(questions->entries().size(), 8u) << "the first page";
    // Long frames: the wait gives up before the slow server answers.
    advance(21, 0.25f);
    // With the wait over, drawing the eighth row again sends a second request for page 2. That
    // makes three List calls: one for page 1 and two for page 2.
    questions->table()->reloadData();
    settleHttp(*this);
    settleHttp(*this);
    EXPECT_EQ(callsOf("List"), 3) << "the second page asked again";
    // The first page's 8 and the second's 4 make 12; adding the repeated answer as well would give
    // 16.
    EXPECT_EQ(questions->entries().size(), 12u) << "the second page listed twice";
    EXPECT_EQ(questions->currentPage(), 2);
}

TEST_F(HelpDeskTest, AnAnswerIsVotedOnAndANoAsksForTheReason) {
    openHelpDesk(*this);
    tapText("账号与登录");
    advance(0.6);
    settleHttp(*this);
    tapText("常见问题1：如何更换服务器？");
    auto* answer = dynamic_cast<HelpAnswerLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(desk.last("Detail")->value("id"), "101");
    EXPECT_EQ(answer->answerId(), 101);
    EXPECT_NE(answer->answerText().find("选择服务器"), std::string::npos);

    tapText("  否");
    auto* reasons = dynamic_cast<AssessFaqLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(reasons, nullptr);
    // Both dialogs have a submit button. With the answer's own hidden, the tap on "提 交" below goes
    // to the one that sends the reason.
    EXPECT_FALSE(answer->submitButton()->isVisible());
    tapText("不是我想了解的问题");
    EXPECT_EQ(reasons->reason(), 3);
    tapText("提 交");
    auto vote = desk.last("Evaluate");
    ASSERT_TRUE(vote);
    EXPECT_EQ(vote->value("id"), "101");
    // The "no" travels as 0 and the reason as the number chosen above. The content is empty
    // because nothing was typed.
    EXPECT_EQ(vote->value("faq_whether"), "0");
    EXPECT_EQ(vote->value("faq_opinion"), "3");
    EXPECT_EQ(vote->value("content"), "");
    EXPECT_TRUE(showsText("评价成功"));
    // Both are looked up through their static accessors: `answer` and `reasons` may point at
    // destroyed layers once the dialogs have closed.
    EXPECT_EQ(AssessFaqLayer::shareAssessFaqLayer(), nullptr);
    EXPECT_EQ(HelpAnswerLayer::getInstance(), nullptr) << "both dialogs close";
    EXPECT_NE(helpWindow(), nullptr);
}

TEST_F(HelpDeskTest, AFailedVoteKeepsBothDialogsAndBrokenAnswersShowNothing) {
    desk.answer("Evaluate", R"({"status":0})");
    // This is well-formed JSON with the wrong types: Id is a number where text is expected, and
    // answer is an array. Each field falls back by itself, to 0 and to an empty text, and the
    // dialog still opens.
    desk.answer("Detail", R"({"data":{"Id":7,"answer":["not text"]}})");
    openHelpDesk(*this);
    tapText("账号与登录");
    advance(0.6);
    settleHttp(*this);
    tapText("常见问题1：如何更换服务器？");
    auto* answer = dynamic_cast<HelpAnswerLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(answer->answerId(), 0) << "a number that is not text reads as 0";
    EXPECT_EQ(answer->answerText(), "");
    tapText("提 交");
    EXPECT_TRUE(showsText("评价失败"));
    // The same dialog is still on top, so after a refusal the player can vote again without
    // reopening the question.
    EXPECT_EQ(GameLayerManager::getTopLayer(), answer);
}

TEST_F(HelpDeskTest, ALateAnswerForAClosedDialogIsDroppedAndADeadServerLeavesNoLock) {
    openHelpDesk(*this);
    tapText("账号与登录");
    advance(0.6);
    settleHttp(*this);
    // Set only now, so that the categories and the list are already in and the delay falls on the
    // Detail request alone.
    desk.setDelay(400);
    tap("常见问题1：如何更换服务器？");
    advance(0.1);
    auto* answer = dynamic_cast<HelpAnswerLayer*>(GameLayerManager::getTopLayer());
    ASSERT_NE(answer, nullptr);
    EXPECT_EQ(session().lockId(), GameHttpService::kHttpLockId);
    // The wait gives up; the player closes the dialog before the answer comes.
    advance(21);
    // -1 means that no lock is held. The wait releases it by itself, without needing the server's
    // answer.
    EXPECT_EQ(session().lockId(), -1);
    // The dialog has to go before the HTTP work is settled: the answer then arrives with no dialog
    // left to fill.
    GameLayerManager::removeLayer(answer);
    settleHttp(*this);
    EXPECT_FALSE(
        showsText("答：请在登录界面点击“选择服务器”，选定后重新进入游戏即可。如仍有问题，请提交工单。"));

    // Nobody listens at the address any more: the request fails and the wait ends at once.
    uint16_t closed = 0;
    {
        // The port is read while this desk runs, and the end of the scope destroys the desk. That
        // yields an address that was just valid and now refuses connections.
        sandbox::HelpDesk gone;
        ASSERT_TRUE(gone.start());
        closed = gone.port();
    }
    GameConfig::instance().helpHost = fmt::format("127.0.0.1:{}", closed);
    auto* faq = faqTab(helpWindow());
    ASSERT_NE(faq, nullptr);
    faq->requestFAQClassify();
    // No frame has run since the call, so the lock is taken inside the request itself and not on a
    // later update.
    EXPECT_EQ(session().lockId(), GameHttpService::kHttpLockId);
    settleHttp(*this);
    // Game time is not moved past the wait here as it was above, so it is the failure that
    // releases the lock.
    EXPECT_EQ(session().lockId(), -1);
}

TEST_F(HelpDeskTest, ACoverKeepsTheQuestionsAndAnotherTabDropsThem) {
    openHelpDesk(*this);
    HelpCommonLayer* faq = faqTab(helpWindow());
    ASSERT_NE(faq, nullptr);
    tapText("账号与登录");
    advance(0.6);
    settleHttp(*this);
    ASSERT_TRUE(faq->isListOpen());
    // The count is kept as a base: the cover must add nothing to it, and the return from another
    // tab exactly one.
    int types = callsOf("Type");
    auto* cover = GameLayer::create();
    GameLayerManager::addLayer(cover, false);
    advance(0.3);
    GameLayerManager::removeLayer(cover, false);
    advance(0.3);
    settleHttp(*this);
    EXPECT_EQ(callsOf("Type"), types);
    EXPECT_TRUE(faq->isListOpen());
    EXPECT_TRUE(showsText("常见问题1：如何更换服务器？"));

    tapText("处理问题");
    tapText("常见问题");
    // Coming back to the tab starts afresh: the categories are asked for again and the open list
    // is thrown away, where the cover above left both alone.
    EXPECT_EQ(callsOf("Type"), types + 1);
    EXPECT_FALSE(faq->isListOpen());
    EXPECT_EQ(faq->openList(), nullptr);
    EXPECT_FALSE(showsText("常见问题1：如何更换服务器？"));
    EXPECT_TRUE(showsText("账号与登录"));
}

}  // namespace
}  // namespace game::test
