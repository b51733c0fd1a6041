#include "entry/cover/LoginServices.h"

#include "base/GameScene.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/platform/ZorpHelper.h"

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
// TODO(newbie guide): the guide's step cache comes with the guide data.
void ensureGuideCache() {}

// TODO(chat): the chat line's message cache comes with the chat.
void ensureChatCache() {}
void purgeChatCache() {}

// TODO(online reward): the reward request comes with the main screen's menus.
void postOnlineReward() {}

void quit() {
    engine::Director::instance().end();
}

}  // namespace loginservices
