// Calls into the application's Java part: static methods of its activity class, looked up by
// name and signature. A method that is missing answers an empty text and does nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/java/JavaBridge.h"

namespace javapart {

// The activity class that offers the device, clipboard, URL and publisher methods.
constexpr const char* kActivityClass = "com/zentiq/pdrn/lumbraadr/LumbraMarl";

// Calls a static method of the activity class.
std::optional<engine::JavaValue> call(std::string_view method, std::string_view signature,
                                      std::vector<engine::JavaArg> args = {});
// A method "()Ljava/lang/String;": its text, or "" when it cannot be called.
std::string text(std::string_view method);

}  // namespace javapart
