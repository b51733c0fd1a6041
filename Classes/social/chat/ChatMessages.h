// Message ids of the chat.
#pragma once

// A map-power link joins a group fight with the team lobby's kLobbyJoin.
#include "battle/team/TeamMessages.h"

namespace msg {
constexpr int kChatPush = 920000;    // a chat line
constexpr int kChatSend = 920001;    // writing a line; the reply gives the horns left
constexpr int kChatTarget = 920002;  // checking a typed private-chat target
constexpr int kPlayerCard = 120005;  // another player's card, by name
}  // namespace msg
