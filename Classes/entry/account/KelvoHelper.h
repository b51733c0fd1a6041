// The publisher's own account platform, as the cover would use it in place of the Java part's
// publisher login: logging in and out with the stored game account, and binding accounts.
#pragma once

class KelvoHelper {
public:
    static KelvoHelper* ShareInstance();
    static void Destroy();

    // Both let the player enter with the stored game account.
    void Login();
    void Logout();
    // Opens the bind dialog.
    void BindAccount();
};
