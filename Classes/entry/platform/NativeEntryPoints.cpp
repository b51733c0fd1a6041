// The library's native entry points, which the Java part calls by their exported names. Three
// activity classes have named them over the editions, and all names stay bound. The texts are
// copied out of Java on the caller's thread; everything else happens on the main loop.
#include <jni.h>

#include "base/JavaPart.h"
#include "engine/java/JniEntry.h"
#include "entry/platform/JavaCallbacks.h"

namespace {

using engine::jni::toUtf8;

// Shared by both five-text logins. The conversion has to happen before this returns, because env
// belongs to the calling thread and the string references are valid only during the native call.
void startGame(JNIEnv* env, jstring openid, jstring token, jstring paytoken, jstring pf, jstring pfkey) {
    JavaCallbacks::startGame(toUtf8(env, openid), toUtf8(env, token), toUtf8(env, paytoken), toUtf8(env, pf),
                             toUtf8(env, pfkey));
}

}  // namespace

// The Java machine finds these by name; nothing in C++ declares or calls them.
#pragma GCC diagnostic ignored "-Wmissing-declarations"

extern "C" {

// The virtual machine calls this once when it loads the library, and takes the returned number as
// the JNI version the library needs.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    return engine::jni::onLoad(vm, javapart::kActivityClass);
}

// The exported name spells out the Java package, class and method. Change any part on one side
// only and the Java call fails to link at run time.
JNIEXPORT void JNICALL Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_startGame(JNIEnv* env, jobject,
                                                                           jstring openid, jstring token,
                                                                           jstring paytoken, jstring pf,
                                                                           jstring pfkey) {
    startGame(env, openid, token, paytoken, pf, pfkey);
}

// This class calls its login method startGameWithTavrel, but the texts, their order and the route
// are the same as above.
JNIEXPORT void JNICALL Java_com_zentiq_pdrn_Lumbra_Lumbra_startGameWithTavrel(JNIEnv* env, jobject,
                                                                              jstring openid, jstring token,
                                                                              jstring paytoken, jstring pf,
                                                                              jstring pfkey) {
    startGame(env, openid, token, paytoken, pf, pfkey);
}

// A jint is a plain value, so nothing has to be converted and env stays unnamed.
JNIEXPORT void JNICALL Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_updateCallBack(JNIEnv*, jobject, jint code) {
    JavaCallbacks::updateCallBack(code);
}

JNIEXPORT void JNICALL Java_com_zentiq_pdrn_Lumbra_Lumbra_updateCallBack(JNIEnv*, jobject, jint code) {
    JavaCallbacks::updateCallBack(code);
}

// The text is turned into a C++ string here, since the jstring can't be used later on the main
// loop.
JNIEXPORT void JNICALL Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_payCallBack(JNIEnv* env, jobject,
                                                                             jstring text) {
    JavaCallbacks::payCallBack(toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_zentiq_pdrn_Lumbra_Lumbra_payCallBack(JNIEnv* env, jobject, jstring text) {
    JavaCallbacks::payCallBack(toUtf8(env, text));
}

JNIEXPORT void JNICALL Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_shareCallBack(JNIEnv*, jobject,
                                                                               jint result) {
    JavaCallbacks::shareCallBack(result);
}

JNIEXPORT void JNICALL Java_com_zentiq_pdrn_Lumbra_Lumbra_shareCallBack(JNIEnv*, jobject, jint result) {
    JavaCallbacks::shareCallBack(result);
}

JNIEXPORT void JNICALL Java_com_zentiq_pdrn_lumbraadr_LumbraMarl_setBtnVisible(JNIEnv*, jobject) {
    JavaCallbacks::setBtnVisible();
}

JNIEXPORT void JNICALL Java_com_zentiq_pdrn_Lumbra_Lumbra_setBtnVisible(JNIEnv*, jobject) {
    JavaCallbacks::setBtnVisible();
}

// The third activity class has just two entry points, this one and startGame.
JNIEXPORT void JNICALL Java_com_vremo_Lumbra_Lumbra_setBtnVisible(JNIEnv*, jobject) {
    JavaCallbacks::setBtnVisible();
}

// Takes one text where the other startGame takes five. The short exported name doesn't include
// argument types, so the Java declaration must match this list by hand.
JNIEXPORT void JNICALL Java_com_vremo_Lumbra_Lumbra_startGame(JNIEnv* env, jobject, jstring account) {
    JavaCallbacks::startGameWithAccount(toUtf8(env, account));
}

}  // extern "C"
