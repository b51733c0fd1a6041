/*
 * Packs the method name, signature and arguments into an instance call, aimed at the object that
 * the static getter of the activity class returns.
 */
#include "entry/platform/JavaActivity.h"

#include <string>

#include "base/JavaPart.h"

namespace javapart {

std::optional<engine::JavaValue> callOnActivity(std::string_view method, std::string_view signature,
                                                std::vector<engine::JavaArg> args) {
    return engine::JavaBridge::instance().call(engine::JavaCall::onInstance(
        kActivityClass, kActivityGetter, std::string(method), std::string(signature), std::move(args)));
}

}  // namespace javapart
