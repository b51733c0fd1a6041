/*
 * Sends each call through the bridge as a static call on one fixed class; the text helper also
 * fixes the signature to no arguments and a string result.
 */
#include "base/JavaPart.h"

namespace javapart {

std::optional<engine::JavaValue> call(std::string_view method, std::string_view signature,
                                      std::vector<engine::JavaArg> args) {
    return engine::JavaBridge::instance().call(engine::JavaCall::staticMethod(
        kActivityClass, std::string(method), std::string(signature), std::move(args)));
}

std::string text(std::string_view method) {
    return engine::javaString(call(method, "()Ljava/lang/String;"));
}

}  // namespace javapart
