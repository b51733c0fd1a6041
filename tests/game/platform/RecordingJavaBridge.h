// A Java part for tests that writes down every call the game makes, whole, and answers the
// methods it has been given answers for; every other method is missing.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/java/JavaBridge.h"

namespace game::test {

class RecordingJavaBridge : public engine::JavaBridge {
public:
    std::optional<engine::JavaValue> call(const engine::JavaCall& call) override {
        std::lock_guard lock(m_mutex);
        calls.push_back(describe(call));
        auto it = answers.find(call.method);
        if (it == answers.end()) return std::nullopt;
        return it->second;
    }

    // "static Class.method (sig)V [a, b]" or "on rtnActivity Class.method ..."
    static std::string describe(const engine::JavaCall& call) {
        std::vector<std::string> args;
        for (const auto& arg : call.args)
            std::visit([&](const auto& value) { args.push_back(fmt::format("{}", value)); }, arg);
        std::string kind = call.instanceGetter.empty() ? "static" : "on " + call.instanceGetter;
        return fmt::format("{} {}.{} {} [{}]", kind, call.className, call.method, call.signature,
                           fmt::join(args, ", "));
    }

    std::vector<std::string> calls;
    std::map<std::string, engine::JavaValue> answers;

private:
    std::mutex m_mutex;
};

}  // namespace game::test
