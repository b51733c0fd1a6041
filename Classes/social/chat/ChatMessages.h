// Message ids of the chat.
#pragma once

namespace msg {
constexpr int kChatPush = 920000;    // a chat line
constexpr int kChatSend = 920001;    // writing a line; the reply gives the horns left
constexpr int kChatTarget = 920002;  // checking a typed private-chat target
constexpr int kPlayerCard = 120005;  // another player's card, by name
constexpr int kTeamJoin = 800103;    // joining a group fight from a map-power link
}  // namespace msg
