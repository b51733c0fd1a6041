/*
 * Supplies the blacklist's own requests and its single selection button to the shared panel, which
 * does the paging, selection and reloading.
 */
#include "social/friends/GameBlacklistLayer.h"

#include "common/Request.h"
#include "ui/UIButtonObject.h"

void GameBlacklistLayer::callAddBlack(std::string_view name) {
    sendLocked(msg::kAddBlack, name);
}

void GameBlacklistLayer::addSelectionButtons(std::vector<engine::Node*>& buttons) {
    buttons.push_back(
        UIButtonObject::createDefault<RelationListPanel>(this, &RelationListPanel::onDelClick, "删除"));
}

void GameBlacklistLayer::deleteEntry(long long playerId) {
    sendUnlocked(msg::kDeleteBlack, playerId);
}
