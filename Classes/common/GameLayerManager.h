// The screen-stack manager: pushes and pops every screen and dialog, holds the logged-in player
// and the notice flags the main screen shows, routes battle records to their replay screens,
// checks currencies before purchases, opens screens by number and switches the music.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "common/ScreenStack.h"
#include "common/StackMessages.h"
#include "common/records/LoginUserData.h"

class GameLayerManager : public engine::Ref {
public:
    static constexpr int kFeatureCount = 18;

    // Made once by the scene, over the root layer of the screen stack; pushes the login cover.
    static GameLayerManager* create(engine::Layer* rootLayer);
    static GameLayerManager* instance() { return m_instance; }

    // ---- The stack ----
    static void addLayer(GameLayer* layer, bool hideBelow = false);
    static void removeLayer(GameLayer* layer, bool showBelow = false);
    static void removeToplayer(bool showBelow = false);
    static void removeSubLayer(int count);
    // Pops until `layer` is the top; nothing when it is not on the stack.
    static void removeTo(GameLayer* layer);
    static GameLayer* getTopLayer();

    // ---- Currencies: true when enough, else a dialog offers recharge or the pawn shop ----
    static bool checkGold(GameLayer* asking, int amount);
    static bool checkCoin(GameLayer* asking, int amount);
    void openRechargeLayer(bool ok);
    void openPawnShopLayer(bool ok);

    // ---- Screens by number (rich-text links and others) ----
    static void openWin(int number);
    static void goToScene(int number);

    // ---- Music ----
    static bool isAudioOpen();
    static void setAudioOpen(bool open);
    static void playBackgroundMusic();
    static void playFightMusic();
    static void stopMusic();

    // ---- Stored battle reports ----
    // Asks for the report `report` (a battle or a team battle, by `msgId`) from a link. A report
    // takes the player off whatever screen is up, so it opens only while `link` is still on the
    // scene: one answered after the player has left the link's screen opens nothing.
    static void askReport(int msgId, const std::string& report, engine::Node* link);

    // ---- Message handlers ----
    void onFightMsg(InputMessage* message);
    void onTeamFightMsg(InputMessage* message);
    void onServicerUpUserMsg(InputMessage* message);
    void onServicerUpOpenPropMsg(InputMessage* message) {}
    void onServicerPushMsg(InputMessage* message);
    // A leave the legion window no longer waits for (closed past the reply lock) still ends the
    // membership the rest of the game goes by.
    void onLegionLeft(InputMessage* message);
    // Shows the window a server message describes (text, list or input; see GameDefDialogRecords.h).
    // No message id is bound to it: a server that wants such windows needs one registered first.
    void onDefDialogMsg(InputMessage* message);

    engine::Layer* m_rootLayer = nullptr;
    LoginUserData m_userData;
    std::array<int8_t, kFeatureCount> m_funOpen{};
    bool m_userDataChanged = false;
    bool m_newMailFlag = false;
    bool m_scheduleFlag = false;
    bool m_taskFlag = false;
    bool m_livenessFlag = false;
    bool m_legionFightOpen = false;
    bool m_hotActivityFlag = false;
    bool m_forceFightOpen = false;
    // The layer that asked the last failed currency check; it may be gone when OK is pressed.
    engine::WeakRef<GameLayer> m_checkLayer;

    ScreenStack& stack() { return m_stack; }
    bool init(engine::Layer* rootLayer);
    ~GameLayerManager() override;

private:
    struct ReportAsk {
        engine::WeakRef<engine::Node> link;
        std::string report;
        bool pushed = false;  // sent unasked
        bool operator==(const ReportAsk& o) const { return link.get() == o.link.get() && report == o.report; }
    };
    RequestBook<ReportAsk>* reportBook(int msgId);
    // Whether the battle record now arriving is to be replayed: pushed, or its link still shown.
    bool replayWanted(const InputMessage& message);

    void registerHandlers();
    static void playMusic(const char* file);
    void replaceAskingLayer(GameLayer* screen);

    static GameLayerManager* m_instance;
    ScreenStack m_stack;
    MessageHandlers m_handlers{this};
    RequestBook<ReportAsk> m_reports{msg::kFightReport};
    RequestBook<ReportAsk> m_teamReports{msg::kTeamFightReport};
};
