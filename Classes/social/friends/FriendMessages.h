// Message ids and the record of the friends and blacklist panels.
#pragma once

#include <string>

class InputMessage;

namespace msg {
constexpr int kRelationPage = 880001;  // kind, first index, count, filter
constexpr int kAddFriend = 880003;
constexpr int kAddBlack = 880005;
constexpr int kDeleteFriend = 880008;
constexpr int kDeleteBlack = 880009;
}  // namespace msg

namespace relation {
enum Kind : int { kFriends = 1, kBlacklist = 2 };
constexpr int kRowsPerPage = 6;
constexpr int kMaxName = 125;
// A list the client believes in; more would be millions of empty rows.
constexpr int kMaxRows = 3000;
}  // namespace relation

// A friend or a blocked player. Only the first four fields are shown; the others are kept as the
// server sends them.
struct FriendInfoDto {
    long long playerId = 0;
    std::string playerName;
    int playerLevel = 0;
    std::string forceName;
    int unshownInt1 = 0;
    std::string unshownText1, unshownText2, unshownText3;
    int unshownInt2 = 0;
    std::string unshownText4, unshownText5;
    bool unshownFlag1 = false, unshownFlag2 = false;
    std::string unshownText6;
    int unshownInt3 = 0;
};
void readFriendInfoDto(FriendInfoDto& entry, InputMessage* message);
