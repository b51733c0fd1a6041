// Message ids of the friends and blacklist panels.
#pragma once

namespace msg {
constexpr int kAddFriend = 880003;
constexpr int kAddBlack = 880005;
}  // namespace msg
