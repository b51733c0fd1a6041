// A thousand rounds of opening and closing the tour's screens, one screen a round: the heap in use
// after the last round is within 5% of what it was after the tenth. Every screen is visited once
// before counting, so the pictures and texts that stay cached by design are in both figures.
//
// WUXIA_ROUNDS sets the number of rounds.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include <malloc.h>

#include "common/GameLayerManager.h"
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

class Rounds : public GameTest {
protected:
    void round(const TourStop& stop) {
        if (stop.from) {
            stop.from(*this);
        } else if (!session().isConnected()) {
            connect();
        }
        stop.open(*this);
        advance(0.5);
        if (stop.close) {
            stop.close(*this);
        } else if (GameLayer* top = GameLayerManager::getTopLayer()) {
            GameLayerManager::removeLayer(top, false);
        }
        advance(0.5);
    }
};

TEST_F(Rounds, HeapStaysFlatOverAThousandScreens) {
    const char* text = std::getenv("WUXIA_ROUNDS");
    const long rounds = text && *text ? std::strtol(text, nullptr, 10) : 1000;
    const std::vector<TourStop>& stops = tourStops();
    ASSERT_FALSE(stops.empty());
    for (const TourStop& stop : stops) round(stop);
    std::size_t afterTen = 0;
    for (long i = 1; i <= rounds; ++i) {
        round(stops[static_cast<std::size_t>(i) % stops.size()]);
        if (i == 10) afterTen = heapInUse();
    }
    std::size_t afterAll = heapInUse();
    std::printf("heap after 10 rounds %zu bytes, after %ld rounds %zu bytes\n", afterTen, rounds, afterAll);
    EXPECT_LE(afterAll, afterTen + afterTen / 20) << "the heap grew by more than 5%";
}

}  // namespace
}  // namespace game::test
