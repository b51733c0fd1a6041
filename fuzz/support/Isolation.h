// Every fuzzer runs in a network namespace of its own, whoever starts it: fuzzed replies name
// hosts and ports, and none of them may ever be dialled. Inside, only a loopback of the process's
// own exists, which is where its sandbox servers listen.
#pragma once

namespace fuzz {

// Moves the process into a fresh network namespace with its loopback up; ends the process with a
// message when that cannot be done. Must run before any thread starts (LLVMFuzzerInitialize).
void isolateNetwork();

}  // namespace fuzz
