// The device's data and the system browser, asked of the application's Java part. A method the
// Java part lacks reads as an empty text; nothing else happens and nothing is shown.
#include <algorithm>

#include "base/GameScene.h"
#include "base/JavaPart.h"

std::string GameScene::MACAddress() {
    // The address goes into account records and the settings without its separators.
    std::string address = javapart::text("getMACAddress");
    std::erase(address, ':');
    return address;
}

std::string GameScene::getAPPVersion() {
    return javapart::text("getAppVersionName");
}

std::string GameScene::getPhoneNum() {
    return javapart::text("getPhoneNum");
}

std::string GameScene::getModel() {
    return javapart::text("getModel");
}

std::string GameScene::getRelease() {
    return javapart::text("getRelease");
}

void openURL(std::string_view url) {
    javapart::call("openUrl", "(Ljava/lang/String;)V", {std::string(url)});
}
