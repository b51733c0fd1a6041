// The publisher bridge: the five texts that the publisher's login delivers, the text to share,
// and the calls into the Java part that start the publisher's update check, login, payment and
// sharing. The login texts are account secrets: they are never written to the log.
#pragma once

#include <string>

#include "engine/core/Ref.h"

// What one publisher login reports; each login replaces all five.
struct ZorpLoginTexts {
    std::string openid;
    std::string token;
    std::string paytoken;
    std::string pf;
    std::string pfkey;
};

class ZorpHelper : public engine::Ref {
public:
    // The Java part's answers to the update check.
    static constexpr int kUpdateGoOn = 3;
    static constexpr int kUpdateQuit = 4;

    // Made on the first call.
    static ZorpHelper* ShareInstance();
    static void Destroy();
    bool init() { return true; }

    virtual std::string getShareStr() { return m_shareStr; }
    virtual void setShareStr(std::string text) { m_shareStr = std::move(text); }
    virtual bool getIsComplete() { return m_isComplete; }
    virtual void setIsComplete(bool complete) { m_isComplete = complete; }

    // The login texts live for the process (empty until the first login). Main thread only.
    static std::string getOpenID() { return s_login.openid; }
    static std::string getToken() { return s_login.token; }
    static std::string getPayToken() { return s_login.paytoken; }
    static std::string getPf() { return s_login.pf; }
    static std::string getPfkey() { return s_login.pfkey; }
    static void setLoginTexts(ZorpLoginTexts texts) { s_login = std::move(texts); }

    // Starts the Java update check; its answer arrives through `UpdateCallBack`.
    void CheckUpdate();
    // Starts the publisher login; its answer arrives as the login texts.
    void Login();
    // Returns the cover to its login button, then tells the Java part.
    void Logout();
    // Starts the publisher's payment for an order the server has made.
    void Buy(const std::string& orderSerial, const std::string& urlParams);
    // The platform's display name ("" when the Java part has none).
    std::string getPlatformName();
    // Shares the share text.
    void EnterPlatform();
    // The first step of the login road, once the login texts are known.
    static void connectHomeServer();
    // The update check's answer: go on to the login, or quit.
    void UpdateCallBack(int code);

private:
    static ZorpLoginTexts s_login;
    std::string m_shareStr;
    bool m_isComplete = false;
};
