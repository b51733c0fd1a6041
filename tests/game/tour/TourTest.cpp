// What every screen of the tour gets: a screenshot, every picture drawn from a real file or the
// stand-in art, nothing left behind once it is closed, and no crash or hang when the replies it
// reads are cut short, carry hostile counts and indexes, come back as the server's error or never
// come, when a battle covers it, or when the player is thrown out while it is up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <typeinfo>

#include "base/GameFadebox.h"
#include "base/GameSession.h"
#include "battle/fight/GameFight.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/TextAtlas.h"
#include "entry/cover/GameCover.h"
#include "entry/main/GameMainLayer.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Screenshots.h"
#include "support/Tour.h"

namespace game::test {
namespace {

// The types of the touch handlers' owners, for failure messages.
std::multiset<std::string> touchOwners() {
    std::multiset<std::string> types;
    for (engine::Ref* owner : engine::Director::instance().touchDispatcher().owners())
        types.insert(typeid(*owner).name());
    return types;
}

// Rows on the way in, before the main screen: the reconnection check ends at the main screen, which
// these rows have not reached.
constexpr std::string_view kBeforeTheMainScreen[] = {"server list", "role creation"};

// A row's name as a test and file name: letters and digits, the rest as '_'.
std::string fileName(const std::string& row) {
    std::string name;
    for (char c : row) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

class Tour : public GameTest, public ::testing::WithParamInterface<TourStop> {
protected:
    // The road, then the screen.
    void open() {
        arrive();
        GetParam().open(*this);
        advance(1.0);
    }
    void arrive() {
        if (GetParam().from) {
            GetParam().from(*this);
        } else if (!session().isConnected()) {
            connect();
        }
    }
    void close() {
        if (GetParam().close) {
            GetParam().close(*this);
        } else if (GameLayer* top = GameLayerManager::getTopLayer()) {
            GameLayerManager::removeLayer(top, false);
        }
        advance(1.0);
    }
    // One visit: the ids of the requests the screen sends, in order, without repeats.
    std::vector<int> requestsOfOneVisit() {
        arrive();
        advance(0.5);
        std::size_t first = server.requests().size();
        GetParam().open(*this);
        advance(1.0);
        m_openDepth = stackDepth();
        std::vector<int> ids = requestsSince(first);
        close();
        return ids;
    }
    // Puts the screen away down to `depth`: the row's own way when the screen came up whole (as
    // deep as on a normal visit), else layer by layer, for a row's way may assume a card or tab
    // that a missing reply never brought up.
    // A row that put a map of its own under the HUD (the body of the main screen) is closed its
    // own way at the end as well, for popping layers does not give the old map back.
    void closeDownTo(std::size_t depth) {
        engine::Node* body = GameMainLayer::existing() ? GameMainLayer::existing()->bodyLayer() : nullptr;
        bool closedOwnWay = stackDepth() == m_openDepth;
        if (closedOwnWay) close();
        while (stackDepth() > depth && GameLayerManager::getTopLayer()) {
            GameLayerManager::removeToplayer(false);
            advance(0.2);
        }
        GameMainLayer* main = GameMainLayer::existing();
        if (!closedOwnWay && GetParam().close && main && body && main->bodyLayer() == body &&
            body != m_bodyBefore.get())
            close();
    }
    // The main screen's map before the visit, to tell whether the row put its own there.
    engine::WeakRef<engine::Node> m_bodyBefore;
    void noteBody() {
        GameMainLayer* main = GameMainLayer::existing();
        m_bodyBefore = engine::WeakRef<engine::Node>(main ? main->bodyLayer() : nullptr);
    }
    std::size_t m_openDepth = 0;
    // Those of them the sandbox answers, so the screen reads their replies.
    std::vector<int> repliesOfOneVisit() {
        std::vector<int> read;
        for (int id : requestsOfOneVisit()) {
            if (!server.samples().repliesTo(id).empty()) read.push_back(id);
        }
        return read;
    }
    // A toast holds a touch handler until it fades, however soon its screen closes.
    void letToastsFade() {
        for (double waited = 0; !findAll<GameFadebox>().empty() && waited < 2 * GameFadebox::kLifetime;
             waited += 0.25)
            advance(0.25, 0.25f);
    }
    static std::size_t stackDepth() {
        GameLayerManager* manager = GameLayerManager::instance();
        return manager ? manager->stack().layers().size() : 0;
    }
    // Taps OK on every message box showing `text` (any text when empty); how many there were.
    int answerDialogs(std::string_view text = {}) {
        int answered = 0;
        for (int i = 0; i < 8; ++i) {
            GameDialog* found = nullptr;
            for (GameDialog* d : findAll<GameDialog>()) {
                if (text.empty() || d->text() == text) found = d;
            }
            if (!found) break;
            tap(found->getChildByTag(GameDialog::kOkTag));
            advance(0.2);
            ++answered;
        }
        return answered;
    }
    // The request ids sent since the `first` request, in order, without repeats.
    std::vector<int> requestsSince(std::size_t first) const {
        std::vector<int> ids;
        std::set<int> seen;
        std::vector<sandbox::Request> requests = server.requests();
        for (std::size_t i = first; i < requests.size(); ++i) {
            int id = requests[i].id;
            if (id != sandbox::Request::kPreamble && seen.insert(id).second) ids.push_back(id);
        }
        return ids;
    }
};

TEST_P(Tour, DrawsEveryPictureItShows) {
    bool wanted = false;
    std::unique_ptr<engine::OffscreenContext> gl = screenshotContext(&wanted);
    ASSERT_TRUE(gl || !wanted) << "no GL context for screenshots";
    std::string folder = screenshotFolder();
    open();
    // The sandbox answers what a screen waits for, so that a player in `./run` is never left
    // under the reply lock.
    EXPECT_EQ(session().lockId(), -1)
        << GetParam().name << " still waits for the reply of " << session().lockId();
    for (engine::Sprite* sprite : findAll<engine::Sprite>()) {
        EXPECT_FALSE(sprite->isMissingPicture() && sprite->isVisibleOnScreen())
            << "a picture of " << GetParam().name << " fell through to the neutral tile";
    }
    if (gl) {
        frame();
        EXPECT_TRUE(gl->saveScreenshot(std::string(folder) + "/" + fileName(GetParam().name) + ".png"));
    }
}

TEST_P(Tour, OpeningAndClosingLeavesNothingBehind) {
    arrive();
    // Once round first: caches (pictures, rendered texts, sheets) fill on the first visit and stay.
    GetParam().open(*this);
    advance(1.0);
    close();
    arrive();
    advance(0.5);
    auto& touches = engine::Director::instance().touchDispatcher();
    // The shared text pages are a cache as well: one opened on the second visit because the
    // others had filled up, which depends on what earlier tests drew, is no object left behind.
    auto objectsButPages = [] {
        return engine::Ref::liveObjects() - static_cast<int>(engine::TextAtlas::instance().pageCount());
    };
    int objects = objectsButPages();
    int touchHandlers = touches.handlerCount();
    std::size_t messageHandlers = session().handlerCount();
    GetParam().open(*this);
    advance(1.0);
    close();
    EXPECT_EQ(touches.handlerCount(), touchHandlers) << "touch handlers left behind";
    EXPECT_EQ(session().handlerCount(), messageHandlers) << "message handlers left behind";
    EXPECT_LE(objectsButPages(), objects) << "objects left behind";
}

// Variants of one reply: cut at a few lengths, and each of its first int32-aligned words set to
// a hostile count or index.
std::vector<sandbox::Frame> hostileVariants(const sandbox::Frame& reply) {
    std::vector<sandbox::Frame> variants;
    const sandbox::Bytes& bytes = reply.body.bytes();
    for (std::size_t cut :
         {std::size_t{0}, std::size_t{1}, bytes.size() / 2, bytes.size() ? bytes.size() - 1 : 0}) {
        if (cut >= bytes.size()) continue;
        variants.push_back(
            sandbox::Frame{reply.id, sandbox::Body(sandbox::Bytes(bytes.begin(), bytes.begin() + cut)), 0});
    }
    constexpr std::size_t kWords = 24;
    for (std::size_t at = 0; at + 4 <= bytes.size() && at / 4 < kWords; at += 4) {
        for (uint32_t hostile : {0x7FFFFFFFu, 0xFFFFFFFFu, 0x00010000u}) {
            sandbox::Bytes b = bytes;
            for (int i = 0; i < 4; ++i) b[at + i] = static_cast<uint8_t>(hostile >> (24 - 8 * i));
            variants.push_back(sandbox::Frame{reply.id, sandbox::Body(std::move(b)), 0});
        }
    }
    return variants;
}

TEST_P(Tour, SurvivesCutShortAndHostileReplies) {
    allowOverruns();
    // Some thousand visits a row: what counts is what each reply does to the screen, not the
    // frames between.
    runFramesOfATick();
    for (int id : requestsOfOneVisit()) {
        for (const sandbox::Frame& sample : server.samples().repliesTo(id)) {
            for (const sandbox::Frame& variant : hostileVariants(sample)) {
                server.replyAlways(id, variant);
                arrive();
                GetParam().open(*this);
                advance(0.5);
                close();
            }
        }
        server.stopReplyingAlways(id);
    }
}

// The server refuses each request the screen reads a reply to: its text shows in the message box,
// the wait ends with it, and once the box is put away the screen closes as ever.
TEST_P(Tour, ShowsTheServersRefusalOfEachReplyAndStillCloses) {
    constexpr const char* kRefusal = "服务器繁忙，请稍后再试";
    for (int id : repliesOfOneVisit()) {
        SCOPED_TRACE(id);
        server.replyAlways(id, sandbox::errorFrame(id, kRefusal));
        arrive();
        advance(0.5);
        std::size_t depth = stackDepth();
        noteBody();
        GetParam().open(*this);
        advance(1.0);
        EXPECT_EQ(session().lockId(), -1) << "the refusal did not end the wait";
        EXPECT_GT(answerDialogs(kRefusal), 0) << "the server's text is not shown";
        closeDownTo(depth);
        EXPECT_EQ(stackDepth(), depth) << "the screen closed what lay beneath it";
        server.stopReplyingAlways(id);
    }
}

// Each reply the screen waits for never comes: the wait gives up after its time with the toast,
// and the screen still closes and leaves no handler behind.
TEST_P(Tour, OutlivesEachReplyThatNeverComes) {
    for (int id : repliesOfOneVisit()) {
        SCOPED_TRACE(id);
        server.neverReply(id);
        arrive();
        advance(0.5);
        letToastsFade();
        std::size_t depth = stackDepth();
        noteBody();
        std::multiset<std::string> touchHandlers = touchOwners();
        std::size_t messageHandlers = session().handlerCount();
        GetParam().open(*this);
        advance(1.0);
        if (session().lockId() >= 0) {
            // Long frames: only the wait's clock matters meanwhile.
            for (double waited = 0; session().lockId() >= 0 && waited < GameSession::kLockTimeout;
                 waited += 0.25)
                advance(0.25, 0.25f);
            EXPECT_EQ(session().lockId(), -1) << "the wait never gave up";
            EXPECT_TRUE(showsText("网络延迟，请稍后再试"));
            advance(GameFadebox::kLifetime + 0.5, 0.25f);
        }
        closeDownTo(depth);
        letToastsFade();
        EXPECT_EQ(stackDepth(), depth) << "the screen closed what lay beneath it";
        EXPECT_EQ(touchOwners(), touchHandlers) << "touch handlers left behind";
        EXPECT_EQ(session().handlerCount(), messageHandlers) << "message handlers left behind";
        server.stopReplyingAlways(id);
    }
}

// What a screen shows, to compare before and after something passed over it: its nodes by type,
// and its visible texts with the figures blanked (a countdown ticks on meanwhile).
struct Picture {
    std::map<std::string, int> nodes;
    std::multiset<std::string> texts;
    bool operator==(const Picture&) const = default;
};

void PrintTo(const Picture& picture, std::ostream* out) {
    for (const auto& [type, count] : picture.nodes) *out << type << " x" << count << ", ";
    for (const std::string& text : picture.texts) *out << " [" << text << "]";
}

Picture pictureOfTheStack(const GameTest& t) {
    Picture p;
    std::function<void(engine::Node*)> count = [&](engine::Node* node) {
        ++p.nodes[typeid(*node).name()];
        for (const auto& child : node->children()) count(child.get());
    };
    count(GameLayerManager::instance()->m_rootLayer);
    for (std::string text : t.textsShown()) {
        for (char& c : text) {
            if (std::isdigit(static_cast<unsigned char>(c))) c = '#';
        }
        p.texts.insert(text);
    }
    return p;
}

// A battle replay is pushed over the screen and closed again: the screen comes back as it was,
// nothing added twice, and still closes.
TEST_P(Tour, ComesBackWholeFromUnderABattle) {
    arrive();
    advance(0.5);
    std::size_t depth = stackDepth();
    GetParam().open(*this);
    advance(1.0);
    GameLayer* screen = GameLayerManager::getTopLayer();
    ASSERT_NE(screen, nullptr);
    engine::WeakRef<GameLayer> alive(screen);
    std::multiset<std::string> touchHandlers = touchOwners();
    auto picture = [this] { return pictureOfTheStack(*this); };
    Picture before = picture();
    GameFight::callFight(1, false);
    advance(3.0);
    auto* fight = dynamic_cast<GameFight*>(GameLayerManager::getTopLayer());
    ASSERT_NE(fight, nullptr) << "no battle came";
    fight->close();
    advance(1.0);
    ASSERT_EQ(GameLayerManager::getTopLayer(), alive.get()) << "the screen is not on top again";
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(touchOwners(), touchHandlers) << "the screen's touch handlers changed";
    EXPECT_TRUE(screen->isRunning() && screen->isVisible());
    close();
    EXPECT_EQ(stackDepth(), depth) << "the screen did not close";
}

// The connection ends while the screen is up (the take-over kick, or the server closing it): the
// player answers the message, logs in again and reaches the main screen with no handler of the
// old screen left.
TEST_P(Tour, SurvivesTheConnectionEndingAndANewLogin) {
    for (std::string_view row : kBeforeTheMainScreen) {
        if (row == GetParam().name) GTEST_SKIP() << "on the way in: there is no main screen to come back to";
    }
    enterMainScreen(*this);
    arrive();
    advance(0.5);
    std::size_t depth = stackDepth();
    std::size_t messageHandlers = session().handlerCount();
    std::multiset<std::string> touchHandlers = touchOwners();
    for (bool kick : {true, false}) {
        SCOPED_TRACE(kick ? "kick" : "closed");
        GetParam().open(*this);
        advance(1.0);
        if (kick) {
            server.kick();
        } else {
            server.closeConnection();
        }
        advance(0.5);
        EXPECT_EQ(answerDialogs(), 1) << "no message says the connection ended";
        ASSERT_EQ(GameLayerManager::getTopLayer(), GameCover::sharedInstance()) << "not back on the cover";
        tap(engine::Vec2(480, 420));
        advance(1.0);
        closeActivityCentre(*this);
        ASSERT_NE(GameMainLayer::existing(), nullptr) << "the new login did not reach the main screen";
        arrive();
        advance(0.5);
        EXPECT_EQ(stackDepth(), depth);
        EXPECT_EQ(session().handlerCount(), messageHandlers) << "message handlers left behind";
        EXPECT_EQ(touchOwners(), touchHandlers) << "touch handlers left behind";
    }
}

// What the screen on top shows: its nodes by type and its visible texts, figures blanked. The
// layers beneath are left out, for the road back to a screen may leave the main screen's menus
// otherwise than it found them.
Picture pictureOfTheTop() {
    Picture p;
    std::function<void(engine::Node*)> look = [&](engine::Node* node) {
        ++p.nodes[typeid(*node).name()];
        if (auto* label = dynamic_cast<engine::Label*>(node); label && label->isVisible()) {
            std::string text = label->string();
            for (char& c : text) {
                if (std::isdigit(static_cast<unsigned char>(c))) c = '#';
            }
            p.texts.insert(text);
        }
        for (const auto& child : node->children()) look(child.get());
    };
    if (engine::Node* top = GameLayerManager::getTopLayer()) look(top);
    return p;
}

// Another of the sandbox's answers to the request id, where it has one that differs from the
// first: delivered late, it would show on the screen if the screen filed it under what it shows now.
std::optional<sandbox::Frame> lateStandIn(const sandbox::Server& server, int id) {
    std::vector<sandbox::Frame> samples = server.samples().repliesTo(id);
    for (const sandbox::Frame& sample : samples) {
        if (sample.body.bytes() != samples.front().body.bytes()) return sample;
    }
    return std::nullopt;
}

// Each reply the screen reads, where the sandbox has another answer to stand in for it, is held
// past the reply lock while the player moves on (closes the screen and opens it again), then the
// stand-in is delivered: it answers a request nobody is waiting for any more, so nothing of it may
// show. What is the stand-in's own is learnt from a visit that gets it at once.
TEST_P(Tour, FilesNoReplyHeldPastTheLockUnderWhatItShowsNow) {
    constexpr double kHeld = GameSession::kLockTimeout + 5;
    std::vector<int> replies = repliesOfOneVisit();
    arrive();
    advance(0.5);
    std::size_t depth = stackDepth();
    // What a visit shows as long after opening as the replay below looks.
    auto visitAndLook = [this, depth] {
        arrive();
        GetParam().open(*this);
        advance(kHeld - GameSession::kLockTimeout, 0.25f);
        advance(1.0);
        Picture seen = pictureOfTheTop();
        closeDownTo(depth);
        letToastsFade();
        return seen;
    };
    std::multiset<std::string> normal = visitAndLook().texts;
    for (int id : replies) {
        SCOPED_TRACE(id);
        std::optional<sandbox::Frame> standIn = lateStandIn(server, id);
        if (!standIn) continue;
        server.reply(id, *standIn);
        std::set<std::string> its;
        for (const std::string& text : visitAndLook().texts) {
            if (!normal.count(text)) its.insert(text);
        }
        if (its.empty()) continue;
        server.replyAfter(id, kHeld, *standIn);
        arrive();
        noteBody();
        GetParam().open(*this);
        m_openDepth = stackDepth();
        // Long frames: only the wait's clock matters meanwhile.
        for (double waited = 0; waited < GameSession::kLockTimeout + 1; waited += 0.25) advance(0.25, 0.25f);
        closeDownTo(depth);
        letToastsFade();
        std::multiset<std::string> seen = visitAndLook().texts;
        for (const std::string& text : its)
            EXPECT_EQ(seen.count(text), 0u) << "the late reply's \"" << text << "\"";
        EXPECT_EQ(stackDepth(), depth);
    }
}

// What the tap check reports for whatever is on top now.
std::vector<std::string> topControlsTakingNoTap() {
    return controlsTakingNoTap(GameLayerManager::getTopLayer());
}

// A message box is put over the screen, the screen's own replies come again while it is covered,
// and the box closes: every control of the screen answers a tap again. So does every control of
// each layer that comes out on top as the layers above the screen close one by one.
TEST_P(Tour, EveryControlAnswersATapOnceEachDialogOverItCloses) {
    arrive();
    advance(0.5);
    std::size_t depth = stackDepth();
    std::size_t first = server.requests().size();
    GetParam().open(*this);
    advance(1.0);
    engine::WeakRef<GameLayer> screen(GameLayerManager::getTopLayer());
    ASSERT_NE(screen.get(), nullptr);
    m_openDepth = stackDepth();
    EXPECT_THAT(topControlsTakingNoTap(), ::testing::IsEmpty()) << GetParam().name << ", before any dialog";
    engine::WeakRef<GameDialog> box(GameDialog::create("稍候", nullptr, {}));
    advance(0.2);
    repeatOwnReplies(server, requestsSince(first));
    advance(1.0);
    for (int closed = 0;
         closed < 12 && stackDepth() > depth && GameLayerManager::getTopLayer() != screen.get(); ++closed) {
        GameLayer* top = GameLayerManager::getTopLayer();
        if (top == box.get()) {
            tap(box->getChildByTag(GameDialog::kOkTag));
        } else {
            GameLayerManager::removeLayer(top, false);
        }
        advance(0.5);
        EXPECT_THAT(topControlsTakingNoTap(), ::testing::IsEmpty())
            << GetParam().name << ", after " << (closed + 1) << " layer(s) above the screen closed";
    }
    closeDownTo(depth);
}

std::string rowName(const ::testing::TestParamInfo<TourStop>& info) {
    return fileName(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour, ::testing::ValuesIn(tourStops()), rowName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Tour);

}  // namespace
}  // namespace game::test
