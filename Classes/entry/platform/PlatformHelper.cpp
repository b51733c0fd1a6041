#include "entry/platform/PlatformHelper.h"

// TODO(platform facade): the publisher bridge and the order messages are not built yet; the two
// calls the shell makes have nothing to do in this edition.

namespace {
engine::RefPtr<PlatformHelper> g_helper;
}

PlatformHelper* PlatformHelper::SharedInstance() {
    if (!g_helper) g_helper = engine::create<PlatformHelper>();
    return g_helper.get();
}

void PlatformHelper::Destroy() {
    g_helper = nullptr;
}

void PlatformHelper::Pause() {}

void PlatformHelper::ExitSDK() {}
