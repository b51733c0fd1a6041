// One game server of the home server's list: where it is, how busy, and the player's role there.
#pragma once

#include <string>

class InputMessage;

struct ServerDto {
    // `state` values.
    static constexpr int kMaintenance = 0;
    static constexpr int kSmooth = 1;
    static constexpr int kCrowded = 2;
    static constexpr int kFull = 3;

    int id = 0;
    std::string name;
    std::string address;  // host name or address
    int port = 0;
    int state = kMaintenance;
    std::string playerName;  // empty: no role on this server
    bool isRecommend = false;
    std::string domain;     // what the last-login keys name; also sent with the login
    std::string proxy;      // sent with the login, before `domain`
    std::string stateText;  // shown when the player tries to enter during maintenance
};

void readServerDto(ServerDto& server, InputMessage* message);
