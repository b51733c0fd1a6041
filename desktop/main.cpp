// The desktop host: options, the window, then the game (or the stand-in art's demo).
#include <cstdio>
#include <memory>
#include <optional>
#include <string_view>

#include "DemoApplication.h"
#include "DesktopHost.h"
#include "HostOptions.h"
#include "JavaStandIn.h"
#include "base/AppEntry.h"
#include "base/GameConfig.h"
#include "base/TypedNumber.h"
#include "engine/core/Application.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"
#include "sandbox/HelpDesk.h"
#include "sandbox/Sandbox.h"

namespace {
int fail(const std::string& why) {
    std::fprintf(stderr, "wuxia: %s\n", why.c_str());
    // main returns this as the exit status, so a failed startup step ends with one line on stderr
    // and status 1.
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

    GameConfig& config = GameConfig::instance();
    // With no home given, the game is pointed at a sandbox on loopback, on whatever port
    // startSandbox returns; 0 counts as failure.
    if (options->home.empty()) {
        uint16_t port = sandbox::startSandbox();
        if (!port) return fail("the sandbox server could not listen on loopback");
        config.g_ip = "127.0.0.1";
        config.g_port = std::to_string(port);
        // The help desk's web interface answers beside it.
        if (sandbox::HelpDesk* desk = sandbox::startHelpDesk()) {
            // Optional: without a desk the help fields keep the values they had and startup goes
            // on.
            config.helpHost = desk->host();
            config.helpGameId = sandbox::HelpDesk::kGameId;
            config.helpSignKey = sandbox::HelpDesk::kSignKey;
        }
    } else {
        auto colon = options->home.rfind(':');
        std::optional<int> port =
            colon == std::string::npos
                ? std::nullopt
                : typedNumber(std::string_view(options->home).substr(colon + 1), 1, 65535);
        // A colon at 0 means an empty host, which a valid port would not reveal; a missing colon
        // already shows up as an empty port.
        if (colon == 0 || !port) return fail("--home wants HOST:PORT, for example 10.0.0.5:8000");
        config.g_ip = options->home.substr(0, colon);
        config.g_port = std::to_string(*port);
    }
    config.account = options->account;
    host::JavaStandIn::Options javaPart;
    javaPart.account = options->account;
    host::JavaStandIn::install(std::move(javaPart));

    host::DesktopHost window;
    std::string error;
    if (!window.open(options->width, options->height, error)) return fail(error);

    // Declared after the window, so it is destroyed before the window when main returns.
    std::unique_ptr<engine::Application> app;
    if (!options->demo) app.reset(wuxiaCreateApplication());
    // Also reached when wuxiaCreateApplication gives null, not just when the demo was asked for.
    if (!app) app = std::make_unique<host::DemoApplication>();
    if (!app->applicationDidFinishLaunching()) return fail("the game did not start");
    return window.run(*app);
}
