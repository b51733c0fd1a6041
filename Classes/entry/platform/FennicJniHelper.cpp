/*
 * Forwards login, exit, user centre, payment and the float button to Java methods by name and
 * signature, through one bridge object made on first use. SetPayUserInfo has to run before Buy,
 * which sends the texts it stored.
 */
#include "entry/platform/FennicJniHelper.h"

#include "base/JavaPart.h"
#include "entry/cover/GameCover.h"
#include "entry/platform/PlatformHelper.h"

namespace {
engine::RefPtr<FennicJniHelper> g_fennic;
}  // namespace

FennicJniHelper* FennicJniHelper::ShareInstance() {
    if (!g_fennic) g_fennic = engine::create<FennicJniHelper>();
    return g_fennic.get();
}

void FennicJniHelper::Destroy() {
    g_fennic = nullptr;
}

void FennicJniHelper::Login() {
    javapart::call("fennicSdkLogin", "()V");
}

void FennicJniHelper::ExitSDK() {
    javapart::call("fennicSdkExit", "()V");
}

void FennicJniHelper::EnterPlatform() {
    javapart::call("fennicSdkEnterUserCenter", "()V");
}

void FennicJniHelper::Buy(int amount) {
    // The signature means four strings, then an int, so the argument list must keep that order and
    // length.
    javapart::call("fennicPay",
                   "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V",
                   {m_payUser[0], m_payUser[1], m_payUser[2], m_payUser[3], int32_t{amount}});
}

std::string FennicJniHelper::getSID() {
    return javapart::text("fennicSdkSidFetch");
}

void FennicJniHelper::showFloatButton(bool show) {
    javapart::call("showFloatButton", "(Z)V", {show});
}

void FennicJniHelper::CheckUpdate() {
    // Nothing is checked: the check is reported finished at once, which moves PlatformHelper on to
    // its login.
    PlatformHelper::SharedInstance()->Platform_CheckUpdateFinish();
}

void FennicJniHelper::Logout() {
    GameCover::setAccount(GameCover::getAccount(), true);
}

void FennicJniHelper::SetPayUserInfo(std::string a, std::string b, std::string c, std::string d) {
    m_payUser[0] = std::move(a);
    m_payUser[1] = std::move(b);
    m_payUser[2] = std::move(c);
    m_payUser[3] = std::move(d);
}
