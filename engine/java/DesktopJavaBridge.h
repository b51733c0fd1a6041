// The desktop stand-in for the application's Java part: the host registers a handler for each
// method it offers (by class, method and signature); any other call has no result.
#pragma once

#include <functional>
#include <map>
#include <mutex>
#include <tuple>

#include "engine/java/JavaBridge.h"

namespace engine {

class DesktopJavaBridge : public JavaBridge {
public:
    using Handler = std::function<JavaValue(const std::vector<JavaArg>& args)>;

    // Serves static and instance calls alike (the desktop has no Java objects). A later
    // registration of the same method replaces the earlier one.
    void registerMethod(std::string className, std::string method, std::string signature, Handler handler);
    void unregisterMethod(const std::string& className, const std::string& method,
                          const std::string& signature);

    std::optional<JavaValue> call(const JavaCall& call) override;

private:
    using Key = std::tuple<std::string, std::string, std::string>;
    std::mutex m_mutex;
    std::map<Key, Handler> m_handlers;
};

}  // namespace engine
