/*
 * Calls the publisher's functions in Java by name: login, payment and sharing on the activity
 * object, the rest through javapart directly. The login texts are static, so they outlast the
 * bridge object when Destroy releases it.
 */
#include "entry/platform/ZorpHelper.h"

#include "base/JavaPart.h"
#include "engine/scene/Director.h"
#include "entry/cover/GameCover.h"
#include "entry/platform/JavaActivity.h"

namespace {
engine::RefPtr<ZorpHelper> g_zorp;
}  // namespace

ZorpLoginTexts ZorpHelper::s_login;

ZorpHelper* ZorpHelper::ShareInstance() {
    if (!g_zorp) g_zorp = engine::create<ZorpHelper>();
    return g_zorp.get();
}

void ZorpHelper::Destroy() {
    g_zorp = nullptr;
}

void ZorpHelper::CheckUpdate() {
    javapart::call("checkUpdate", "()V");
}

void ZorpHelper::Login() {
    javapart::callOnActivity("callLogin", "()V");
}

void ZorpHelper::Logout() {
    // The game's own logout runs first, then the publisher is told.
    GameCover::logout();
    javapart::call("callLogout", "()V");
}

void ZorpHelper::Buy(const std::string& orderSerial, const std::string& urlParams) {
    // Both texts come from the server's purchase answer and are passed on unchanged, serial first.
    javapart::callOnActivity("callPay", "(Ljava/lang/String;Ljava/lang/String;)V", {orderSerial, urlParams});
}

std::string ZorpHelper::getPlatformName() {
    return javapart::text("getPlatformName");
}

void ZorpHelper::EnterPlatform() {
    javapart::callOnActivity("callShareToWenlo", "(Ljava/lang/String;)V", {m_shareStr});
}

void ZorpHelper::connectHomeServer() {
    GameCover::connectHomeServer();
}

void ZorpHelper::UpdateCallBack(int code) {
    // Codes other than these two do nothing, so the login isn't started.
    if (code == kUpdateGoOn) {
        Login();
    } else if (code == kUpdateQuit) {
        engine::Director::instance().end();
    }
}
