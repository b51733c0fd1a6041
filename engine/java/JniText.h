// Texts between C++ (UTF-8) and Java (UTF-16). Conversion goes through UTF-16 on both sides:
// JNI's own "UTF" functions speak a modified UTF-8 that mangles characters beyond the basic
// plane (emoji) and NUL.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine::jni {

// Null reads as an empty text; unpaired surrogates become U+FFFD.
std::string toUtf8(JNIEnv* env, jstring text);
// Invalid UTF-8 sequences become U+FFFD. A local reference, or null when Java is out of memory.
jstring toJava(JNIEnv* env, std::string_view text);

}  // namespace engine::jni
