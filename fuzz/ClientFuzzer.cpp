// The whole client on fuzzed frames. Each input is a game of its own: a fresh scene and sandbox,
// a real login, then one tour screen (chosen by the first byte) opened the way a player opens it.
// The rest of the input is a run of steps:
//
//   0 index u8, length u16, body   a frame to a message id that has a handler at that moment
//   1 index u16, length u16, body  a frame to the id of a sample reply (the seeds carry its body)
//   2 length u16, bytes            raw bytes through the socket: parts of frames, or garbage
//   3 tenths u8                    time passes (up to three seconds)
//   4 x u16, y u16                 a tap at that point of the screen (`fuzz_client_taps` only)
//
// Steps are taken modulo the number there are, indexes modulo their list.
#include <cstddef>
#include <cstdint>

#include "base/GameScene.h"
#include "base/GameSession.h"
#include "fuzz/support/ByteReader.h"
#include "fuzz/support/FuzzRig.h"
#include "fuzz/support/Samples.h"
#include "sandbox/Frame.h"
#include "support/Tour.h"

namespace {

// Enough for every screen to get through several replies, short enough that an input stays a
// matter of seconds.
constexpr int kMaxSteps = 24;
constexpr int kSteps = WUXIA_FUZZ_TAPS ? 5 : 4;

sandbox::Bytes toBytes(const std::vector<uint8_t>& run) {
    return sandbox::Bytes(run.begin(), run.end());
}

void frameToLiveHandler(fuzz::Rig& rig, fuzz::ByteReader& in) {
    std::vector<int> ids = rig.session().handledIds();
    uint8_t index = in.u8();
    std::vector<uint8_t> body = in.bytes(in.u16());
    if (ids.empty()) return;
    rig.server.push(sandbox::frame(ids[index % ids.size()], sandbox::Body(toBytes(body))));
}

void frameToSampleId(fuzz::Rig& rig, fuzz::ByteReader& in) {
    const std::vector<sandbox::Frame>& samples = fuzz::sampleFrames();
    uint16_t index = in.u16();
    std::vector<uint8_t> body = in.bytes(in.u16());
    if (samples.empty()) return;
    rig.server.push(sandbox::frame(samples[index % samples.size()].id, sandbox::Body(toBytes(body))));
}

void step(fuzz::Rig& rig, fuzz::ByteReader& in) {
    switch (in.u8() % kSteps) {
        case 0:
            frameToLiveHandler(rig, in);
            break;
        case 1:
            frameToSampleId(rig, in);
            break;
        case 2:
            rig.server.pushBytes(toBytes(in.bytes(in.u16())));
            break;
        case 3:
            rig.advance(0.1 * (in.u8() % 31));
            return;
        default: {
            uint16_t x = in.u16();
            uint16_t y = in.u16();
            rig.tap(engine::Vec2(static_cast<float>(x % 960), static_cast<float>(y % 640)));
            break;
        }
    }
    rig.advance(0.3);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    const std::vector<game::test::TourStop>& stops = game::test::tourStops();
    const game::test::TourStop& stop = stops[in.u8() % stops.size()];
    {
        fuzz::Rig rig;
        if (stop.from) {
            stop.from(rig);
        } else {
            rig.connect();
        }
        stop.open(rig);
        // From here on only what the game does counts, not how it animates.
        rig.runFramesOfATick();
        for (int i = 0; i < kMaxSteps && !in.empty(); ++i) step(rig, in);
        rig.advance(1.0);
    }
    fuzz::endOfFrame();
    return 0;
}
