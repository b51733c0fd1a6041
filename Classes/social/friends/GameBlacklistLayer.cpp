#include "social/friends/GameBlacklistLayer.h"

#include "common/Request.h"
#include "social/friends/FriendMessages.h"

void GameBlacklistLayer::callAddBlack(std::string_view name) {
    sendLocked(msg::kAddBlack, name);
}
