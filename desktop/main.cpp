// The desktop host: options, the window, then the game (or the stand-in art's demo).
#include <cstdio>
#include <memory>

#include "DemoApplication.h"
#include "DesktopHost.h"
#include "HostOptions.h"
#include "base/AppEntry.h"
#include "engine/core/Application.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"

// Resolved to null while the game library does not provide its entry point yet.
engine::Application* wuxiaCreateApplication() __attribute__((weak));

namespace {
int fail(const std::string& why) {
    std::fprintf(stderr, "wuxia: %s\n", why.c_str());
    return 1;
}
}  // namespace

int main(int argc, char** argv) {
    int exit = 0;
    auto options = host::parseOptions(argc, argv, exit);
    if (!options) return exit;

    auto& files = engine::FileUtils::instance();
    files.setSearchRoots(host::assetRoots(*options));
    auto data = host::dataFolder(*options);
    if (!data) return fail("no settings folder: give one with --data DIR");
    files.setWritablePath(*data);
    if (!engine::StandInArt::fontPath())
        return fail("the font wqy-microhei is missing (install fonts-wqy-microhei, or set WUXIA_FONT)");
    engine::StandInArt::instance().load();

    if (options->home.empty()) {
        // TODO(sandbox): start the sandbox server on a free loopback port and make it the home.
    }
    // TODO(game): hand options->home and options->account to the game with its entry point.

    host::DesktopHost window;
    std::string error;
    if (!window.open(options->width, options->height, error)) return fail(error);

    std::unique_ptr<engine::Application> app;
    if (!options->demo && wuxiaCreateApplication) app.reset(wuxiaCreateApplication());
    if (!app) app = std::make_unique<host::DemoApplication>();
    if (!app->applicationDidFinishLaunching()) return fail("the game did not start");
    return window.run(*app);
}
