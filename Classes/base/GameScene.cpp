#include "base/GameScene.h"

namespace {
constexpr float kTickInterval = 0.1f;
engine::RefPtr<GameScene> g_scene;
}  // namespace

GameScene* GameScene::Instance() {
    if (!g_scene) g_scene = engine::create<GameScene>();
    return g_scene.get();
}

GameScene* GameScene::current() {
    return g_scene.get();
}

void GameScene::purgeInstance() {
    g_scene = nullptr;
}

bool GameScene::init() {
    if (!Scene::init()) return false;
    m_session = std::make_unique<GameSession>(this);
    MessageSession::setCurrent(m_session.get());
    schedule(&GameScene::updateMsg, kTickInterval);
    return true;
}

GameScene::~GameScene() = default;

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
