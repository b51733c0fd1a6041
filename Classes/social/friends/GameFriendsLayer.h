// The friends tab of the social window: friends a page at a time, adding one by name, removing
// one, and talking or writing to one. Adding a friend by name works from any screen.
#pragma once

#include <string_view>

#include "social/friends/RelationListPanel.h"

class GameFriendsLayer : public RelationListPanel {
public:
    static GameFriendsLayer* create(float width, float height) {
        return engine::create<GameFriendsLayer>(width, height);
    }
    // Asks the server to send that player a friend request.
    static void callAddFriend(std::string_view name);
    void requestFriendsPage(int page) { sendPage(page); }

    void onTalkClick(engine::Ref* sender, uint32_t event);
    void onWriteClick(engine::Ref* sender, uint32_t event);

protected:
    relation::Kind kind() const override { return relation::kFriends; }
    void requestPage(int page) override { requestFriendsPage(page); }
    const char* addCaption() const override { return "添加好友"; }
    void addSelectionButtons(std::vector<engine::Node*>& buttons) override;
    void addByName(const std::string& name) override { callAddFriend(name); }
    void deleteEntry(long long playerId) override;
};
