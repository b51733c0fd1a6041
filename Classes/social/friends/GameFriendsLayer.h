// The friends panel. Adding a friend by name works from any screen, without the panel.
#pragma once

#include <string_view>

#include "common/GameLayer.h"

class GameFriendsLayer : public GameLayer {
public:
    // Asks the server to send that player a friend request.
    static void callAddFriend(std::string_view name);
};
