// What the Java part reports to the game: the update check's answer, the publisher's login, the
// payment and share results, a picked picture. The Java part may report on any of its threads,
// so each report copies its arguments at once and runs its whole effect on the main loop in the
// next frame. The native entry points and the desktop stand-in both report through here.
#pragma once

#include <string>

class JavaCallbacks {
public:
    // The publisher's login, with its five texts.
    static void startGame(std::string openid, std::string token, std::string paytoken, std::string pf,
                          std::string pfkey);
    // The first edition's login, with the account alone.
    static void startGameWithAccount(std::string account);
    static void updateCallBack(int code);
    static void payCallBack(std::string result);
    static void shareCallBack(int result);
    // A picture was picked: the button that shows it may appear.
    static void setBtnVisible();
};

// The effects, on the main thread.
// Keeps the login texts and has the cover start the home connection in the next frame.
void loginAndStartGameZorp(std::string openid, std::string token, std::string paytoken, std::string pf,
                           std::string pfkey);
void loginAndStartGame(const std::string& account);
void payCallBack(const std::string& result);
void shareCallBack(int result);
