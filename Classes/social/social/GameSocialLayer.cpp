/*
 * Builds a tabbed window whose three panels are all created up front, and removes itself when
 * closed.
 */
#include "social/social/GameSocialLayer.h"

#include "common/GameLayerManager.h"
#include "social/friends/GameBlacklistLayer.h"
#include "social/friends/GameFriendsLayer.h"
#include "social/master/GameMasterAndApprenticeLayer.h"

GameSocialLayer* GameSocialLayer::create() {
    return engine::create<GameSocialLayer>();
}

bool GameSocialLayer::init() {
    if (!initDialogBaseLayer("社交", kListTypeFull)) return false;
    // Asked only after the base dialog is set up, since the panels are cut to this size, less 2
    // each way.
    engine::Size size = getContentPanelSize();
    float width = size.width - 2, height = size.height - 2;
    setInitListItems({{"好友", GameFriendsLayer::create(width, height)},
                      {"黑名单", GameBlacklistLayer::create(width, height)},
                      {"师徒", GameMasterAndApprenticeLayer::create(width, height)}});
    // Index 0 is the first list entry, the friends panel.
    initShowPanelByIndex(0);
    return true;
}

void GameSocialLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
