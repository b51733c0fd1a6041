// A thousand rounds of opening and closing the tour's screens that a player reaches from the main
// screen, one screen a round: the heap in use
// after the last round is within 5% of what it was after the tenth. Every screen is visited once
// before counting, so the pictures and texts that stay cached by design are in both figures.
//
// WUXIA_ROUNDS sets the number of rounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <malloc.h>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "engine/scene/Director.h"
#include "engine/text/TextCache.h"
#include "entry/main/GameMainLayer.h"
#include "game/arena/FeatureRoad.h"
#include "support/GameTest.h"
#include "support/Tour.h"

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's own count of the bytes handed out and not yet freed.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace game::test {
namespace {

// Bytes the program holds on the heap; under the address sanitizer its allocator knows it (the
// quarantine of freed blocks is not counted).
std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

// The heap without the rendered-text cache: that cache is bounded (a few thousand texts) but fills
// over many rounds as countdowns show new texts every second, so it is emptied before measuring;
// the labels on screen keep what they show. The sandbox's record of requests, which lives in this
// process too, is dropped as well.
std::size_t heapOfTheGame(sandbox::Server& server) {
    engine::TextCache::instance().clear();
    server.forgetRequests();
    return heapInUse();
}

class Rounds : public GameTest {
protected:
    void round(const TourStop& stop) {
        // A screen that ends the game's session (a logout, a kick) leaves the cover: the next
        // round starts the game again, as a player would.
        if (!GameMainLayer::existing()) {
            engine::Director& director = engine::Director::instance();
            director.reset();
            GameScene::purgeInstance();
            director.runWithScene(GameScene::Instance());
            advance(0.2);
        }
        stop.from(*this);
        stop.open(*this);
        advance(0.5);
        if (stop.close) {
            stop.close(*this);
        } else if (GameLayer* top = GameLayerManager::getTopLayer()) {
            GameLayerManager::removeLayer(top, false);
        }
        advance(0.5);
        // A row that starts from a window of its own (the divine skills from the generals window)
        // closes back to it; the next round starts from the main screen.
        backToMainScreen(*this);
    }
};

TEST_F(Rounds, HeapStaysFlatOverAThousandScreens) {
    const char* text = std::getenv("WUXIA_ROUNDS");
    const long rounds = text && *text ? std::strtol(text, nullptr, 10) : 1000;
    // The screens a player opens from the main screen and closes again.
    std::vector<const TourStop*> stops;
    for (const TourStop& stop : tourStops()) {
        if (stop.from) stops.push_back(&stop);
    }
    ASSERT_FALSE(stops.empty());
    for (const TourStop* stop : stops) round(*stop);
    std::size_t afterTen = 0;
    int objectsAfterTen = 0;
    // Both measures are taken after the same screen, so that what differs is what the rounds left.
    const auto n = static_cast<long>(stops.size());
    long last = rounds;
    while (last % n != 10 % n) ++last;
    for (long i = 1; i <= last && !HasFailure(); ++i) {
        round(*stops[static_cast<std::size_t>(i % n)]);
        if (i == 10) {
            std::printf("heap after 10 rounds %zu bytes with the text cache\n", heapInUse());
            afterTen = heapOfTheGame(server);
            objectsAfterTen = engine::Ref::liveObjects();
        }
    }
    std::printf("heap after %ld rounds %zu bytes with the text cache\n", last, heapInUse());
    std::size_t afterAll = heapOfTheGame(server);
    std::printf(
        "heap without it after 10 rounds %zu bytes, after %ld rounds %zu bytes; objects %d, then %d\n",
        afterTen, last, afterAll, objectsAfterTen, engine::Ref::liveObjects());
    EXPECT_LE(afterAll, afterTen + afterTen / 20) << "the heap grew by more than 5%";
}

}  // namespace
}  // namespace game::test
