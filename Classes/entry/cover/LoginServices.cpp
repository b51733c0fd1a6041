#include "entry/cover/LoginServices.h"

#include "base/GameScene.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/platform/ZorpHelper.h"
#include "entry/reward/GameMenuRewards.h"
#include "social/chat/GameChatMessageCache.h"

namespace loginservices {

void startPublisherLogin() {
    PlatformHelper::SharedInstance()->CheckUpdate();
}
std::string publisherOpenId() {
    return ZorpHelper::getOpenID();
}
std::string publisherToken() {
    return ZorpHelper::getToken();
}
void createPlatform() {
    PlatformHelper::SharedInstance();
}
void destroyPlatform() {
    PlatformHelper::Destroy();
}

std::string appVersion() {
    return GameScene::getAPPVersion();
}
std::string phoneModel() {
    return GameScene::getModel();
}
std::string osRelease() {
    return GameScene::getRelease();
}
std::string phoneNumber() {
    return GameScene::getPhoneNum();
}
void openUrl(std::string_view url) {
    openURL(url);
}

void removeTopGuideLayer() {
    GameNewbieGuideManager::removeToplayer();
}
void setGuideShown(bool shown) {
    if (GameNewbieGuideManager* guide = GameNewbieGuideManager::m_instance) guide->m_isShow = shown;
}
void ensureGuideCache() {
    GameGuideCache::sharedGuideCache();
}

void ensureChatCache() {
    GameChatMessageCache::sharedChatMessageCache();
}
void purgeChatCache() {
    GameChatMessageCache::purgeSharedChatMsgCache();
}

void postOnlineReward() {
    GameMenuRewards::postOnlineReward();
}

void quit() {
    engine::Director::instance().end();
}

}  // namespace loginservices
