#include "entry/unlock/GameUnopenedFun.h"

#include <algorithm>
#include <cstdlib>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "base/GameSession.h"
#include "base/SessionIds.h"
#include "base/TextTrim.h"
#include "common/Request.h"
#include "common/StackMessages.h"
#include "entry/main/GameMainLayer.h"
#include "entry/unlock/UnlockRouting.h"

namespace {

engine::RefPtr<GameUnopenedFun> g_unlock;

// The guide steps whose first list opens the activity centre over the main screen: past the
// tutorial, except the steps whose own screens come first.
bool opensActivityCentre(int step) {
    if (step == 25) return true;
    if (step <= 14) return false;
    return step != 16 && step != 17 && step != 19 && step != 21 && step != 23;
}

}  // namespace

GameUnopenedFun* GameUnopenedFun::Instance() {
    if (!g_unlock) g_unlock = engine::create<GameUnopenedFun>();
    return g_unlock.get();
}

void GameUnopenedFun::purgeInstance() {
    // The handlers go with the object: its handler set removes only its own registrations.
    g_unlock = nullptr;
}

bool GameUnopenedFun::exists() {
    return g_unlock != nullptr;
}

bool GameUnopenedFun::init() {
    m_handlers.on(msg::kOpenFunWithId, &GameUnopenedFun::responeOpneFunWithId);
    m_handlers.on(msg::kOpenFunList, &GameUnopenedFun::OnOpneFunMsg);
    return true;
}

void GameUnopenedFun::requestOpenFunData() {
    sendLocked(msg::kOpenFunList);
}

void GameUnopenedFun::requestOpenFunWithId(int fun) {
    m_openAsks.forget();
    m_openAsks.askLocked(fun, fun);
    m_askedOn = ShownScreen::now();
}

bool GameUnopenedFun::valiOpenFunWithId(int fun) const {
    return std::find(m_openIds.begin(), m_openIds.end(), fun) != m_openIds.end();
}

bool GameUnopenedFun::isFunOpen(int fun) {
    GameLayerManager* manager = GameLayerManager::instance();
    if (!manager) return false;
    for (std::size_t i = 0; i < kFlagFeatures.size(); ++i) {
        if (kFlagFeatures[i] == fun) return manager->m_funOpen[i] != 0;
    }
    return false;
}

void GameUnopenedFun::OnOpneFunMsg(InputMessage* message) {
    readCountedList(m_openIds, message, [](int& id, InputMessage* in) { id = in->getInt32(); });
    if (GameLayerManager* manager = GameLayerManager::instance()) {
        for (std::size_t i = 0; i < kFlagFeatures.size(); ++i)
            manager->m_funOpen[i] = valiOpenFunWithId(kFlagFeatures[i]);
    }
    if (!m_firstList) return;
    // Keep this object alive through the pushes below: a screen built there may purge it.
    engine::RefPtr<GameUnopenedFun> self(this);
    showMainScreen();
    m_firstList = false;
}

void GameUnopenedFun::showMainScreen() {
    GameLayerManager* manager = GameLayerManager::instance();
    if (!manager) return;
    // The login cover lies at the bottom of the stack for the whole run; everything above it goes.
    std::vector<GameLayer*> layers = manager->stack().layers();
    if (!layers.empty()) GameLayerManager::removeTo(layers.front());
    GameLayerManager::addLayer(GameMainLayer::getInstance(), false);
    if (opensActivityCentre(decimalValue(manager->m_userData.m_guideStep))) openActivityCentre();
    GameScene::unlockMsg(msg::kLoginWait);
}

void GameUnopenedFun::responeOpneFunWithId(InputMessage* message) {
    int fun = message->getInt32();
    if (!m_openAsks.answer(fun)) return;
    // While the lock holds, the player has not moved on: whatever the asking screen did after
    // asking (a task link closes its window), the feature opens.
    GameSession* session = GameSession::current();
    bool waited = session && session->lockId() == msg::kOpenFunWithId;
    if (!waited && !m_askedOn.isShownNow()) return;
    openUnlockedFeature(fun);
}
