// Message ids of the way in: home server, game-server login, role creation and the player record.
#pragma once

// The resource refresh (81010) and the feature-open list (83023) are the stack's.
#include "common/StackMessages.h"

namespace msg {
constexpr int kServerList = 11052;    // the home server's list of game servers, and the login key
constexpr int kLogin = 81011;         // first login on a game server
constexpr int kReLogin = 81012;       // login again after the session was resumed
constexpr int kCreateRole = 81001;    // nickname and starting role
constexpr int kPlayerRecord = 81002;  // the logged-in player
constexpr int kRandomName = 81004;    // a nickname the server makes up
constexpr int kVipData = 81007;       // VIP rules text, sent only when the digest changed
constexpr int kAfterRecord = 81008;   // told once the player record has arrived; no answer
constexpr int kExamOpen = 660000;     // push: whether the imperial exam can be entered
}  // namespace msg

// What the login answer's first byte says.
namespace login {
constexpr int kNoRole = 0;
constexpr int kRoleExists = 1;
constexpr int kForcedUpdate = 2;
}  // namespace login
