// The quiz, played as a player plays it: the question with its answers and countdown, a choice,
// the confirmation, and every way the quiz closes, each making the activity centre ask for its
// events again.
#include <gtest/gtest.h>

#include "activity/centre/ActivityMessages.h"
#include "activity/centre/GameHotActivityLayer.h"
#include "activity/quiz/QuesAndAnswLayer.h"
#include "common/GameLayerManager.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UITimeLabel.h"

namespace game::test {
namespace {

void openQuiz(GameTest& t) {
    GameLayerManager::addLayer(QuesAndAnswLayer::create("答题"), false);
    t.advance(0.5);
}

// No page leads here yet from the sandbox's events: the tour opens it over the main screen.
// The quiz may have closed itself (its time was up): only a quiz still open is closed.
void closeQuiz(GameTest& t) {
    for (QuesAndAnswLayer* quiz : t.findAll<QuesAndAnswLayer>()) quiz->closeButtonEvent(nullptr, 0);
    t.advance(0.3);
}

const TourRow quizRow{{"quiz", openQuiz, closeQuiz, enterMainScreen}};

Body question(int timeMs, int answers) {
    Body body = Body().str("提示").i32(timeMs).i32(0).str("问题").i32(0).i32(0).i32(answers);
    for (int i = 0; i < answers; ++i) body.i32(11 + i).str("答案");
    return body;
}

class Quiz : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        // The centre beneath is told when the quiz closes.
        GameLayerManager::addLayer(GameHotActivityLayer::create(), false);
        advance(0.5);
    }
    QuesAndAnswLayer* open() {
        openQuiz(*this);
        auto found = findAll<QuesAndAnswLayer>();
        return found.empty() ? nullptr : found[0];
    }
    void choose(QuesAndAnswLayer* quiz, std::size_t i) {
        UIRadio* radio = quiz->board()->radio(i);
        ASSERT_NE(radio, nullptr);
        engine::Size size = radio->contentSize();
        tap(radio->convertToWorldSpace({size.width / 2, size.height / 2}));
        advance(0.2);
    }
    void expectClosedAndCentreAsked(int listsBefore) {
        EXPECT_TRUE(findAll<QuesAndAnswLayer>().empty());
        EXPECT_EQ(server.count(msg::kOpenHotActivities), listsBefore + 1);
    }
};

TEST_F(Quiz, ShowsTheQuestionAndSendsTheChosenAnswersId) {
    QuesAndAnswLayer* quiz = open();
    ASSERT_NE(quiz, nullptr);
    EXPECT_EQ(server.lastRequest(msg::kQuizQuestion), Body());
    EXPECT_TRUE(showsText("3.“侠之大者，为国为民”出自哪位大侠之口？"));
    for (const char* answer : {"郭靖", "杨过", "令狐冲", "张无忌"}) EXPECT_TRUE(showsText(answer)) << answer;
    EXPECT_FALSE(quiz->board()->confirmButton()->isEnabled());
    choose(quiz, 2);
    EXPECT_EQ(quiz->board()->chosenAnswerId(), 13);
    EXPECT_TRUE(quiz->board()->confirmButton()->isEnabled());
    choose(quiz, 0);
    EXPECT_FALSE(quiz->board()->radio(2)->isOn()) << "one answer at a time";
    int lists = server.count(msg::kOpenHotActivities);
    tap("确定");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kQuizAnswer), Body().i32(11));
    EXPECT_TRUE(showsText("获得 铜钱5000"));
    expectClosedAndCentreAsked(lists);
}

TEST_F(Quiz, AWrongAnswerSaysSoAndCloses) {
    QuesAndAnswLayer* quiz = open();
    choose(quiz, 1);
    int lists = server.count(msg::kOpenHotActivities);
    tap("确定");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kQuizAnswer), Body().i32(12));
    EXPECT_TRUE(showsText("回答错误"));
    expectClosedAndCentreAsked(lists);
}

// The verdict is slow: past the wait the player closes the quiz and opens it again. The closed
// quiz's late verdict is still told, but does not close the quiz opened since.
TEST_F(Quiz, AClosedQuizsLateVerdictLeavesTheNextQuizOpen) {
    server.reply(msg::kQuizQuestion, question(60000, 4));
    QuesAndAnswLayer* quiz = open();
    ASSERT_NE(quiz, nullptr);
    choose(quiz, 1);
    server.replyAfter(msg::kQuizAnswer, 25, sandbox::frame(msg::kQuizAnswer, Body().boolean(false)));
    tap("确定");
    advance(21);  // past the lock
    closeQuiz(*this);
    server.reply(msg::kQuizQuestion, question(60000, 4));
    ASSERT_NE(open(), nullptr);
    advance(5);
    EXPECT_TRUE(showsText("回答错误"));
    EXPECT_EQ(findAll<QuesAndAnswLayer>().size(), 1u) << "the new quiz closed";
}

// An answer just before the time is up, with the server slow to judge it: the time running out
// meanwhile does not close the quiz as unanswered; the verdict does.
TEST_F(Quiz, AnAnswerSentStopsTheCountDown) {
    server.reply(msg::kQuizQuestion, question(5000, 4));
    QuesAndAnswLayer* quiz = open();
    ASSERT_NE(quiz, nullptr);
    choose(quiz, 1);
    server.replyAfter(msg::kQuizAnswer, 8, sandbox::frame(msg::kQuizAnswer, Body().boolean(false)));
    tap("确定");
    advance(6);
    EXPECT_FALSE(showsText("时间已到"));
    EXPECT_EQ(findAll<QuesAndAnswLayer>().size(), 1u);
    advance(3);
    EXPECT_TRUE(showsText("回答错误"));
    EXPECT_TRUE(findAll<QuesAndAnswLayer>().empty());
}

TEST_F(Quiz, ARadioWithoutAnAnswerHasNothingToSend) {
    server.reply(msg::kQuizQuestion, question(30000, 2));
    QuesAndAnswLayer* quiz = open();
    choose(quiz, 3);
    EXPECT_FALSE(quiz->board()->confirmButton()->isEnabled());
    choose(quiz, 1);
    EXPECT_TRUE(quiz->board()->confirmButton()->isEnabled());
    EXPECT_EQ(quiz->board()->chosenAnswerId(), 12);
}

TEST_F(Quiz, TimeRunsOutOnceWhateverTheLimit) {
    for (int limit : {2500, 999, 0, -5}) {
        server.reply(msg::kQuizQuestion, question(limit, 4));
        int lists = server.count(msg::kOpenHotActivities);
        QuesAndAnswLayer* quiz = open();
        if (limit == 2500) {
            ASSERT_NE(quiz, nullptr);
            ASSERT_NE(quiz->board()->timeLabel(), nullptr);
            // Counted from 2 s (whole seconds), half a second after opening.
            EXPECT_GT(quiz->board()->timeLabel()->timeValue(), 0);
            EXPECT_LE(quiz->board()->timeLabel()->timeValue(), 2);
            EXPECT_FALSE(showsText("时间已到"));
            advance(2.5);
        }
        EXPECT_TRUE(showsText("时间已到")) << limit;
        EXPECT_EQ(server.count(msg::kQuizAnswer), 0);
        expectClosedAndCentreAsked(lists);
        advance(3);
    }
}

TEST_F(Quiz, TheCloseButtonAlsoMakesTheCentreReload) {
    QuesAndAnswLayer* quiz = open();
    int lists = server.count(msg::kOpenHotActivities);
    quiz->closeButtonEvent(nullptr, 0);
    advance(0.3);
    expectClosedAndCentreAsked(lists);
}

}  // namespace
}  // namespace game::test
