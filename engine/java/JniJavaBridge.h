// The Java bridge inside the application: calls through JNI on the calling thread (attached to
// the Java VM when it is not yet), with classes looked up once and kept.
#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <set>
#include <string>

#include "engine/java/JavaBridge.h"

namespace engine {

class JniJavaBridge : public JavaBridge {
public:
    // `classLoader` (may be null) is the loader of the application's own classes. A thread
    // attached from native code sees only the system classes through FindClass, so the loader
    // must be captured on the main thread while the library loads (see `classLoaderOf`).
    JniJavaBridge(JavaVM* vm, jobject classLoader);
    ~JniJavaBridge() override;

    std::optional<JavaValue> call(const JavaCall& call) override;

    // A local reference to the loader of `className` ("com/example/App"), or null.
    static jobject classLoaderOf(JNIEnv* env, const char* className);
    // The calling thread's environment; attaches the thread for its lifetime when needed.
    JNIEnv* environment();

private:
    jclass findClass(JNIEnv* env, const std::string& name);
    std::optional<JavaValue> invoke(JNIEnv* env, const JavaCall& call, const JavaSignature& signature);
    bool failed(JNIEnv* env, const JavaCall& call);
    void reportMissing(const std::string& what);

    JavaVM* m_vm;
    jobject m_loader = nullptr;  // global reference
    jmethodID m_loadClass = nullptr;
    std::mutex m_mutex;
    std::map<std::string, jclass> m_classes;  // global references
    std::set<std::string> m_reported;
};

}  // namespace engine
