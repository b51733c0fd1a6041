#include "entry/cover/LoginServices.h"

#include "engine/scene/Director.h"

namespace loginservices {

// TODO(platform facade): the publisher's update check and login texts come with the bridge.
void startPublisherLogin() {}
std::string publisherOpenId() {
    return {};
}
std::string publisherToken() {
    return {};
}
void createPlatform() {}
void destroyPlatform() {}

// TODO(device data): the Java part's device texts come with the application shell.
std::string appVersion() {
    return "1.0.0";
}
std::string phoneModel() {
    return {};
}
std::string osRelease() {
    return {};
}
std::string phoneNumber() {
    return {};
}
void openUrl(std::string_view) {}

// TODO(newbie guide): the guide stack and its display switch come with the guide.
void removeTopGuideLayer() {}
void setGuideShown(bool) {}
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
