// Where the sample replies are: the checkout's own folder, named by the build.
#include "sandbox/Sandbox.h"

namespace sandbox {

std::string samplesFolder() {
    return SANDBOX_SAMPLES_FOLDER;
}

}  // namespace sandbox
