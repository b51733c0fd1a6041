#include "social/friends/GameFriendsLayer.h"

#include "base/GameScene.h"
#include "common/Request.h"
#include "social/friends/FriendMessages.h"

void GameFriendsLayer::callAddFriend(std::string_view name) {
    sendLocked(msg::kAddFriend, name);
    GameScene::popMessage("消息已发送");
}
