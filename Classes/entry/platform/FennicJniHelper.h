// The bridge of the second publisher edition. The edition built here never makes it; it is kept
// so that edition can be built from the same sources.
#pragma once

#include <array>
#include <string>

#include "engine/core/Ref.h"

class FennicJniHelper : public engine::Ref {
public:
    static FennicJniHelper* ShareInstance();
    static void Destroy();
    bool init() { return true; }

    void Init() {}
    void SetServerId(int) {}
    void Login();
    void ExitSDK();
    void EnterPlatform();
    // Pays `amount` as the user the four pay-user texts name.
    void Buy(int amount);
    std::string getSID();
    void showFloatButton(bool show);
    void CheckUpdate();
    // That edition's logout keeps the account and lets the player enter again.
    void Logout();
    void SetPayUserInfo(std::string a, std::string b, std::string c, std::string d);

private:
    std::array<std::string, 4> m_payUser;
};
