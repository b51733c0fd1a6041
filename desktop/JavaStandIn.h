// The desktop's stand-in for the application's Java part, answering the game's calls the simplest
// honest way a desktop can: the machine's own data, the system clipboard and browser, an update
// check that always lets the player on, a publisher login with a local account, sharing through
// the clipboard, no payment, and a picture picked from a file named in the settings.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class DesktopJavaBridge;
}

namespace host {

class JavaStandIn {
public:
    // The local account kept between runs.
    static constexpr const char* kAccountKey = "DesktopAccount";
    // The path of the picture the picker hands over.
    static constexpr const char* kPictureKey = "DesktopPicture";
    static constexpr const char* kAppVersion = "1.0.0";
    static constexpr const char* kPlatformName = "桌面";
    static constexpr const char* kPlatformPf = "desktop";

    struct Options {
        // A local account name; empty: the one kept in the settings (made on the first run).
        std::string account;
        // Where the network interfaces' addresses are read from.
        std::string netFolder = "/sys/class/net";
        // Opens an http or https address in the system browser; true when it could.
        std::function<bool(const std::string&)> openUrl;
    };

    // Registers the stand-in's methods into `bridge`.
    static void registerInto(engine::DesktopJavaBridge& bridge, Options options);
    // Makes a bridge with the stand-in's methods the game's Java part.
    static void install(Options options);

    // Only web addresses leave the game: anything else could start a program or open a file.
    static bool isWebAddress(std::string_view url);
    // The first real interface address under the folder ("aa:bb:..."), or "".
    static std::string macAddress(const std::string& netFolder);
};

}  // namespace host
