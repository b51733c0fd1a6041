// Calls on the application's activity object, which the activity class hands out through its
// static "rtnActivity". Without that object, or without the method, nothing is called.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/java/JavaBridge.h"

namespace javapart {

// The static method of the activity class that returns the activity object.
constexpr const char* kActivityGetter = "rtnActivity";

std::optional<engine::JavaValue> callOnActivity(std::string_view method, std::string_view signature,
                                                std::vector<engine::JavaArg> args = {});

}  // namespace javapart
