// A screen's requests and their answers: each answer is filed under what its own request asked,
// however late it comes, and an answer that never comes holds nothing up for good.
#include <gtest/gtest.h>

#include "common/RequestBook.h"
#include "sandbox/Frame.h"
#include "support/GameTest.h"
#include "tests/game/base/SessionProbe.h"

namespace game::test {
namespace {

constexpr int kPage = 7;

// A screen that asks for pages of message 7 and files each answer under the page it names.
class PagedProbe : public ProbeScreen {
public:
    ENGINE_CREATE_FUNC(PagedProbe)
    bool init() override {
        if (!ProbeScreen::init()) return false;
        handlers.on(kPage, [this](InputMessage* m) {
            int shown = m->getInt32();
            // Asks the book which request this answer belongs to; no page is passed, so the match
            // rests on order. An empty result is filed as -1.
            std::optional<int> asked = pages.answer();
            filed.emplace_back(asked.value_or(-1), shown);
        });
        return true;
    }
    RequestBook<int> pages{kPage};
    std::vector<std::pair<int, int>> filed;  // (page asked, page the answer holds)
};

class RequestBooks : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        connect();
        probe = PagedProbe::create();
        scene()->addChild(probe);
    }
    // `after` is in seconds; successive calls queue replies, so the first request gets the first
    // one.
    void answerPage(int page, double after = 0) {
        server.replyAfter(kPage, after, sandbox::frame(kPage, Body().i32(page)));
    }
    PagedProbe* probe = nullptr;
};

// Timeline: page 1 is asked at 0 s, page 2 at 21 s. At 22 s the server has seen one request; the
// first answer comes at 25 s, so by 27 s the second has left and been counted.
TEST_F(RequestBooks, AnAnswerPastTheLockMeetsItsOwnRequestAndTheNextLeavesAfterIt) {
    answerPage(1, 25);  // past the lock's 20 s
    answerPage(2);
    probe->pages.askLocked(1, 1);
    advance(21);
    probe->pages.askLocked(2, 2);  // the player moved on
    advance(1);
    EXPECT_EQ(server.count(kPage), 1) << "the second waits for the first's answer";
    advance(5);
    EXPECT_EQ(server.count(kPage), 2);
    advance(0.5);
    EXPECT_EQ(probe->filed, (std::vector<std::pair<int, int>>{{1, 1}, {2, 2}}));
    EXPECT_FALSE(probe->pages.awaiting());
}

TEST_F(RequestBooks, ALostAnswerHoldsNothingUpForGood) {
    struct Case {
        const char* loss;
        std::function<void(RequestBooks&)> lose;
        double wait;
    };
    // `wait` is how long the second request may need: a refusal frees the book quickly, silence
    // only after kGiveUpAfter seconds, with one second to spare.
    std::vector<Case> cases = {
        {"refused", [](RequestBooks& t) { t.server.reply(kPage, sandbox::errorFrame(kPage, "不行")); }, 1},
        {"never answered", [](RequestBooks& t) { t.server.neverReply(kPage); },
         PendingRequests::kGiveUpAfter + 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loss);
        probe->filed.clear();
        c.lose(*this);
        probe->pages.askUnlocked(1, 1);
        // The first request must reach the server while the loss is still in force; only then is
        // the standing reply withdrawn and page 2 given a proper answer.
        advance(0.5);
        server.stopReplyingAlways(kPage);
        answerPage(2);
        probe->pages.askUnlocked(2, 2);
        advance(c.wait);
        EXPECT_EQ(probe->filed, (std::vector<std::pair<int, int>>{{2, 2}}))
            << "the next answer meets its own request";
        EXPECT_FALSE(probe->pages.awaiting());
    }
}

TEST_F(RequestBooks, AnAnswerNobodyAwaitsMeetsNoRequest) {
    server.push(kPage, Body().i32(5));
    advance(0.3);
    EXPECT_EQ(probe->filed, (std::vector<std::pair<int, int>>{{-1, 5}}));
}

// With keys the answers may come out of order: 2 is met at once, 1 five seconds later. An answer
// uses up its request, so the repeated 1 finds nothing and answer() is false.
TEST_F(RequestBooks, ByKeyEveryRequestLeavesAtOnceAndMeetsTheAnswerThatNamesIt) {
    RequestBook<int> tasks(kPage, Answers::ByKey);
    std::vector<int> met;
    probe->handlers.on(kPage, [&](InputMessage* m) {
        int named = m->getInt32();
        if (tasks.answer(named)) met.push_back(named);
    });
    answerPage(1, 5);
    answerPage(2);
    tasks.askUnlocked(1, 1);
    tasks.askUnlocked(2, 2);
    advance(0.5);
    EXPECT_EQ(server.count(kPage), 2);
    EXPECT_EQ(met, std::vector<int>{2});
    EXPECT_TRUE(tasks.awaiting(1));
    advance(5);
    EXPECT_EQ(met, (std::vector<int>{2, 1}));
    server.push(kPage, Body().i32(1));  // the same again, unasked
    advance(0.3);
    EXPECT_EQ(met, (std::vector<int>{2, 1}));
}

// The server stays silent, so it is the second connect() that empties the book, not an answer.
TEST_F(RequestBooks, ANewConnectionDropsWhatTheOldOneCarried) {
    server.neverReply(kPage);
    probe->pages.askUnlocked(1, 1);
    advance(0.5);
    connect();
    EXPECT_FALSE(probe->pages.awaiting());
}

TEST_F(RequestBooks, ScreensOfOneMessageTakeTurnsEvenOnceTheFirstHasClosed) {
    answerPage(1, 25);
    answerPage(2);
    probe->pages.askLocked(1, 1);
    advance(21);
    probe->removeFromParent();  // the player closes the screen whose answer is late
    // The closed screen may be destroyed by the next frame, so the fixture's pointer is dropped
    // first.
    probe = nullptr;
    frame();
    PagedProbe* next = PagedProbe::create();
    scene()->addChild(next);
    next->pages.askLocked(2, 2);
    advance(1);
    EXPECT_EQ(server.count(kPage), 1) << "the closed screen's answer is still to come";
    advance(5);
    // The new screen still receives the late page 1 at 25 s and files it under -1; page 2 then
    // leaves and is met as usual.
    EXPECT_EQ(next->filed, (std::vector<std::pair<int, int>>{{-1, 1}, {2, 2}}))
        << "the closed screen's answer meets no request of the new one";
}

}  // namespace
}  // namespace game::test
