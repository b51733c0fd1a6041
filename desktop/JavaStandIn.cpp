/*
 * Answers the game's Java calls on a desktop by registering one handler per method name and
 * signature on a bridge. Handlers that return data do so directly; requests such as login, update
 * check, payment and sharing answer through JavaCallbacks before the handler itself returns. The
 * handlers that need it share one State, which holds the options and the last picked picture. The
 * account name and the picture's path come from the engine's settings, so these must be ready
 * before a login or a picture request.
 */
#include "JavaStandIn.h"

#include <SDL.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <random>
#include <vector>

#include <fmt/format.h>

#include "base/JavaPart.h"
#include "engine/core/Log.h"
#include "engine/input/Clipboard.h"
#include "engine/java/DesktopJavaBridge.h"
#include "engine/resources/Settings.h"
#include "entry/platform/JavaCallbacks.h"

namespace host {

namespace {

using engine::JavaArg;
using engine::JavaValue;

constexpr int kUpdateGoOn = 3;
constexpr int kShareDone = 1;
// A picked picture larger than this is not read: the game refuses far smaller ones anyway.
constexpr std::uintmax_t kMaxPictureBytes = 16u << 20;

// What the stand-in remembers between calls.
struct State {
    JavaStandIn::Options options;
    // Guards the picture and its path, which must change together. The options are not written
    // after registration, so handlers read them without it.
    std::mutex mutex;
    std::vector<uint8_t> picture;
    std::string picturePath;
};

// Each draw adds 16 digits and the surplus is cut off: 8 digits take one draw, 32 take two. The
// generator is shared, so it has a lock of its own.
std::string randomHex(std::size_t digits) {
    static std::mutex mutex;
    static std::mt19937_64 generator{std::random_device{}()};
    std::lock_guard lock(mutex);
    std::string text;
    while (text.size() < digits) text += fmt::format("{:016x}", generator());
    text.resize(digits);
    return text;
}

utsname machine() {
    utsname name{};
    // On failure a freshly zeroed structure is returned, so its fields read as empty strings.
    if (uname(&name) != 0) return utsname{};
    return name;
}

// The account given on the command line is kept for later runs; without one, the kept one, or
// a new one on the first run.
std::string localAccount(const JavaStandIn::Options& options) {
    engine::Settings& settings = engine::Settings::instance();
    std::string account =
        options.account.empty() ? settings.getString(JavaStandIn::kAccountKey) : options.account;
    // A made-up name looks like "local-3fa91c07". It is written and flushed only when it differs
    // from the kept one, so an ordinary later login leaves the settings alone.
    if (account.empty()) account = "local-" + randomHex(8);
    if (settings.getString(JavaStandIn::kAccountKey) != account) {
        settings.setString(JavaStandIn::kAccountKey, account);
        settings.flush();
    }
    return account;
}

// Returns nothing for an empty path, anything but a regular file, an empty file or one over the
// limit. The size is checked before reading, so a huge file is not loaded just to be refused.
std::optional<std::vector<uint8_t>> readPicture(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error)) return std::nullopt;
    auto size = fs::file_size(path, error);
    if (error || size == 0 || size > kMaxPictureBytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    // Stream buffer iterators take every byte as it is, without skipping whitespace. The extra
    // parentheses keep the line from being parsed as a function declaration.
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A file that could not be opened leaves the stream failed without reaching its end, and is
    // caught here.
    if (!in.good() && !in.eof()) return std::nullopt;
    return bytes;
}

// A missing argument, or one that is not a string, reads as empty. Otherwise the reference points
// into `args` and must not outlive it.
const std::string& text(const std::vector<JavaArg>& args, std::size_t i) {
    static const std::string none;
    const auto* value = i < args.size() ? std::get_if<std::string>(&args[i]) : nullptr;
    return value ? *value : none;
}

bool openWithSystem(const std::string& url) {
    // The system opener gets the address as one argument of its own; no shell reads it.
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace

// Accepts http and https in any letter case, provided something follows the slashes and the
// address holds no spaces or control characters.
bool JavaStandIn::isWebAddress(std::string_view url) {
    auto lower = [](std::string_view text) {
        std::string out(text);
        std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
        return out;
    };
    std::string scheme = lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
    bool web = scheme.starts_with("http://") || scheme.starts_with("https://");
    std::size_t prefix = scheme.starts_with("https://") ? 8 : 7;
    // The unsigned type matters: as a signed char, the bytes of non-ASCII letters would be
    // negative and count as control characters.
    bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
    return web && clean && url.size() > prefix;
}

std::string JavaStandIn::macAddress(const std::string& netFolder) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> interfaces;
    // A folder that cannot be opened gives an empty list here, and so an empty address in the end.
    for (const auto& entry : fs::directory_iterator(netFolder, error)) interfaces.push_back(entry.path());
    // Directory order is unspecified; sorting gives the same answer on each run, with eth0 before
    // wlan0.
    std::sort(interfaces.begin(), interfaces.end());
    auto addressOf = [](const fs::path& interface) {
        std::ifstream in(interface / "address");
        std::string address;
        std::getline(in, address);
        // Six pairs of digits and five colons make 17 characters. The all-zero address, which the
        // loopback interface has, does not identify a machine.
        bool real = address.size() == 17 && address != "00:00:00:00:00:00";
        return real ? address : std::string();
    };
    // A network card of the machine (it has a device behind it) before bridges and tunnels.
    for (bool physical : {true, false}) {
        for (const fs::path& interface : interfaces) {
            // The first pass skips interfaces without a device; the second takes whichever has a
            // usable address, so a machine with only virtual ones still gets an answer.
            if (physical && !fs::exists(interface / "device", error)) continue;
            if (std::string address = addressOf(interface); !address.empty()) return address;
        }
    }
    return {};
}

void JavaStandIn::registerClipboard(engine::DesktopJavaBridge& bridge) {
    const std::string activity = javapart::kActivityClass;
    bridge.registerMethod(activity, "setClipboardTest", "(Ljava/lang/String;)V",
                          [](const std::vector<JavaArg>& args) {
                              engine::Clipboard::instance().setText(text(args, 0));
                              return JavaValue();
                          });
    bridge.registerMethod(
        activity, "getClipboardTest", "()Ljava/lang/String;",
        [](const std::vector<JavaArg>&) { return JavaValue(engine::Clipboard::instance().text()); });
}

void JavaStandIn::registerInto(engine::DesktopJavaBridge& bridge, Options options) {
    // From here on openUrl can be called without a check; a caller may supply its own to keep the
    // system browser out of it.
    if (!options.openUrl) options.openUrl = openWithSystem;
    // The handlers hold this by shared pointer, because they live on in the bridge after this
    // function returns.
    auto state = std::make_shared<State>();
    state->options = std::move(options);
    const std::string activity = javapart::kActivityClass;
    auto on = [&](const char* method, const char* signature, engine::DesktopJavaBridge::Handler handler) {
        bridge.registerMethod(activity, method, signature, std::move(handler));
    };
    // Wraps a function that returns a string as a handler that ignores its arguments. The answer
    // is worked out at each call, not at registration.
    auto textOf = [](std::function<std::string()> answer) {
        return [answer = std::move(answer)](const std::vector<JavaArg>&) { return JavaValue(answer()); };
    };
    // JNI signatures: the parentheses hold the parameter types and the return type follows, with V
    // for none.
    constexpr const char* kText = "()Ljava/lang/String;";
    constexpr const char* kTakesText = "(Ljava/lang/String;)V";

    // ---- Device data ----
    on("getMACAddress", kText, textOf([state] { return macAddress(state->options.netFolder); }));
    on("getAppVersionName", kText, textOf([] { return std::string(kAppVersion); }));
    on("getPhoneNum", kText, textOf([] { return std::string(); }));  // a desktop has no number
    on("getModel", kText, textOf([] {
           utsname name = machine();
           return fmt::format("{} {}", name.sysname, name.machine);
       }));
    on("getRelease", kText, textOf([] { return std::string(machine().release); }));

    // ---- Clipboard and browser ----
    registerClipboard(bridge);
    on("openUrl", kTakesText, [state](const std::vector<JavaArg>& args) {
        const std::string& url = text(args, 0);
        // The check comes before openUrl, so a function supplied in the options sees only
        // addresses that passed. The game gets no result either way; failures show only in the
        // log.
        if (!isWebAddress(url)) {
            engine::log("not opening an address that is not http or https");
        } else if (!state->options.openUrl(url)) {
            engine::log("the system could not open the address");
        }
        return JavaValue();
    });

    // ---- Update check and login ----
    on("checkUpdate", "()V", [](const std::vector<JavaArg>&) {
        JavaCallbacks::updateCallBack(kUpdateGoOn);
        return JavaValue();
    });
    on("callLogin", "()V", [state](const std::vector<JavaArg>&) {
        // The account is looked up at login, so it stays the same between runs, while the random
        // strings are new each time.
        JavaCallbacks::startGame(localAccount(state->options), randomHex(32), randomHex(32), kPlatformPf,
                                 randomHex(16));
        return JavaValue();
    });
    // The local account stays; the next login uses it again.
    on("callLogout", "()V", [](const std::vector<JavaArg>&) { return JavaValue(); });

    // ---- Payment and sharing ----
    on("callPay", "(Ljava/lang/String;Ljava/lang/String;)V", [](const std::vector<JavaArg>&) {
        // No money changes hands on a desktop; the order stays unpaid on the server.
        engine::log("payment is not available on the desktop");
        // The game still gets an answer, so a purchase it started does not stay waiting for one.
        JavaCallbacks::payCallBack("cancelled");
        return JavaValue();
    });
    on("getPlatformName", kText, textOf([] { return std::string(kPlatformName); }));
    on("callShareToWenlo", kTakesText, [](const std::vector<JavaArg>& args) {
        // Shared the desktop way: the text goes onto the clipboard, to be pasted where the player likes.
        engine::Clipboard::instance().setText(text(args, 0));
        JavaCallbacks::shareCallBack(kShareDone);
        return JavaValue();
    });

    // ---- Pictures ----
    on("askImage", "()V", [state](const std::vector<JavaArg>&) {
        std::string path = engine::Settings::instance().getString(kPictureKey);
        auto bytes = readPicture(path);
        // On failure no callback is made, and a picture picked earlier stays in place.
        if (!bytes) {
            engine::log("no picture picked: name a readable picture file under the setting {}", kPictureKey);
            return JavaValue();
        }
        {
            std::lock_guard lock(state->mutex);
            state->picture = std::move(*bytes);
            state->picturePath = path;
        }
        // Called after the lock is released: if the game asks for the bytes from inside this
        // callback, getBitmapByte takes the same mutex, which is not recursive.
        JavaCallbacks::setBtnVisible();
        return JavaValue();
    });
    on("lookupImage", "()V", [state](const std::vector<JavaArg>&) {
        std::lock_guard lock(state->mutex);
        if (!state->picturePath.empty()) engine::log("the picked picture is {}", state->picturePath);
        return JavaValue();
    });
    on("getBitmapByte", "()[B", [state](const std::vector<JavaArg>&) {
        // The value is built under the lock, so askImage cannot replace the bytes halfway. Before
        // the first pick it is empty, and fetching it does not clear it.
        std::lock_guard lock(state->mutex);
        return JavaValue(state->picture);
    });
}

void JavaStandIn::install(Options options) {
    auto bridge = std::make_unique<engine::DesktopJavaBridge>();
    // All methods are registered before the bridge is handed over, so no call can meet it half
    // filled. Ownership passes to JavaBridge.
    registerInto(*bridge, std::move(options));
    engine::JavaBridge::install(std::move(bridge));
}

}  // namespace host
