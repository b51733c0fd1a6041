// What the fuzzers share: the process made ready once (its own network, the project's assets,
// no sound, the rig's reports kept quiet), the game's test rig driven by hand, and a message
// holding fuzzed bytes as the session would hand it to a reader.
#pragma once

#include <cstdint>
#include <vector>

#include "base/InputMessage.h"
#include "engine/core/Ref.h"
#include "social/chat/GameChatMessageCache.h"
#include "support/GameTest.h"

namespace fuzz {

// What every fuzzer's LLVMFuzzerInitialize does (defined with it), before any thread starts.
void prepareProcess();

// The game's test rig: a fresh scene and settings folder, and the sandbox server on the process's
// own loopback, with what the sandbox's samples answer. Fuzzed replies are read past their end on
// purpose, and a road whose taps a fuzzed reply made miss is no fault of the game, so neither is
// reported; what counts is what the sanitizers and the fuzzer's limits see. Each starts without
// the chat of the game before it, which the process would otherwise carry from input to input.
class Rig : public game::test::GameTest {
public:
    Rig() {
        GameChatMessageCache::purgeSharedChatMsgCache();
        SetUp();
        allowOverruns();
        if (!scene()) noGame();
    }
    ~Rig() override { TearDown(); }
    void TestBody() override {}

private:
    // The rig could not start a game at all (no temporary folder, no loopback port): that is the
    // machine's fault, not the input's, and nothing further could run.
    [[noreturn]] static void noGame();
};

// A complete incoming message of `id` with `body`, read position at its start.
engine::RefPtr<InputMessage> messageOf(int id, const std::vector<uint8_t>& body);

// Runs the objects the frame's pool holds to their end, as a frame's end does.
void endOfFrame();

}  // namespace fuzz
