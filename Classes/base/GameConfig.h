// Where the game connects and as whom: build-time defaults that the host may replace at start
// (a home server given on the command line, the sandbox on loopback, a local account name).
#pragma once

#include <string>
#include <string_view>

struct GameConfig {
    // The home server: its host name and its port as decimal text.
    std::string g_ip = WUXIA_HOME_HOST;
    std::string g_port = WUXIA_HOME_PORT;
    std::string gatewayHost = WUXIA_GATEWAY_HOST;
    // A local account name chosen on the command line; empty: the one kept in the settings.
    std::string account;
    // The edition switch: "是" for the publisher edition (the account comes from the publisher's
    // login and every connection starts with the gateway preamble), anything else for the direct
    // one.
    std::string isSDK = WUXIA_PUBLISHER_EDITION ? kPublisherEdition : "";
    static constexpr const char* kPublisherEdition = "是";
    // The customer-service web interface: its host, the game's number there, and the key that
    // signs every request (a secret: never logged or shown).
    std::string helpHost = WUXIA_HELP_HOST;
    int helpGameId = WUXIA_HELP_GAME_ID;
    std::string helpSignKey = WUXIA_HELP_SIGN_KEY;

    // The port of `g_port`; 0 (no connection) when the text is not a port number.
    int homePort() const;
    bool publisherEdition() const { return isSDK == kPublisherEdition; }

    static GameConfig& instance() {
        static GameConfig config;
        return config;
    }
};
