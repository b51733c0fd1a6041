/*
 * Loads the sample folder once, on the first call, and flattens the replies to each request id
 * into one list that later calls return by reference.
 */
#include "fuzz/support/Samples.h"

#include "sandbox/SampleReplies.h"
#include "sandbox/Sandbox.h"

namespace fuzz {

const std::vector<sandbox::Frame>& sampleFrames() {
    static const std::vector<sandbox::Frame> frames = [] {
        sandbox::SampleReplies samples;
        samples.loadFolder(sandbox::samplesFolder());
        std::vector<sandbox::Frame> all;
        for (int id : samples.ids()) {
            for (const sandbox::Frame& frame : samples.repliesTo(id)) all.push_back(frame);
        }
        return all;
    }();
    return frames;
}

}  // namespace fuzz
