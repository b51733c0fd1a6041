/*
 * Turns the command line into a checked HostOptions and works out from it, the environment and the
 * executable's place which folders to use. parseOptions() comes first; assetRoots() and
 * dataFolder() take its result and can be called independently of each other. Problems are
 * reported through empty results and exit codes, and file checks use error codes where a missing
 * path is expected.
 */
#include "HostOptions.h"

#include <CLI/CLI.hpp>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace host {

namespace fs = std::filesystem;

namespace {

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" fails because
// "720x2" is not a whole number. The outputs may be partly written on failure; the caller then
// drops the options.
bool parseSize(const std::string& text, int& width, int& height) {
    auto x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    auto number = [](std::string_view s, int& out) {
        // from_chars stops at the first character that is not a digit, so the end must be compared
        // too, or "600px" would pass as 600.
        auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 100 && out <= 8192;
    };
    std::string_view view(text);
    return number(view.substr(0, x), width) && number(view.substr(x + 1), height);
}

bool validHome(const std::string& text) {
    // The last colon separates the port, so a host that contains colons itself stays whole:
    // "[::1]:9000" has port 9000. An empty host is refused, and so are ports 0 and 65536.
    auto colon = text.rfind(':');
    if (colon == std::string::npos || colon == 0) return false;
    int port = 0;
    std::string_view p = std::string_view(text).substr(colon + 1);
    auto [end, ec] = std::from_chars(p.data(), p.data() + p.size(), port);
    return ec == std::errc() && end == p.data() + p.size() && port > 0 && port < 65536;
}

}  // namespace

// On success `exit` is left untouched; it has a meaning only when nothing is returned.
std::optional<HostOptions> parseOptions(int argc, char** argv, int& exit) {
    HostOptions options;
    std::string size;
    CLI::App app{"武侠 (wuxia): the martial-arts online role-playing game", "wuxia"};
    app.add_option("--home", options.home,
                   "a real home server, HOST:PORT (without it the sandbox server starts on loopback)");
    app.add_option("--assets", options.assets,
                   "a folder of the game's files, searched before the built-in stand-in art");
    app.add_option("--data", options.data,
                   "the settings folder (default: $XDG_DATA_HOME/wuxia or ~/.local/share/wuxia)");
    app.add_option("--size", size, "the window's first size in pixels, WxH (default 960x640)");
    app.add_option("--account", options.account, "a local account name");
    app.add_flag("--demo", options.demo, "show the stand-in art instead of the game");
    try {
        // CLI11 reports a request for help as an exception derived from ParseError, so its handler
        // must stand first, or asking for help would end as an error.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        exit = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        std::fprintf(stderr, "wuxia: %s (see wuxia --help)\n", error.what());
        exit = 2;
        return std::nullopt;
    }
    auto fail = [&](const std::string& why) {
        std::fprintf(stderr, "wuxia: %s (see wuxia --help)\n", why.c_str());
        exit = 2;
        return std::nullopt;
    };
    // Without --size the width and height keep the defaults from HostOptions.
    if (!size.empty() && !parseSize(size, options.width, options.height))
        return fail("--size must be WIDTHxHEIGHT, each 100 to 8192: " + size);
    if (!options.home.empty() && !validHome(options.home))
        return fail("--home must be HOST:PORT: " + options.home);
    std::error_code ec;
    // With the error code, a path that cannot be examined counts as no folder instead of throwing.
    if (!options.assets.empty() && !fs::is_directory(options.assets, ec))
        return fail("--assets is not a folder: " + options.assets);
    return options;
}

std::vector<std::string> assetRoots(const HostOptions& options) {
    std::vector<std::string> roots;
    std::error_code ec;
    if (!options.assets.empty()) roots.push_back(fs::absolute(options.assets, ec).string());
    // A non-empty WUXIA_ASSETS replaces the walk below and is taken as given, without checking
    // that it exists.
    if (const char* env = std::getenv("WUXIA_ASSETS"); env && *env) {
        roots.emplace_back(env);
        return roots;
    }
    // The build tree sits inside the project (build/<preset>/desktop/), so the project's assets
    // are in a folder above the executable.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return roots;
    for (fs::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
        std::error_code missing;
        // Looking for assets/manifests rather than just assets keeps an unrelated folder of that
        // name from ending the walk. From /p/build/debug/desktop it tries each parent in turn up
        // to /p.
        if (fs::is_directory(dir / "assets" / "manifests", missing)) {
            roots.push_back((dir / "assets").string());
            break;
        }
        // The parent of the root is the root itself, so without this stop the walk would never
        // end.
        if (dir == dir.root_path()) break;
    }
    return roots;
}

// The first source that is set wins, and an empty variable counts as unset. Nothing is returned
// when there is no source or the folder cannot be made.
std::optional<std::string> dataFolder(const HostOptions& options) {
    fs::path folder;
    if (!options.data.empty()) {
        folder = options.data;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) {
        folder = fs::path(xdg) / "wuxia";
    } else if (const char* home = std::getenv("HOME"); home && *home) {
        folder = fs::path(home) / ".local/share/wuxia";
    } else {
        return std::nullopt;
    }
    std::error_code ec;
    // Its error is not looked at: the check on the next line decides, and it also accepts a folder
    // that already existed.
    fs::create_directories(folder, ec);
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    // With a closing slash, so that both joining and appending a file name work.
    std::string path = fs::absolute(folder, ec).string();
    if (path.back() != '/') path += '/';
    return path;
}

}  // namespace host
