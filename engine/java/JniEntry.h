// Support for the library's native entry points, which the Java part may call on any of its
// threads: the arguments are copied out of Java at once, and the work runs on the main loop.
//
//   extern "C" JNIEXPORT void JNICALL Java_com_example_App_updateCallBack(JNIEnv* env, jclass, jint code) {
//       engine::jni::postToMainLoop(env, [](int32_t code) { onUpdate(code); }, code);
//   }
#pragma once

#include <jni.h>

#include <string_view>
#include <tuple>
#include <utility>

#include "engine/core/MainLoop.h"
#include "engine/java/JniText.h"

namespace engine::jni {

inline std::string fromJava(JNIEnv* env, jstring text) {
    return toUtf8(env, text);
}
inline int32_t fromJava(JNIEnv*, jint value) {
    return value;
}
inline bool fromJava(JNIEnv*, jboolean value) {
    return value != JNI_FALSE;
}
inline int64_t fromJava(JNIEnv*, jlong value) {
    return value;
}

// Runs `work` on the main loop with the Java arguments as std::string, int32_t, bool, int64_t.
template <class Work, class... JavaArgs>
void postToMainLoop(JNIEnv* env, Work work, JavaArgs... args) {
    runOnMainLoop([work = std::move(work), values = std::make_tuple(fromJava(env, args)...)]() mutable {
        std::apply(work, std::move(values));
    });
}

// For JNI_OnLoad: captures the loader of `appClass` on the loading thread, installs the JNI
// bridge and returns the JNI version the library needs.
jint onLoad(JavaVM* vm, const char* appClass);

}  // namespace engine::jni
