// The one scene of the whole run. It carries the server session (see GameSession) and the
// scene-wide services every screen calls through its static members: toasts, the reward block of
// replies, the back key's quit dialog and the device's data. Each static does nothing before the
// scene exists.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/GameSession.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"

class GameLabelTTF;
class GameLayerManager;
class GameNewbieGuideManager;

class GameScene : public engine::Scene, public engine::KeypadDelegate {
public:
    // Children of the scene, by z.
    static constexpr int kScreenRootZOrder = 0;
    static constexpr int kGuideRootZOrder = 2;
    static constexpr int kToastZOrder = 99;
    // The quit dialog, on the screen stack's root.
    static constexpr int kQuitDialogTag = 4545;
    // Where the device's MAC address is kept after the first run.
    static constexpr const char* kMacAddressKey = "MACAddress";

    // The scene, created on the first call with the screen stack and the guide stack.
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
    // Every other handler of the id goes, since a registration kept by no scope is never dropped.
    template <class T>
    static void registerOnMsg(int msgId, T* target, void (T::*member)(InputMessage*)) {
        GameScene* scene = current();
        if (!scene || !target) return;
        scene->session().unregisterOnMsg(msgId);
        scene->session().registerHandler(
            msgId, target, [target, member](InputMessage* message) { (target->*member)(message); });
    }
    static void unregisterOnMsg(int msgId);
    static engine::Ref* findMsgObj(int msgId);
    static void lockMsg(int lockId, bool showAtOnce);
    static void unlockMsg(int lockId);
    // The session's tick, every 0.1 s.
    void updateMsg(float dt);
    // Stops all traffic until `resume`, which asks the session's owner to reconnect.
    static void pause();
    static void resume();

    // ---- Toasts ----
    // A toast with the text; the toasts already shown move up, each by its own height.
    static void popMessage(std::string_view text, float size = 19.8f);
    // A toast around a ready label; the toasts already shown stay where they are.
    static void popMessageWithGameLabel(GameLabelTTF* label);
    // Reads the standard reward block of a reply and shows it as one toast; returns the key of
    // the last resource or goods named (usable as a picture name), or "" when there was none.
    static std::string readRewardMsg(InputMessage* message);

    // ---- Back key ----
    void keyBackClicked() override;
    // The quit dialog's answer: true quits, false goes back to the game.
    void onQuitBtn(bool ok);
    bool isQuitDialogOpen() const { return m_quitDialogOpen; }

    // ---- Device data from the application's Java part ("" when it cannot tell) ----
    static std::string MACAddress();
    static std::string getAPPVersion();
    static std::string getPhoneNum();
    static std::string getModel();
    static std::string getRelease();
    virtual std::string getDeviceToken() { return m_deviceToken; }
    virtual void setDeviceToken(std::string token) { m_deviceToken = std::move(token); }

    // ---- The two stacks under the scene ----
    engine::Layer* screenRoot() const { return m_screenRoot; }
    engine::Layer* guideRoot() const { return m_guideRoot; }
    GameLayerManager* layerManager() const { return m_layerManager.get(); }
    GameNewbieGuideManager* guideManager() const { return m_guideManager.get(); }

private:
    // Makes the two root layers and their managers (the screen stack pushes the login cover).
    void buildStacks();
    void storeMacAddressOnce();

    static engine::RefPtr<GameScene> s_scene;
    std::unique_ptr<GameSession> m_session;
    engine::Layer* m_screenRoot = nullptr;  // child
    engine::Layer* m_guideRoot = nullptr;   // child
    engine::RefPtr<GameLayerManager> m_layerManager;
    engine::RefPtr<GameNewbieGuideManager> m_guideManager;
    bool m_quitDialogOpen = false;
    std::string m_deviceToken;
};

// Opens an address outside the game (the system browser).
void openURL(std::string_view url);
