// The sandbox's sample replies as one list, in the order of their request ids: the client fuzzer
// aims frames at their ids, and the seed maker starts the corpora from their bodies.
#pragma once

#include <vector>

#include "sandbox/Frame.h"

namespace fuzz {

const std::vector<sandbox::Frame>& sampleFrames();

}  // namespace fuzz
