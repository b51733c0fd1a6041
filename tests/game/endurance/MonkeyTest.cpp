// A seeded monkey plays the whole game from the main screen: taps (mostly on what can be tapped,
// so it really goes places), drags, the back key, pushes of the sandbox's sample replies, a message
// box over the top screen while the latest replies come again, and stretches of time. It must not
// crash, hang or get stuck under the reply lock; each time a dialog over the top screen closes,
// every control then on top must answer a tap; and once it is led back to the main screen the
// objects alive are back near where they were.
//
// WUXIA_MONKEY_EVENTS sets the number of events (a short run by default) and WUXIA_MONKEY_SEED
// the seed; a failure names both and the event it happened at, so the run can be repeated.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <typeinfo>
#include <vector>

#include "base/GameScene.h"
#include "base/GameSession.h"
#include "base/InputMessage.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "engine/core/Clock.h"
#include "engine/input/Touch.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "engine/text/TextCache.h"
#include "engine/widgets/Control.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/TableView.h"
#include "entry/main/GameMainLayer.h"
#include "support/GameTest.h"
#include "support/Road.h"
#include "support/Tour.h"
#include "ui/UILabelButton.h"

namespace game::test {
namespace {

long envNumber(const char* name, long fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::strtol(text, nullptr, 10) : fallback;
}

// Aborts the process when one event takes longer than `limit` of real time: a loop that never
// returns cannot be caught from the thread it spins on.
class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { watch(); }) {}
    ~Watchdog() {
        {
            std::lock_guard lock(m_mutex);
            m_done = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }
    void started(long event) {
        std::lock_guard lock(m_mutex);
        m_event = event;
        m_since = std::chrono::steady_clock::now();
    }
    void setSeed(unsigned seed) { m_seed = seed; }

private:
    void watch() {
        std::unique_lock lock(m_mutex);
        while (!m_done) {
            m_wake.wait_for(lock, std::chrono::seconds(1));
            if (m_event >= 0 && std::chrono::steady_clock::now() - m_since > m_limit) {
                std::fprintf(stderr, "monkey: seed %u, event %ld has not returned for %lld s\n",
                             m_seed.load(), m_event, static_cast<long long>(m_limit.count()));
                std::abort();
            }
        }
    }
    std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    bool m_done = false;
    long m_event = -1;
    std::chrono::steady_clock::time_point m_since;
    std::atomic<unsigned> m_seed{0};
    std::thread m_thread;
};

class Monkey : public GameTest {
protected:
    // What the monkey may tap: controls, menu items, label buttons and table cells on screen.
    std::vector<engine::Node*> targets() const {
        std::vector<engine::Node*> found;
        auto add = [&found](engine::Node* node) {
            if (node->isVisibleOnScreen()) found.push_back(node);
        };
        for (auto* n : findAll<engine::Control>()) add(n);
        for (auto* n : findAll<engine::MenuItem>()) add(n);
        for (auto* n : findAll<UILabelButton>()) add(n);
        for (auto* n : findAll<engine::TableViewCell>()) add(n);
        return found;
    }

    static std::vector<engine::Node*> topTargets(const std::vector<engine::Node*>& nodes) {
        std::vector<engine::Node*> found;
        GameLayer* top = GameLayerManager::getTopLayer();
        if (!top) return found;
        for (engine::Node* node : nodes) {
            for (engine::Node* n = node; n; n = n->parent()) {
                if (n == top) {
                    found.push_back(node);
                    break;
                }
            }
        }
        return found;
    }

    engine::Vec2 anywhere() {
        return {std::uniform_real_distribution<float>(0, 960)(m_random),
                std::uniform_real_distribution<float>(0, 640)(m_random)};
    }

    void drag() {
        auto& touches = engine::Director::instance().touchDispatcher();
        engine::Touch touch(2, anywhere());
        touches.touchBegan(&touch);
        int steps = std::uniform_int_distribution<int>(1, 8)(m_random);
        engine::Vec2 to = anywhere();
        engine::Vec2 from = touch.location();
        for (int i = 1; i <= steps; ++i) {
            touch.moveTo(from + (to - from) * (static_cast<float>(i) / steps));
            touches.touchMoved(&touch);
            frame();
        }
        if (m_random() % 8 == 0) {
            touches.touchCancelled(&touch);
        } else {
            touches.touchEnded(&touch);
        }
    }

    void pushSample() {
        if (m_sampleIds.empty()) m_sampleIds = server.samples().ids();
        int id = m_sampleIds[m_random() % m_sampleIds.size()];
        std::vector<sandbox::Frame> replies = server.samples().repliesTo(id);
        // Where the server answers by what was asked (one purchase message, a reply of its own
        // for each kind of goods), a reply comes only again for the request last sent: a reply
        // to a purchase the player never made is no message a server sends.
        if (server.samples().answersByRequest(id)) {
            std::optional<sandbox::Body> asked = server.lastRequest(id);
            if (!asked) return;
            replies = server.samples().repliesTo(id, asked->bytes());
        }
        if (replies.empty()) return;
        m_lastPush = id;
        server.push(replies[m_random() % replies.size()]);
    }

    // A message box over the top screen while the replies to the latest requests come again (a
    // refresh, a late answer), then the box is closed as a player closes it, and what is on top
    // then must answer taps.
    void coverWhileRepliesComeAgain() {
        if (!GameLayerManager::getTopLayer()) return;
        engine::WeakRef<GameDialog> box(GameDialog::create("稍候", nullptr, {}));
        advance(kFrame);
        repeatOwnReplies(server, server.latestRequestIds(6));
        advance(std::uniform_real_distribution<double>(0.1, 0.8)(m_random));
        GameDialog* dialog = box.get();
        if (!dialog || GameLayerManager::getTopLayer() != dialog) return;
        tap(dialog->getChildByTag(GameDialog::kOkTag));
        advance(kFrame);
        reportControlsTakingNoTap();
    }

    // A quit the player confirmed ends the game; a new start of it is the monkey's next life.
    void startAgain() {
        engine::Director& director = engine::Director::instance();
        director.reset();
        GameScene::purgeInstance();
        director.runWithScene(GameScene::Instance());
        advance(0.2);
    }

    // Back to the main screen the way a player does after a kick or a lost connection: log in
    // again from the cover. A dialog on the cover may take that tap; the monkey then wanders on
    // and tries again later, and only a game lost for long is started afresh.
    void findTheWayBack() {
        if (GameMainLayer::existing()) {
            m_lost = 0;
            return;
        }
        ++m_lost;
        if (m_lost % 40 == 0) logIn();
        if (m_lost < 600) return;
        m_lost = 0;
        ++m_restarts;
        std::printf("monkey: no way back to the main screen from:%s\n", shown().c_str());
        std::fflush(stdout);
        startAgain();
        logIn();
        if (GameMainLayer::existing()) return;
        // What the player chose on the cover is kept (a server under maintenance, another
        // account), so a new start may stay there too; the monkey wanders on from the cover.
        std::printf("monkey: a new start stays on:%s\n", shown().c_str());
        std::fflush(stdout);
        ++m_coverStays;
    }

    void logIn() {
        if (!labelShowing("登 录")) return;
        tap(labelShowing("登 录"));
        advance(0.5);
        tap(engine::Vec2(480, 320));
        advance(1.0);
        if (GameMainLayer::existing()) closeActivityCentre(*this);
    }

    std::string shown() const {
        std::string texts;
        for (const std::string& text : textsShown()) texts += " \"" + text + "\"";
        return texts;
    }

    // The objects alive at the main screen once the caches that only fill have been emptied.
    int objectsAtMainScreen() {
        if (GameMainLayer* main = GameMainLayer::existing()) GameLayerManager::removeTo(main);
        advance(2.0);
        engine::SpriteFrameCache::instance().removeUnusedSpriteFrames();
        engine::TextureCache::instance().removeUnusedTextures();
        engine::TextCache::instance().clear();
        return engine::Ref::liveObjects();
    }

    void event() {
        switch (int kind = static_cast<int>(m_random() % 100); kind < 50   ? 0
                                                               : kind < 62 ? 1
                                                               : kind < 72 ? 2
                                                               : kind < 77 ? 3
                                                               : kind < 84 ? 4
                                                               : kind < 87 ? 6
                                                                           : 5) {
            case 0: {
                // Mostly what the top screen offers: what it covers would not take the tap.
                std::vector<engine::Node*> nodes = targets();
                if (m_random() % 4 != 0) {
                    std::vector<engine::Node*> onTop = topTargets(nodes);
                    if (!onTop.empty()) nodes = std::move(onTop);
                }
                if (nodes.empty()) {
                    tap(anywhere());
                } else {
                    tap(nodes[m_random() % nodes.size()]);
                }
                break;
            }
            case 1:
                tap(anywhere());
                break;
            case 2:
                drag();
                break;
            case 3:
                engine::Director::instance().keypadDispatcher().backClicked();
                break;
            case 4:
                pushSample();
                break;
            case 6:
                coverWhileRepliesComeAgain();
                break;
            default:
                // Now and then long enough for a reply lock to give up.
                advance(m_random() % 20 == 0 ? GameSession::kLockTimeout + 1
                                             : std::uniform_real_distribution<double>(0.1, 1.5)(m_random));
                break;
        }
        advance(std::uniform_real_distribution<double>(kFrame, 0.15)(m_random));
    }

    // Every control of what is on top answers a tap; each one that does not is reported once, with
    // the seed and the event.
    void reportControlsTakingNoTap() {
        ++m_dialogsClosed;
        for (const std::string& control : controlsTakingNoTap(GameLayerManager::getTopLayer())) {
            if (m_takingNoTap.insert(control).second) {
                ADD_FAILURE() << "seed " << m_seed << ", event " << m_event
                              << ": once a dialog closed, no tap reaches " << control;
            }
        }
    }

    // Once the dialog that was on top before the event has closed, what is on top now answers taps.
    void checkTapsOnceADialogCloses() {
        GameLayerManager* manager = GameLayerManager::instance();
        GameLayer* dialog = m_dialogOnTop.get();
        if (m_dialogWasOnTop && (!dialog || !manager || !manager->stack().contains(dialog)))
            reportControlsTakingNoTap();
        GameLayer* top = GameLayerManager::getTopLayer();
        m_dialogWasOnTop = top && !top->isFull();
        m_dialogOnTop = engine::WeakRef<GameLayer>(m_dialogWasOnTop ? top : nullptr);
    }

    std::mt19937 m_random;
    std::vector<int> m_sampleIds;
    int m_lost = 0;
    int m_restarts = 0;
    int m_coverStays = 0;
    int m_overruns = 0;
    int m_lastPush = 0;
    std::set<std::string> m_screens;
    engine::WeakRef<GameLayer> m_dialogOnTop;
    bool m_dialogWasOnTop = false;
    int m_dialogsClosed = 0;
    unsigned m_seed = 0;
    long m_event = 0;
    std::set<std::string> m_takingNoTap;
};

TEST_F(Monkey, WandersWithoutCrashHangOrLeak) {
    const long eventCount = envNumber("WUXIA_MONKEY_EVENTS", 3000);
    const auto seed = static_cast<unsigned>(envNumber("WUXIA_MONKEY_SEED", 20240917));
    m_random.seed(seed);
    m_seed = seed;
    Watchdog watchdog(std::chrono::seconds(60));
    watchdog.setSeed(seed);
    enterMainScreen(*this);
    ASSERT_NE(GameMainLayer::existing(), nullptr);
    // Once round the main screen first, so the baseline holds what a visit leaves by design.
    int baseline = objectsAtMainScreen();
    double lockedFor = 0;
    double lastClock = engine::Clock::instance().nowSeconds();
    for (long i = 0; i < eventCount; ++i) {
        SCOPED_TRACE(testing::Message() << "monkey seed " << seed << ", event " << i);
        watchdog.started(i);
        m_event = i;
        event();
        if (engine::Director::instance().isEnding()) startAgain();
        // The lock gives up on its own; a screen still held long after that is stuck.
        double now = engine::Clock::instance().nowSeconds();
        lockedFor = session().lockId() >= 0 ? lockedFor + (now - lastClock) : 0;
        lastClock = now;
        ASSERT_LT(lockedFor, GameSession::kLockTimeout + 5)
            << "seed " << seed << ", event " << i << ": the screen stayed locked";
        // A reply read past its end: a reader and the reply it was given disagree on the layout.
        if (int overruns = InputMessage::overrunCount(); overruns > m_overruns) {
            m_overruns = overruns;
            ADD_FAILURE() << "seed " << seed << ", event " << i
                          << ": a reply was read past its end (last push " << m_lastPush << ")";
        }
        checkTapsOnceADialogCloses();
        findTheWayBack();
        if (GameLayer* top = GameLayerManager::getTopLayer()) m_screens.insert(typeid(*top).name());
        if (HasFatalFailure()) {
            ADD_FAILURE() << "seed " << seed << ", event " << i;
            return;
        }
    }
    watchdog.started(eventCount);
    if (!GameMainLayer::existing()) {
        startAgain();
        enterMainScreen(*this);
    }
    ASSERT_NE(GameMainLayer::existing(), nullptr);
    int after = objectsAtMainScreen();
    std::printf(
        "monkey: seed %u, %ld events, %zu kinds of screen on top, %d fresh starts, %d of them kept on the "
        "cover; %d dialogs closed; objects "
        "at the main screen %d before, %d after\n",
        seed, eventCount, m_screens.size(), m_restarts, m_coverStays, m_dialogsClosed, baseline, after);
    // Messages pushed meanwhile stay in the chat store and the mail flags, so a little growth is
    // the game remembering, not leaking.
    EXPECT_LE(after, baseline + baseline / 10 + 200) << "seed " << seed << ": objects left behind";
}

}  // namespace
}  // namespace game::test
