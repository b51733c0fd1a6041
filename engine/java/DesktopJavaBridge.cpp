#include "engine/java/DesktopJavaBridge.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopJavaBridge::registerMethod(std::string className, std::string method, std::string signature,
                                       Handler handler) {
    std::lock_guard lock(m_mutex);
    m_handlers[Key{std::move(className), std::move(method), std::move(signature)}] = std::move(handler);
}

void DesktopJavaBridge::unregisterMethod(const std::string& className, const std::string& method,
                                         const std::string& signature) {
    std::lock_guard lock(m_mutex);
    m_handlers.erase(Key{className, method, signature});
}

std::optional<JavaValue> DesktopJavaBridge::call(const JavaCall& call) {
    Handler handler;
    {
        std::lock_guard lock(m_mutex);
        auto it = m_handlers.find(Key{call.className, call.method, call.signature});
        if (it == m_handlers.end()) return std::nullopt;
        handler = it->second;
    }
    JavaSignature signature = JavaSignature::parse(call.signature);
    if (!signature.accepts(call.args)) {
        log("Java call {}.{} {}: the arguments do not fit the signature", call.className, call.method,
            call.signature);
        return std::nullopt;
    }
    // The handler runs unlocked: it may register further methods or call back into the bridge.
    JavaValue value = handler(call.args);
    if (!signature.produces(value)) {
        log("Java stand-in {}.{} {} answered with the wrong kind of value", call.className, call.method,
            call.signature);
        return std::nullopt;
    }
    return value;
}

}  // namespace engine
