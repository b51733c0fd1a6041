// Where the game connects and as whom: build-time defaults that the host may replace at start
// (a home server given on the command line, the sandbox on loopback, a local account name).
#pragma once

#include <string>

struct GameConfig {
    std::string homeHost = WUXIA_HOME_HOST;
    int homePort = WUXIA_HOME_PORT;
    std::string gatewayHost = WUXIA_GATEWAY_HOST;
    // A local account name chosen on the command line; empty: the one kept in the settings.
    std::string account;
    bool publisherEdition = WUXIA_PUBLISHER_EDITION;
    // The customer-service web interface: its host, the game's number there, and the key that
    // signs every request (a secret: never logged or shown).
    std::string helpHost = WUXIA_HELP_HOST;
    int helpGameId = WUXIA_HELP_GAME_ID;
    std::string helpSignKey = WUXIA_HELP_SIGN_KEY;

    static GameConfig& instance() {
        static GameConfig config;
        return config;
    }
};
