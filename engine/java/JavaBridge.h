// Calls from the game into the application's Java part (device data, clipboard, publisher login,
// payment, image picking): a method named by class, method name and JNI signature. Two
// implementations stand behind it: JNI inside the application, and a desktop stand-in whose
// handlers the desktop host registers. A class or method that is not there yields no result and
// nothing else happens.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Argument kinds a signature may hold: String, int (I), boolean (Z), long (J).
using JavaArg = std::variant<std::string, int32_t, bool, int64_t>;
// Result kinds: void, String, int, boolean, long, byte[] ([B).
using JavaValue = std::variant<std::monostate, std::string, int32_t, bool, int64_t, std::vector<uint8_t>>;

struct JavaCall {
    std::string className;  // "com/example/app/MainActivity"
    std::string method;
    std::string signature;  // "(Ljava/lang/String;I)Z"
    std::vector<JavaArg> args;
    // Empty for a static method. Otherwise a static method of the class, "()Ljava/lang/Object;",
    // that returns the object on which `method` is called.
    std::string instanceGetter;

    static JavaCall staticMethod(std::string className, std::string method, std::string signature,
                                 std::vector<JavaArg> args = {});
    static JavaCall onInstance(std::string className, std::string instanceGetter, std::string method,
                               std::string signature, std::vector<JavaArg> args = {});
};

// A signature taken apart; `valid` is false for kinds the bridge does not carry.
struct JavaSignature {
    enum class Kind { Void, String, Int, Bool, Long, Bytes, Object };
    std::vector<Kind> args;
    Kind result = Kind::Void;
    bool valid = false;

    static JavaSignature parse(std::string_view signature);
    // Whether the arguments have the kinds, in order, that the signature lists.
    bool accepts(const std::vector<JavaArg>& values) const;
    bool produces(const JavaValue& value) const;
};

class JavaBridge {
public:
    virtual ~JavaBridge() = default;
    // The result, or nothing when the class, the method or the instance is missing, the arguments
    // do not fit the signature, or the Java side threw. May be called from any thread.
    virtual std::optional<JavaValue> call(const JavaCall& call) = 0;

    // The bridge in use; a desktop stand-in with nothing registered until one is installed.
    static JavaBridge& instance();
    // Installed once at start-up (library load or desktop host), before any call.
    static void install(std::unique_ptr<JavaBridge> bridge);
};

// What a missing method reads as: an empty text, 0, false; bytes are absent.
std::string javaString(const std::optional<JavaValue>& result);
int32_t javaInt(const std::optional<JavaValue>& result);
bool javaBool(const std::optional<JavaValue>& result);
int64_t javaLong(const std::optional<JavaValue>& result);
std::optional<std::vector<uint8_t>> javaBytes(const std::optional<JavaValue>& result);

}  // namespace engine
