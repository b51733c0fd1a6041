#include "engine/java/JniJavaBridge.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/java/JniEntry.h"
#include "engine/java/JniText.h"

namespace engine {

namespace {

// Detaches, when the thread ends, a thread that the bridge attached.
struct AttachedThread {
    JavaVM* vm = nullptr;
    ~AttachedThread() {
        if (vm) vm->DetachCurrentThread();
    }
};
thread_local AttachedThread t_attached;

// Every local reference made during one call is dropped with its frame, which matters on
// native threads: their locals are otherwise kept until the thread detaches.
class LocalFrame {
public:
    LocalFrame(JNIEnv* env, jint capacity) : m_env(env), m_pushed(env->PushLocalFrame(capacity) == 0) {}
    ~LocalFrame() {
        if (m_pushed) m_env->PopLocalFrame(nullptr);
    }
    bool pushed() const { return m_pushed; }

private:
    JNIEnv* m_env;
    bool m_pushed;
};

using Kind = JavaSignature::Kind;

}  // namespace

JniJavaBridge::JniJavaBridge(JavaVM* vm, jobject classLoader) : m_vm(vm) {
    JNIEnv* env = environment();
    if (!env || !classLoader) return;
    jclass loaderClass = env->FindClass("java/lang/ClassLoader");
    if (loaderClass)
        m_loadClass = env->GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    if (env->ExceptionCheck()) env->ExceptionClear();
    if (m_loadClass) m_loader = env->NewGlobalRef(classLoader);
    if (loaderClass) env->DeleteLocalRef(loaderClass);
}

JniJavaBridge::~JniJavaBridge() {
    JNIEnv* env = environment();
    if (!env) return;
    for (auto& [name, cls] : m_classes) env->DeleteGlobalRef(cls);
    if (m_loader) env->DeleteGlobalRef(m_loader);
}

jobject JniJavaBridge::classLoaderOf(JNIEnv* env, const char* className) {
    jclass cls = env->FindClass(className);
    if (!cls) {
        env->ExceptionClear();
        return nullptr;
    }
    jclass classClass = env->GetObjectClass(cls);
    jmethodID getLoader = env->GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getLoader ? env->CallObjectMethod(cls, getLoader) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        loader = nullptr;
    }
    env->DeleteLocalRef(classClass);
    env->DeleteLocalRef(cls);
    return loader;
}

JNIEnv* JniJavaBridge::environment() {
    if (!m_vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = m_vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) return nullptr;
    if (m_vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) return nullptr;
    t_attached.vm = m_vm;
    return env;
}

void JniJavaBridge::reportMissing(const std::string& what) {
    bool first;
    {
        std::lock_guard lock(m_mutex);
        first = m_reported.insert(what).second;
    }
    if (first) log("Java side has no {}", what);
}

jclass JniJavaBridge::findClass(JNIEnv* env, const std::string& name) {
    {
        std::lock_guard lock(m_mutex);
        if (auto it = m_classes.find(name); it != m_classes.end()) return it->second;
    }
    jclass cls = env->FindClass(name.c_str());
    if (!cls) {
        env->ExceptionClear();
        if (m_loader) {
            std::string dotted = name;
            std::replace(dotted.begin(), dotted.end(), '/', '.');
            jstring javaName = jni::toJava(env, dotted);
            cls = static_cast<jclass>(env->CallObjectMethod(m_loader, m_loadClass, javaName));
            if (env->ExceptionCheck()) {
                env->ExceptionClear();
                cls = nullptr;
            }
            env->DeleteLocalRef(javaName);
        }
    }
    if (!cls) return nullptr;
    auto global = static_cast<jclass>(env->NewGlobalRef(cls));
    env->DeleteLocalRef(cls);
    std::lock_guard lock(m_mutex);
    auto [it, inserted] = m_classes.emplace(name, global);
    if (!inserted) env->DeleteGlobalRef(global);  // another thread got there first
    return it->second;
}

bool JniJavaBridge::failed(JNIEnv* env, const JavaCall& call) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    log("Java method {}.{} threw", call.className, call.method);
    return true;
}

std::optional<JavaValue> JniJavaBridge::call(const JavaCall& call) {
    JavaSignature signature = JavaSignature::parse(call.signature);
    if (!signature.accepts(call.args) || signature.result == Kind::Object) {
        log("Java call {}.{} {}: the arguments do not fit the signature", call.className, call.method,
            call.signature);
        return std::nullopt;
    }
    JNIEnv* env = environment();
    if (!env) return std::nullopt;
    LocalFrame frame(env, static_cast<jint>(call.args.size()) + 8);
    if (!frame.pushed()) {
        env->ExceptionClear();
        return std::nullopt;
    }
    return invoke(env, call, signature);
}

std::optional<JavaValue> JniJavaBridge::invoke(JNIEnv* env, const JavaCall& call,
                                               const JavaSignature& signature) {
    jclass cls = findClass(env, call.className);
    if (!cls) {
        reportMissing("class " + call.className);
        return std::nullopt;
    }
    jobject target = nullptr;
    jmethodID method = nullptr;
    if (call.instanceGetter.empty()) {
        method = env->GetStaticMethodID(cls, call.method.c_str(), call.signature.c_str());
    } else {
        jmethodID getter = env->GetStaticMethodID(cls, call.instanceGetter.c_str(), "()Ljava/lang/Object;");
        if (getter) target = env->CallStaticObjectMethod(cls, getter);
        if (failed(env, call) || !target) {
            reportMissing("instance from " + call.className + "." + call.instanceGetter);
            return std::nullopt;
        }
        jclass targetClass = env->GetObjectClass(target);
        method = env->GetMethodID(targetClass, call.method.c_str(), call.signature.c_str());
    }
    if (!method) {
        env->ExceptionClear();
        reportMissing("method " + call.className + "." + call.method + " " + call.signature);
        return std::nullopt;
    }

    std::vector<jvalue> args(call.args.size());
    for (std::size_t i = 0; i < call.args.size(); ++i) {
        const JavaArg& arg = call.args[i];
        if (const auto* text = std::get_if<std::string>(&arg)) {
            args[i].l = jni::toJava(env, *text);
            if (!args[i].l) {
                failed(env, call);
                return std::nullopt;
            }
        } else if (const auto* number = std::get_if<int32_t>(&arg)) {
            if (signature.args[i] == Kind::Long) {
                args[i].j = *number;
            } else {
                args[i].i = *number;
            }
        } else if (const auto* flag = std::get_if<bool>(&arg)) {
            args[i].z = *flag ? JNI_TRUE : JNI_FALSE;
        } else if (const auto* big = std::get_if<int64_t>(&arg)) {
            args[i].j = *big;
        }
    }
    const jvalue* a = args.data();

    JavaValue value;
    bool isStatic = target == nullptr;
    switch (signature.result) {
        case Kind::Void:
            isStatic ? env->CallStaticVoidMethodA(cls, method, a) : env->CallVoidMethodA(target, method, a);
            break;
        case Kind::Int:
            value = static_cast<int32_t>(isStatic ? env->CallStaticIntMethodA(cls, method, a)
                                                  : env->CallIntMethodA(target, method, a));
            break;
        case Kind::Bool:
            value = (isStatic ? env->CallStaticBooleanMethodA(cls, method, a)
                              : env->CallBooleanMethodA(target, method, a)) != JNI_FALSE;
            break;
        case Kind::Long:
            value = static_cast<int64_t>(isStatic ? env->CallStaticLongMethodA(cls, method, a)
                                                  : env->CallLongMethodA(target, method, a));
            break;
        case Kind::String:
        case Kind::Bytes: {
            jobject result = isStatic ? env->CallStaticObjectMethodA(cls, method, a)
                                      : env->CallObjectMethodA(target, method, a);
            if (failed(env, call)) return std::nullopt;
            if (signature.result == Kind::String) {
                value = jni::toUtf8(env, static_cast<jstring>(result));
            } else {
                // A null array is an answer too: no bytes.
                std::vector<uint8_t> bytes;
                if (result) {
                    auto array = static_cast<jbyteArray>(result);
                    bytes.resize(static_cast<std::size_t>(env->GetArrayLength(array)));
                    env->GetByteArrayRegion(array, 0, static_cast<jsize>(bytes.size()),
                                            reinterpret_cast<jbyte*>(bytes.data()));
                }
                value = std::move(bytes);
            }
            break;
        }
        case Kind::Object:
            return std::nullopt;
    }
    if (failed(env, call)) return std::nullopt;
    return value;
}

namespace jni {

jint onLoad(JavaVM* vm, const char* appClass) {
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    jobject loader = JniJavaBridge::classLoaderOf(env, appClass);
    JavaBridge::install(std::make_unique<JniJavaBridge>(vm, loader));
    if (loader) env->DeleteLocalRef(loader);
    return JNI_VERSION_1_6;
}

}  // namespace jni

}  // namespace engine
