// The login cover: the first screen, and the bottom of the stack for the life of the process.
#pragma once

#include <string>
#include <string_view>

#include "common/GameLayer.h"

class GameCover : public GameLayer {
public:
    static GameCover* create();
    // The cover while it exists, else null.
    static GameCover* sharedInstance();

    // Connects to the home server, whose answer starts the server list.
    static void connectHomeServer();
    // Back to the login button: the account is forgotten and every screen above is popped.
    static void logout();
    // Stores the account; a known one lets the player tap to enter.
    static void setAccount(std::string_view account, bool known);
    // The stored account, or the device's MAC address when none is stored.
    static std::string getAccount();
};
