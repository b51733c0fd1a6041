// Every game test starts with the desktop's clipboard methods as the Java part, as the desktop
// runs: copying and pasting reach the engine's clipboard, and every other method is missing.
// A fixture that installs its own Java part replaces this one for its test; a real Java part,
// once loaded, stays.
#include <gtest/gtest.h>

#include <memory>

#include "desktop/JavaStandIn.h"
#include "engine/java/DesktopJavaBridge.h"

namespace {

class DesktopClipboard : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        if (!dynamic_cast<engine::DesktopJavaBridge*>(&engine::JavaBridge::instance())) return;
        auto bridge = std::make_unique<engine::DesktopJavaBridge>();
        host::JavaStandIn::registerClipboard(*bridge);
        engine::JavaBridge::install(std::move(bridge));
    }
};

const bool kInstalled = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new DesktopClipboard);
    return true;
}();

}  // namespace
