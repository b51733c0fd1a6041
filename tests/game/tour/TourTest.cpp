// What every screen of the tour gets: a screenshot, every picture drawn from a real file or the
// stand-in art, nothing left behind once it is closed, and no crash or hang when the replies it
// reads are cut short or carry hostile counts and indexes.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>

#include "common/GameLayerManager.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "support/GameTest.h"
#include "support/Tour.h"

namespace game::test {
namespace {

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
    std::unique_ptr<engine::OffscreenContext> gl;
    const char* folder = std::getenv("WUXIA_SCREENSHOTS");
    if (folder) {
        gl = engine::OffscreenContext::create(960, 640);
        ASSERT_TRUE(gl) << "no GL context for screenshots";
        gl->attach();
    }
    open();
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
    int objects = engine::Ref::liveObjects();
    int touchHandlers = touches.handlerCount();
    std::size_t messageHandlers = session().handlerCount();
    GetParam().open(*this);
    advance(1.0);
    close();
    EXPECT_EQ(touches.handlerCount(), touchHandlers) << "touch handlers left behind";
    EXPECT_EQ(session().handlerCount(), messageHandlers) << "message handlers left behind";
    EXPECT_LE(engine::Ref::liveObjects(), objects) << "objects left behind";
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
    arrive();
    advance(0.5);
    std::size_t first = server.requests().size();
    GetParam().open(*this);
    advance(1.0);
    std::vector<int> ids = requestsSince(first);
    close();
    for (int id : ids) {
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

std::string rowName(const ::testing::TestParamInfo<TourStop>& info) {
    return fileName(info.param.name);
}

INSTANTIATE_TEST_SUITE_P(Screens, Tour, ::testing::ValuesIn(tourStops()), rowName);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(Tour);

}  // namespace
}  // namespace game::test
