#include "entry/account/KelvoHelper.h"

#include <memory>

#include "common/GameLayerManager.h"
#include "entry/account/KelvoBindAccountLayer.h"
#include "entry/cover/GameCover.h"

namespace {
std::unique_ptr<KelvoHelper> g_helper;
}

KelvoHelper* KelvoHelper::ShareInstance() {
    if (!g_helper) g_helper = std::make_unique<KelvoHelper>();
    return g_helper.get();
}

void KelvoHelper::Destroy() {
    g_helper.reset();
}

void KelvoHelper::Login() {
    GameCover::setAccount(GameCover::getAccount(), true);
}

void KelvoHelper::Logout() {
    GameCover::setAccount(GameCover::getAccount(), true);
}

void KelvoHelper::BindAccount() {
    GameLayerManager::addLayer(KelvoBindAccountLayer::create(), false);
}
