/*
 * Fills in what the shared list panel leaves open for friends: the add and delete requests and
 * three selection buttons. Talking and writing open the chat or mail layer with the selected
 * friend's name.
 */
#include "social/friends/GameFriendsLayer.h"

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "social/chat/GameChatLayer.h"
#include "social/mail/GameMailLayer.h"
#include "ui/UIButtonObject.h"

void GameFriendsLayer::callAddFriend(std::string_view name) {
    sendLocked(msg::kAddFriend, name);
    // Shown as soon as the request has been handed over, without waiting for a reply.
    GameScene::popMessage("消息已发送");
}

void GameFriendsLayer::addSelectionButtons(std::vector<engine::Node*>& buttons) {
    // The handler belongs to the base class, so the template type is named here; the two below are
    // this class's own and let it be deduced.
    buttons.push_back(
        UIButtonObject::createDefault<RelationListPanel>(this, &RelationListPanel::onDelClick, "删除"));
    buttons.push_back(UIButtonObject::createDefault(this, &GameFriendsLayer::onTalkClick, "私聊"));
    buttons.push_back(UIButtonObject::createDefault(this, &GameFriendsLayer::onWriteClick, "写信"));
}

void GameFriendsLayer::deleteEntry(long long playerId) {
    sendLocked(msg::kDeleteFriend, playerId);
}

void GameFriendsLayer::onTalkClick(engine::Ref*, uint32_t) {
    // With no loaded entry selected the pointer is null and the click does nothing.
    if (const FriendInfoDto* entry = selectedEntry())
        GameLayerManager::addLayer(GameChatLayer::create(entry->playerName.c_str(), kChatPrivate), false);
}

void GameFriendsLayer::onWriteClick(engine::Ref*, uint32_t) {
    if (const FriendInfoDto* entry = selectedEntry())
        GameLayerManager::addLayer(GameMailLayer::create(entry->playerName.c_str()), false);
}
