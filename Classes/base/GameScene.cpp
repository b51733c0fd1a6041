#include "base/GameScene.h"

#include "engine/resources/Settings.h"
#include "engine/scene/Director.h"

namespace {
constexpr float kTickInterval = 0.1f;
}  // namespace

engine::RefPtr<GameScene> GameScene::s_scene;

GameScene* GameScene::current() {
    return s_scene.get();
}

void GameScene::purgeInstance() {
    s_scene = nullptr;
}

bool GameScene::init() {
    if (!Scene::init()) return false;
    m_session = std::make_unique<GameSession>(this);
    MessageSession::setCurrent(m_session.get());
    schedule(&GameScene::updateMsg, kTickInterval);
    engine::Director::instance().keypadDispatcher().addDelegate(this, this);
    storeMacAddressOnce();
    return true;
}

void GameScene::storeMacAddressOnce() {
    engine::Settings& settings = engine::Settings::instance();
    if (!settings.getString(kMacAddressKey).empty()) return;
    settings.setString(kMacAddressKey, MACAddress());
    settings.flush();
}

void GameScene::connect(std::string_view host, int port, GameSocketCallBack* callback) {
    m_session->connect(host, port, callback);
}

void GameScene::updateMsg(float dt) {
    m_session->update(dt);
}

void GameScene::Send(OutputMessage* message) {
    if (GameScene* scene = current()) scene->session().Send(message);
}

void GameScene::unregisterOnMsg(int msgId) {
    if (GameScene* scene = current()) scene->session().unregisterOnMsg(msgId);
}

engine::Ref* GameScene::findMsgObj(int msgId) {
    GameScene* scene = current();
    return scene ? scene->session().findMsgObj(msgId) : nullptr;
}

void GameScene::lockMsg(int lockId, bool showAtOnce) {
    if (GameScene* scene = current()) scene->session().lockMsg(lockId, showAtOnce);
}

void GameScene::unlockMsg(int lockId) {
    if (GameScene* scene = current()) scene->session().unlockMsg(lockId);
}

void GameScene::pause() {
    if (GameScene* scene = current()) scene->session().pause();
}

void GameScene::resume() {
    if (GameScene* scene = current()) scene->session().resume();
}
