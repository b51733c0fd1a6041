// The blacklist tab of the social window: blocked players a page at a time, blocking one by name
// and unblocking one. Blocking by name works from any screen, without the tab.
#pragma once

#include <string_view>

#include "social/friends/RelationListPanel.h"

class GameBlacklistLayer : public RelationListPanel {
public:
    static GameBlacklistLayer* create(float width, float height) {
        return engine::create<GameBlacklistLayer>(width, height);
    }
    static void callAddBlack(std::string_view name);
    void requestBlacklistPage(int page) { sendPage(page); }

protected:
    relation::Kind kind() const override { return relation::kBlacklist; }
    void requestPage(int page) override { requestBlacklistPage(page); }
    const char* addCaption() const override { return "添加屏蔽"; }
    void addSelectionButtons(std::vector<engine::Node*>& buttons) override;
    void addByName(const std::string& name) override { callAddBlack(name); }
    void deleteEntry(long long playerId) override;
};
