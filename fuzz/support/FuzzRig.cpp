#include "fuzz/support/FuzzRig.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "fuzz/support/Isolation.h"

namespace fuzz {

void prepareProcess() {
    isolateNetwork();
    // The project's assets and sample replies, wherever the fuzzer is started from.
    setenv("WUXIA_SOURCE_DIR", WUXIA_FUZZ_SOURCE_DIR, 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The rig reports through GoogleTest; with no test running, its printer would only fill the
    // fuzzer's output with the misses of fuzzed roads.
    testing::TestEventListeners& listeners = testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
}

void Rig::noGame() {
    std::fprintf(stderr, "fuzz: the test rig could not start a game (temporary folder or loopback)\n");
    std::abort();
}

engine::RefPtr<InputMessage> messageOf(int id, const std::vector<uint8_t>& body) {
    engine::RefPtr<InputMessage> message(
        InputMessage::CreateInputMessage(id, static_cast<int>(body.size()), 0));
    message->release();
    message->put(reinterpret_cast<const char*>(body.data()), static_cast<int>(body.size()));
    message->resetPoInt32();
    return message;
}

void endOfFrame() {
    engine::AutoreleasePool::current().drain();
}

}  // namespace fuzz

// Every fuzzer's start, before any thread.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::prepareProcess();
    return 0;
}
