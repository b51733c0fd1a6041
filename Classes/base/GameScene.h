// The one scene of the whole run. It carries the server session (see GameSession) and the
// scene-wide services every screen calls through its static members; each static does nothing
// before the scene exists.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/GameSession.h"
#include "engine/scene/Layer.h"

class GameScene : public engine::Scene {
public:
    // The scene, created on the first call.
    static GameScene* Instance();
    // The scene if it exists, else null.
    static GameScene* current();
    // Forgets the scene (tests start each case afresh).
    static void purgeInstance();

    bool init() override;
    ~GameScene() override;
    GameSession& session() { return *m_session; }

    // ---- Session ----
    void connect(std::string_view host, int port, GameSocketCallBack* callback);
    static void Send(OutputMessage* message);
    // Installs the one handler of `msgId`: `member` of `target`, run only while `target` lives.
    template <class T>
    static void registerOnMsg(int msgId, T* target, void (T::*member)(InputMessage*)) {
        GameScene* scene = current();
        if (!scene || !target) return;
        scene->session().registerHandler(
            msgId, target, [target, member](InputMessage* message) { (target->*member)(message); });
    }
    static void unregisterOnMsg(int msgId);
    static engine::Ref* findMsgObj(int msgId);
    static void lockMsg(int lockId, bool showAtOnce);
    static void unlockMsg(int lockId);
    // The session's tick, every 0.1 s.
    void updateMsg(float dt);

    // ---- Scene services ----
    // A toast with the text, above the screens.
    static void popMessage(std::string_view text, float size = 19.8f);
    // Reads the standard reward block of a reply and shows it as one toast; returns the key of
    // the last resource or goods gained (usable as a picture name), or "" when there was none.
    static std::string readRewardMsg(InputMessage* message);

private:
    std::unique_ptr<GameSession> m_session;
};
