// The login cover: the first screen and the bottom of the screen stack for the life of the process.
// It owns the whole way in: the publisher or local account, the home server and its server list,
// the chosen game server, the login and its answers (role creation, the player record, a forced
// update), and it is the session's listener, turning connection failures and the take-over kick
// into dialogs that end the game or bring the player back here.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/GameSocketCallBack.h"
#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "entry/cover/LoginMessages.h"
#include "entry/cover/ServerDto.h"

class GameCover : public GameLayer, public GameSocketCallBack {
public:
    // What the session was last told to connect to.
    static constexpr int kNoServer = -1;
    static constexpr int kHomeServer = 0;
    static constexpr int kGameServer = 1;
    // Children and their tags.
    static constexpr int kContentTag = 99;
    static constexpr int kServerCaptionTag = 1111;
    static constexpr int kServerNameTag = -1111;
    static constexpr int kChangeServerTag = -2222;
    static constexpr float kToastSize = 19.8f;
    // Settings keys.
    static constexpr const char* kAccountKey = "GameAccount";
    static constexpr const char* kVipDigestKey = "VipinfoMd5_new";
    static constexpr const char* kVipRulesKey = "VipinfoTest";
    static constexpr const char* kMacAddressKey = "MACAddress";
    static constexpr const char* kEyeAnimations = "ui/loading/eye.xml";

    static GameCover* create();
    bool init() override;
    ~GameCover() override;
    bool isFull() override { return true; }

    // The cover, or null.
    static GameCover* sharedInstance() { return m_instance; }
    // Pops every screen above the cover.
    static void removeForShow();

    // ---- The way in ----
    // "登 录": the publisher's update check and login, or straight to the home server.
    void onLoinTarnButton(engine::Ref* sender, uint32_t event);
    static void connectHomeServer();
    // "换服务器" (a sender: show the list) and the home-connected path (sender as `isBtnOn` says).
    void getSeverList(engine::Ref* sender, uint32_t event);
    // The system menu's change of server: always through a new home connection.
    static void showSeverList();
    // Enters the chosen server.
    static void connectDefGameServer();
    void onStartButton(engine::Ref* sender, uint32_t event);
    static void connectGameServer(std::string_view host, int port);
    // Stores the account; `known`: the player may enter (tap-to-enter prompt).
    static void setAccount(std::string_view account, bool known);
    // The stored account, or the device's MAC address when none was stored.
    static std::string getAccount();
    // Back to the login button (the publisher's logout).
    static void logout();
    // The callback of the failure dialogs: ends the game from the home server, else back here.
    void closeGame(bool ok);
    // The forced update's dialog: opens the download when confirmed, then ends the game.
    void onUpdate(bool ok);
    // Replaces the cover's one content (button or prompt).
    static void chageContent(engine::Node* node);
    // The publisher edition.
    static bool getIsSDK();

    // ---- The debug login panel: built by nothing in the game, kept for tools ----
    static constexpr int kDebugPanelTag = 1000;
    static constexpr int kDebugPanelZ = 1000;
    // The home servers to pick from, and the ports.
    static constexpr std::array<const char*, 5> kDebugHosts{
        "127.0.0.1", "home1.wuxia.example", "home2.wuxia.example", "test.wuxia.example", "dev.wuxia.example"};
    static constexpr std::array<const char*, 4> kDebugPorts{"8000", "4666", "4665", "8010"};
    void createSelectIP();
    void createSelectPort();
    void createIsSDK();
    // The account box, filled with the stored account.
    void createSelectNetStyle();
    // Enters with the typed account.
    void onLoinButton(engine::Ref* sender, uint32_t event);
    // The publisher-account buttons of the panel; the account screens are reached otherwise.
    void onLoinKelvoButton(engine::Ref* sender, uint32_t event) {}
    void onRegisterButton(engine::Ref* sender, uint32_t event) {}

    // ---- The screen ----
    void setDefServerUI();
    void setDefServerUIVisible();

    // ---- Answers ----
    void onServerList(InputMessage* message);
    void onLoinResult(InputMessage* message);
    void onGetLoginPlayerResult(InputMessage* message);
    void onExamnationResult(InputMessage* message);
    void onGetVipInfo(InputMessage* message);

    // ---- GameSocketCallBack ----
    void onSocketErr(int error, std::string_view where) override;
    void onConnectResult(bool connected, std::string_view text) override;
    void onBeKick() override;
    void onReConnect() override;

    // A touch-down anywhere enters the game once the account is known.
    bool onTouchBegan(engine::Touch* touch) override;

    // ---- Process-wide login state ----
    static std::string g_Key;  // login key: the server list's, or the publisher's token
    static bool isFennicLoined;
    static int connectSeverType;
    static std::unique_ptr<ServerDto> defserver;
    static bool isBtnOn;
    static bool isTheOne;
    static std::string accountId;  // the local account of the direct edition

    bool isReConnect() const { return m_isReConnect; }
    const std::string& updateUrl() const { return m_updateUrl; }
    engine::Node* contentNode() const { return m_contentNode.get(); }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void buildScreen();
    void addFrame();
    void addScrollingBackground();
    void addLogos();
    void addVersion();
    void showContent();
    engine::Node* createEnterPrompt();
    engine::Node* createLoginButton(std::string_view caption, bool start);
    // Sends the preamble on a new connection of the publisher edition.
    static void sendPreamble();
    void sendLogin();
    static void sendLoginRequest(int id, bool again);
    void onFirstLogin(int result, InputMessage* message);
    void onRelogin(int result, InputMessage* message);
    void showForcedUpdate(InputMessage* message);
    // A failure's dialog; `closes` makes its buttons call `closeGame`.
    void showFailure(std::string_view text, bool closes);
    static void switchGuideOff();

    static GameCover* m_instance;
    bool m_isReConnect = false;
    std::string m_gameHost;
    int m_gamePort = 0;
    std::string m_updateUrl;
    std::string m_version;
    engine::RefPtr<engine::Node> m_contentNode;
    MessageHandlers m_handlers{this};
    // The logins in flight, by account: a login given up on (the player tapped to enter again) is
    // answered on its own, so its late answer never opens role creation or the main screen a second
    // time over what the newer login opened.
    RequestBook<std::string> m_logins{msg::kLogin};
    RequestBook<std::string> m_relogins{msg::kReLogin};
};

// Sends the server-list request on the current connection.
void sendCallSeverList();
// The device's MAC address as stored at first start ("" when none).
std::string getMACAddress();
