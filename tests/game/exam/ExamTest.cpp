// The imperial exam, played as a player plays it: questions one at a time, the answer sent by its
// id (or -1 when the time runs out), the count of correct answers, and the reward at the end.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/GameFadebox.h"
#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "entry/cover/LoginMessages.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "game/arena/FeatureRoad.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "world/exam/ExamMessages.h"
#include "world/exam/GameExamLayer.h"

namespace game::test {
namespace {

// The server announces the exam; the main screen's entry then asks to enter, and the answer
// opens the dialog.
void openExam(GameTest& t) {
    t.server.push(msg::kExamOpen, Body().boolean(true));
    t.advance(GameMenuLayer::kRefreshInterval + 0.2);  // the HUD adds timed entries on its refresh
    GameMenuLayer* hud = GameMainLayer::existing() ? GameMainLayer::existing()->menuLayer() : nullptr;
    engine::Node* entry = hud && hud->rightMenu() ? hud->rightMenu()->getChildByTag(hud::kExam) : nullptr;
    ASSERT_NE(entry, nullptr) << "the exam notice shows the entry";
    tapMiddle(t, entry);
    t.advance(0.5);
}

// The exam ends for the day: its entry goes again, leaving the main screen as it was.
void closeExam(GameTest& t) {
    backToMainScreen(t);
    t.server.push(msg::kExamOpen, Body().boolean(false));
    t.advance(GameMenuLayer::kRefreshInterval + 0.2);
}

const TourRow examRow{{"exam", openExam, closeExam, enterMainScreen}};
// The sample's one question answered right: the exam is over, and the verdict's toast and the
// reward have faded, leaving the finished exam open.
const TourRow examRewardRow{{"exam reward",
                             [](GameTest& t) {
                                 openExam(t);
                                 // A hostile answer to entering may have opened nothing.
                                 auto exams = t.findAll<GameExamLayer>();
                                 if (exams.empty() || !exams.front()->board()) return;
                                 t.tap(exams.front()->board()->radio(0));
                                 t.advance(0.2);
                                 // The board's own button: a message box's "确定" may be up.
                                 t.tap(exams.front()->board()->confirmButton());
                                 t.advance(GameFadebox::kLifetime + 0.5);
                             },
                             closeExam, enterMainScreen}};

Body question(int number, int correct, int answers) {
    Body body = Body().i32(0).str("问题").i32(number).i32(correct).i32(answers);
    for (int i = 0; i < answers; ++i) body.i32(101 + i).str(fmt::format("答案{}", i + 1));
    return body;
}

Body verdict(bool correct, bool more) {
    return Body().boolean(correct).i32(0).boolean(more);
}

class Exam : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
    }
    GameExamLayer* open(const Body& first) {
        server.reply(msg::kExamQuestion, first);
        exam = GameExamLayer::create();
        GameLayerManager::addLayer(exam, false);
        advance(0.5);
        return exam;
    }
    void choose(std::size_t i) {
        tap(exam->board()->radio(i));
        advance(0.2);
    }
    bool confirmUsable() const { return exam->board()->confirmButton()->isEnabled(); }
    std::string fadeText() const {
        auto* box = dynamic_cast<GameFadebox*>(exam->getChildByTag(GameExamLayer::kRewardTag));
        return box && box->label() ? box->label()->getText() : "";
    }
    GameExamLayer* exam = nullptr;
};

TEST_F(Exam, SendsTheChosenAnswersIdAndGoesOnWhileQuestionsRemain) {
    open(question(3, 2, 4));
    EXPECT_EQ(server.lastRequest(msg::kExamQuestion), Body());
    EXPECT_TRUE(showsText("3.问题"));
    EXPECT_TRUE(showsText("答案4"));
    EXPECT_FALSE(confirmUsable());
    choose(2);
    ASSERT_TRUE(confirmUsable());
    choose(0);
    EXPECT_FALSE(exam->board()->radio(2)->isOn()) << "one answer at a time";
    server.reply(msg::kExamAnswer, verdict(false, true));
    server.reply(msg::kExamQuestion, question(4, 2, 4));
    tap("确定");
    advance(0.5);
    EXPECT_EQ(server.lastRequest(msg::kExamAnswer), Body().i32(101)) << "the id, not the position";
    EXPECT_TRUE(showsText("回答错误"));
    EXPECT_EQ(server.count(msg::kExamQuestion), 2);
    EXPECT_TRUE(showsText("4.问题"));
    EXPECT_FALSE(confirmUsable()) << "a new question starts unanswered";
}

TEST_F(Exam, AShorterQuestionEmptiesTheSpareAnswersAndTheirRadiosSendNothing) {
    open(question(1, 0, 4));
    choose(3);
    ASSERT_TRUE(confirmUsable());
    server.reply(msg::kExamAnswer, verdict(true, true));
    server.reply(msg::kExamQuestion, question(2, 1, 2));
    tap("确定");
    advance(0.5);
    EXPECT_TRUE(showsText("答案2"));
    EXPECT_FALSE(showsText("答案3")) << "no old text in a slot without an answer";
    EXPECT_FALSE(showsText("答案4"));
    choose(1);
    EXPECT_TRUE(confirmUsable());
    choose(3);
    EXPECT_FALSE(confirmUsable()) << "a radio without an answer cannot send the earlier pick";
}

TEST_F(Exam, ThirtySecondsWithoutAnAnswerSendMinusOne) {
    open(question(1, 0, 4));
    server.reply(msg::kExamAnswer, verdict(false, true));
    advance(29);
    EXPECT_FALSE(server.lastRequest(msg::kExamAnswer).has_value());
    advance(1.5);
    EXPECT_EQ(server.lastRequest(msg::kExamAnswer), Body().i32(GameExamLayer::kTimedOut));
    EXPECT_EQ(server.count(msg::kExamAnswer), 1);
}

// An answer just before the time is up, with the server slow to judge it: the question has its
// answer, and the count-down, stopped when it went, sends no second one.
TEST_F(Exam, AnAnswerSentStopsItsCountDown) {
    open(question(1, 0, 4));
    advance(28);
    choose(1);
    server.replyAfter(msg::kExamAnswer, 5.0, sandbox::frame(msg::kExamAnswer, verdict(true, true)));
    server.reply(msg::kExamQuestion, question(2, 1, 4));
    tap("确定");
    advance(6);
    EXPECT_EQ(server.count(msg::kExamAnswer), 1);
    EXPECT_EQ(server.lastRequest(msg::kExamAnswer), Body().i32(102));
    EXPECT_TRUE(showsText("2.问题"));
    // The next question counts its own thirty seconds.
    advance(31);
    EXPECT_EQ(server.count(msg::kExamAnswer), 2);
    EXPECT_EQ(server.lastRequest(msg::kExamAnswer), Body().i32(GameExamLayer::kTimedOut));
}

// The verdict is slow: past the wait "确定" still stands. A second tap sends no second answer,
// which the server would take for the next question's; once the verdict comes, the next question
// is asked once.
TEST_F(Exam, ASlowVerdictTakesNoSecondAnswerToItsQuestion) {
    open(question(1, 0, 4));
    choose(1);
    server.replyAfter(msg::kExamAnswer, 25, sandbox::frame(msg::kExamAnswer, verdict(true, true)));
    server.reply(msg::kExamQuestion, question(2, 1, 4));
    tap("确定");
    advance(21);  // past the lock
    choose(2);
    tap("确定");
    advance(5);
    EXPECT_EQ(server.count(msg::kExamAnswer), 1);
    EXPECT_EQ(server.count(msg::kExamQuestion), 2);
    EXPECT_TRUE(showsText("2.问题"));
}

TEST_F(Exam, TheLastCorrectAnswerCountsAndAsksForTheReward) {
    struct Case {
        int copper, energy, cultivation;
        const char* shown;  // "" for nothing
    };
    const Case cases[] = {
        {200, 0, 50, "获得 铜钱200  修为50"},
        {0, 30, 0, "获得  精力30 "},
        {0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        open(question(6, 5, 4));
        choose(1);
        server.reply(msg::kExamAnswer, verdict(true, false));
        server.reply(msg::kExamReward, Body().i32(c.copper).i32(c.energy).i32(c.cultivation));
        int rewards = server.count(msg::kExamReward);
        tap("确定");
        advance(0.5);
        EXPECT_TRUE(showsText("回答正确"));
        EXPECT_EQ(exam->correctCount(), 6);
        EXPECT_TRUE(showsText("6"));
        EXPECT_EQ(server.count(msg::kExamReward), rewards + 1);
        EXPECT_FALSE(showsText("问题")) << "the exam is over";
        EXPECT_EQ(exam->board()->timeLabel(), nullptr);
        EXPECT_EQ(fadeText(), c.shown);
        choose(0);
        EXPECT_FALSE(confirmUsable()) << "nothing to answer after the end";
        GameLayerManager::removeLayer(exam, false);
        advance(5);
    }
}

TEST_F(Exam, AFinishedExamComesBackFinishedWithoutAskingAgain) {
    open(question(6, 5, 4));
    choose(1);
    server.reply(msg::kExamAnswer, verdict(true, false));
    tap("确定");
    advance(0.5);
    ASSERT_TRUE(exam->finished());
    int asked = server.count(msg::kExamQuestion);
    exam->exit();
    exam->enter();
    advance(0.5);
    EXPECT_EQ(server.count(msg::kExamQuestion), asked);
    EXPECT_EQ(exam->board()->timeLabel(), nullptr);
    EXPECT_FALSE(showsText("问题"));
    EXPECT_TRUE(showsText("6")) << "the count of right answers stays";
}

}  // namespace
}  // namespace game::test
