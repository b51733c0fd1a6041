// The HUD over the main screen's map: the status bar, the top, left and right menus, the chat
// button and line, and three round buttons that open strips of feature entries. It is torn down
// whenever a full-screen screen covers the main screen and built afresh each time it shows
// again, so every entry reflects the current guide step, open features and notices; a timer
// keeps the numbers and notice marks current while it shows.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/InputMessage.h"
#include "base/MessageHandlers.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "entry/main/ShownScreen.h"
#include "entry/menu/MenuTags.h"
#include "social/chat/ChatMsgDto.h"

class GameMainMenuButton;
class GameMenuRewards;
class GameMainMenuButtonLayer;
class GamePalyerInfoLayer;
class GameTouchMenu;
class UIButtonObject;
namespace engine {
class MenuItem;
class MenuItemImage;
}  // namespace engine

// True while the guide step is 11 or less: the top and right menus and the recharge entry stay
// away from a player still in the tutorial. Set each time the HUD shows.
extern bool GAME_GUID_NEW;

class GameMenuLayer : public GameLayer {
public:
    static constexpr int kTouchPriority = -120;
    static constexpr float kRefreshInterval = 1.5f;
    static constexpr float kEdgeZone = 100;
    static constexpr float kSwipeDistance = 25;
    static constexpr int kChatPushKey = 1;
    static constexpr float kToastSize = 19.8f;

    static GameMenuLayer* create();
    bool init() override;
    ~GameMenuLayer() override;

    // ---- Clicks ----
    void menuTopMenuItemCallback(engine::Ref* sender);
    void menuLeftMenuItemCallback(engine::Ref* sender);
    void menuRightMenuItemCallback(engine::Ref* sender);
    // The activity centre without the right menu's button: clears the notice and opens it. No
    // entry of the HUD calls it today; it is the centre's way in for a caller that has no button.
    void menuRightMenuHotActivityCallback(engine::Ref* sender);
    void menuMainMenuButtonCallback(engine::Ref* sender);
    void menuMainMenuItemCallback(engine::Ref* sender);
    void menuJiangHuItemCallback(engine::Ref* sender);
    void menuActivityItemCallback(engine::Ref* sender);
    void controlChatButtonCallback(engine::Ref* sender, uint32_t event);
    void controlPalyerInfoCallback(engine::Ref* sender);

    // ---- Strips: hide closes, otherwise opens ----
    void switchMenuActivityItemLayer(bool hide);
    void switchMenuJiangHuItemLayer(bool hide);
    void switchMenuMainMenuItemLayer(bool hide);

    // ---- Keeping current ----
    void scheduleProcedureGameData(float dt);
    void chatPushMessageCallback(ChatMsgDto message);
    void onMsg(InputMessage* message);

    // ---- Touch: edge swipes move the side menus; any other touch closes the strips ----
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch*) override {}
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch*) override {}

    // ---- What is built (tests and the guide read these) ----
    GamePalyerInfoLayer* playerInfo() const { return m_playerInfo; }
    GameTouchMenu* topMenu() const { return m_topMenu; }
    GameTouchMenu* leftMenu() const { return m_leftMenu; }
    GameTouchMenu* rightMenu() const { return m_rightMenu; }
    GameMainMenuButton* mainButton(int tag) const;
    GameMainMenuButtonLayer* strip(int buttonTag) const;
    UIButtonObject* chatButton() const { return m_chatButton; }
    int tickCounter() const { return m_tickCounter; }
    bool isExited() const { return m_exitMark; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    // Building (each time the HUD shows).
    void buildHud();
    void buildStatusBar();
    void buildTopMenu();
    void buildLeftMenu();
    void buildRightMenu();
    void buildMainButtons();
    void buildActivityStrip();
    void buildJiangHuStrip();
    void buildMainMenuStrip();
    void recordMainAnchors();
    void tearDown();
    engine::MenuItemImage* menuImage(const char* normal, const char* selected, int tag,
                                     void (GameMenuLayer::*handler)(engine::Ref*));
    GameMainMenuButtonLayer* makeStrip(const std::vector<std::string_view>& captions,
                                       void (GameMenuLayer::*handler)(engine::Ref*));

    // Strips.
    void switchStrip(GameMainMenuButtonLayer* strip, GameMainMenuButton* collapseInto, bool hide);
    // Closes the strip of a button whose strip is open.
    void closeStripOf(int buttonTag);
    void closeAllStrips();
    float stripDuration() const;
    void recordStripAnchors(float dt);

    // The timer's steps.
    void refreshPlayerInfo();
    void refreshTimedEntries();
    void fitRightMenu();
    void refreshTimedEntry(bool open, engine::MenuItemImage*& entry, const char* normal, const char* selected,
                           int tag);
    // The marks and blinks of the notice flags, then the schedule poll when its tick has come.
    void refreshNotices();
    void markNotices();

    GamePalyerInfoLayer* m_playerInfo = nullptr;
    engine::MenuItemImage* m_mailItem = nullptr;
    engine::MenuItemImage* m_livenessItem = nullptr;
    engine::MenuItemImage* m_scheduleItem = nullptr;
    engine::MenuItemImage* m_pavilionItem = nullptr;
    engine::MenuItemImage* m_wulingRecordItem = nullptr;
    engine::MenuItemImage* m_taskItem = nullptr;
    engine::MenuItemImage* m_hotActivityItem = nullptr;
    engine::MenuItemImage* m_examItem = nullptr;
    engine::MenuItemImage* m_legionFightItem = nullptr;
    engine::MenuItemImage* m_forceFightItem = nullptr;
    UIButtonObject* m_chatButton = nullptr;
    GameTouchMenu* m_topMenu = nullptr;
    GameTouchMenu* m_rightMenu = nullptr;
    GameTouchMenu* m_leftMenu = nullptr;
    GameMainMenuButton* m_activityButton = nullptr;
    GameMainMenuButton* m_jiangHuButton = nullptr;
    GameMainMenuButton* m_mainMenuButton = nullptr;
    GameMainMenuButtonLayer* m_activityStrip = nullptr;
    GameMainMenuButtonLayer* m_jiangHuStrip = nullptr;
    GameMainMenuButtonLayer* m_mainMenuStrip = nullptr;

    // Once per build.
    bool m_taskBlink = false;
    bool m_scheduleBlink = false;
    bool m_mailBlink = false;
    bool m_livenessBlink = false;
    bool m_hotActivityBlink = false;

    // Survives teardowns.
    int m_tickCounter = 0;
    bool m_exitMark = false;
    int m_guideStep = 0;
    bool m_mainAnchorsRecorded = false;
    bool m_taskAnchorsRecorded = false;
    engine::Vec2 m_touchStart{0, 0};
    bool m_clickGuard = true;

    // The online reward and the gift bag, kept across builds.
    engine::RefPtr<GameMenuRewards> m_rewards;
    // Entering the exam, with what the player looked at when he asked: a late answer opens no
    // exam over a window or a map view he has turned to since.
    RequestBook<ShownScreen> m_examEntries{msg::kExamEnter};
    MessageHandlers m_handlers{this};
};
