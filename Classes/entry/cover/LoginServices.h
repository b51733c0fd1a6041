// What the way in needs of its neighbours (the publisher's login, the device, the guide, the chat
// cache), in one place, so the cover reads as the road itself.
#pragma once

#include <string>
#include <string_view>

namespace loginservices {

// The publisher edition: starts the update check that ends in the publisher's login.
void startPublisherLogin();
// The publisher's login texts ("" before its first login).
std::string publisherOpenId();
std::string publisherToken();
// The platform facade lives as long as the cover.
void createPlatform();
void destroyPlatform();

// Device data sent with the server-list request and the login.
std::string appVersion();
std::string phoneModel();
std::string osRelease();
std::string phoneNumber();
void openUrl(std::string_view url);

// The newbie guide: its overlays and its display switch.
void removeTopGuideLayer();
void setGuideShown(bool shown);
void ensureGuideCache();

// The chat line's message cache.
void ensureChatCache();
void purgeChatCache();

// The online reward after a resume.
void postOnlineReward();

// Ends the application.
void quit();

}  // namespace loginservices
