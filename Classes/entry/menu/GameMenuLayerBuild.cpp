// Building the HUD, each time it shows: which entries exist follows from the guide step, the open
// features and the player record as they are at that moment.
#include "common/GameLayerManager.h"
#include "common/menus/GameMenuItemImage.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMainMenuButtonLayer.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/reward/GameMenuRewards.h"
#include "entry/status/GamePalyerInfoLayer.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "social/chat/GameChatMessageCache.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"

namespace {

// Step 11 still counts as the tutorial; step 12 is the first build with the top and right menus
// and the recharge entry.
constexpr int kLastNewbieStep = 11;
constexpr float kTopMenuSpacing = 10;
// The timer's refresh realigns the right menu with a constant of its own, also 20. Keep the two
// equal, or the column shifts whenever a timed entry comes or goes.
constexpr float kSideMenuSpacing = 20;
constexpr float kSideMenuWidth = 40;

engine::Size windowSize() {
    return engine::Director::instance().winSize();
}

// A node's position is given in its parent's space, so entries inside a menu and buttons placed
// directly on the HUD only compare after conversion through the parent. A node without a parent
// yields its position unchanged.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    return node->parent() ? node->parent()->convertToWorldSpace(node->position()) : node->position();
}

// The anchor is made to count for the position, so the last argument names the corner the anchor
// picks: (0, 1) is the top left, (1, 1) the top right. Adding the menu to the HUD is left to the
// caller.
GameTouchMenu* sideMenu(float width, float height, engine::Vec2 anchor, engine::Vec2 at) {
    GameTouchMenu* menu = GameTouchMenu::create();
    menu->setContentSize(engine::Size{width, height});
    menu->setIgnoreAnchorPointForPosition(false);
    menu->setAnchorPoint(anchor);
    menu->setPosition(at);
    return menu;
}

}  // namespace

// Wraps the member function in a callback that holds a plain pointer to the HUD, so an item must
// not be clicked after the HUD is gone. Returns null when the item can't be made; callers test for
// that before adding it.
engine::MenuItemImage* GameMenuLayer::menuImage(const char* normal, const char* selected, int tag,
                                                void (GameMenuLayer::*handler)(engine::Ref*)) {
    engine::MenuItem::Callback click = [this, handler](engine::MenuItem* sender) {
        (this->*handler)(sender);
    };
    auto* item = engine::create<engine::MenuItemImage>(std::string_view(normal), std::string_view(selected),
                                                       std::string_view(), static_cast<engine::Ref*>(this),
                                                       std::move(click));
    if (item) item->setTag(tag);
    return item;
}

// The order matters. The guide step comes first because the builders choose entries by it; the
// status bar precedes the top and left menus, which are placed by its size; the right menu takes
// its height from the left one; and the strips are placed by the round buttons.
void GameMenuLayer::buildHud() {
    m_guideStep = GameNewbieGuideManager::getCGuideStep();
    GAME_GUID_NEW = m_guideStep <= kLastNewbieStep;
    // The mark survives a teardown, so each build has to clear it.
    m_exitMark = false;
    buildStatusBar();
    buildTopMenu();
    buildLeftMenu();
    m_chatButton = UIButtonObject::create("ui/menu/mm_7_1.png", "ui/menu/mm_7_2.png", this,
                                          &GameMenuLayer::controlChatButtonCallback);
    if (m_chatButton) {
        m_chatButton->setPosition(60, 50);
        addChild(m_chatButton, 1, hud::kChatButton);
    }
    buildRightMenu();
    engine::Size win = windowSize();
    engine::Sprite* corner = engine::Sprite::create("ui/menu/mm_1_1_0.png");
    corner->setAnchorPoint(engine::Vec2(1, 0));
    corner->setPosition(win.width - 20, 20);
    addChild(corner, -1);
    buildMainButtons();
    buildActivityStrip();
    buildJiangHuStrip();
    buildMainMenuStrip();
    // Every build starts with its strips closed, whatever was open before the teardown. A strip
    // that was not made is skipped.
    for (GameMainMenuButtonLayer* s : {m_activityStrip, m_jiangHuStrip, m_mainMenuStrip}) {
        if (s) s->closeAtOnce();
    }
    setTouchEnabled(true);
    schedule(&GameMenuLayer::scheduleProcedureGameData, kRefreshInterval);
    // The entries and marks the timer keeps come with the build, so that a HUD coming back from
    // under a full screen is whole at once rather than a tick later.
    refreshTimedEntries();
    // This is markNotices and not refreshNotices, which would also run the schedule poll: a
    // rebuild while the tick counter stands at 30 or 90 thus sends no request of its own.
    markNotices();
    // With no chat cache at this moment, nothing is registered here.
    if (GameChatMessageCache* chat = GameChatMessageCache::existing()) {
        chat->registerNewChatMsgPush(kChatPushKey, this, &GameMenuLayer::chatPushMessageCallback);
    }
    // Comes last, as it stores the positions the steps above have settled.
    recordMainAnchors();
}

// Placed its own height below the window's top: a bar 80 high in a window of 640 goes to y 560. If
// it can't be made, the menus count its size as 0.
void GameMenuLayer::buildStatusBar() {
    m_playerInfo = GamePalyerInfoLayer::create(this, &GameMenuLayer::controlPalyerInfoCallback);
    if (!m_playerInfo) return;
    m_playerInfo->setPosition(0, windowSize().height - m_playerInfo->contentSize().height);
    addChild(m_playerInfo, 1);
}

// Up to step 11 none of these entries is made, so code using the mail, task or liveness item must
// allow for null.
void GameMenuLayer::buildTopMenu() {
    if (GAME_GUID_NEW) return;
    engine::Size win = windowSize();
    // A bar 300 wide puts the menu at x 310; without a bar it starts at x 10.
    float barWidth = m_playerInfo ? m_playerInfo->contentSize().width : 0;
    m_topMenu = sideMenu(win.width, 40, engine::Vec2(0, 1), engine::Vec2(barWidth + 10, win.height - 5));
    auto top = &GameMenuLayer::menuTopMenuItemCallback;
    engine::MenuItemImage* rank = menuImage("ui/menu/mm_8_1.png", "ui/menu/mm_8_2.png", hud::kRank, top);
    m_mailItem = menuImage("ui/menu/mm_10_1.png", "ui/menu/mm_10_2.png", hud::kMail, top);
    m_livenessItem = menuImage("ui/menu/mm_3_1.png", "ui/menu/mm_3_2.png", hud::kLiveness, top);
    m_wulingRecordItem = menuImage("ui/menu/mm_16_1.png", "ui/menu/mm_16_2.png", hud::kWulingRecord, top);
    m_taskItem = menuImage("ui/menu/mm_17_1.png", "ui/menu/mm_17_2.png", hud::kTask, top);
    engine::MenuItemImage* help = menuImage("ui/menu/helpup.png", "ui/menu/helpdown.png", hud::kHelp, top);
    for (engine::MenuItemImage* item :
         {rank, m_mailItem, m_livenessItem, m_wulingRecordItem, m_taskItem, help}) {
        if (item) m_topMenu->addChild(item, 1);
    }
    // Aligned once all entries are in, since the layout covers only the items the menu holds at
    // that time.
    m_topMenu->alignItemsHorizontallyByAnchor(kTopMenuSpacing);
    addChild(m_topMenu, 1);
}

// Hangs 10 below the status bar: with a window 640 high and a bar of 80 its top is at y 550, which
// the right menu then shares.
void GameMenuLayer::buildLeftMenu() {
    engine::Size win = windowSize();
    float barHeight = m_playerInfo ? m_playerInfo->contentSize().height : 0;
    m_leftMenu = sideMenu(kSideMenuWidth, win.height, engine::Vec2(0, 1),
                          engine::Vec2(10, win.height - barHeight - 10));
    auto left = &GameMenuLayer::menuLeftMenuItemCallback;
    m_scheduleItem = menuImage("ui/menu/mm_11_1.png", "ui/menu/mm_11_2.png", hud::kSchedule, left);
    if (m_scheduleItem) m_leftMenu->addChild(m_scheduleItem, 1);
    m_leftMenu->alignItemsVerticallyByAnchor(kSideMenuSpacing);
    // The schedule entry above is there at every guide step, the recharge entry only from step 12.
    // Each later addition needs a new alignment to get its place in the column.
    if (!GAME_GUID_NEW) {
        if (auto* recharge = menuImage("ui/menu/mm_13_1.png", "ui/menu/mm_13_2.png", hud::kRecharge, left)) {
            m_leftMenu->addChild(recharge, 1);
        }
        m_leftMenu->alignItemsVerticallyByAnchor(kSideMenuSpacing);
    }
    addChild(m_leftMenu, 1);
    // Depends on the feature alone and not on the guide step, so it can show while the recharge
    // entry is still held back.
    if (GameUnopenedFun::isFunOpen(kFunPavilion)) {
        // It sits on the left, yet answers with the right menu's entries.
        m_pavilionItem = menuImage("ui/menu/mm_25_1.png", "ui/menu/mm_25_2.png", hud::kPavilion,
                                   &GameMenuLayer::menuRightMenuItemCallback);
        if (m_pavilionItem) m_leftMenu->addChild(m_pavilionItem, 3);
        m_leftMenu->alignItemsVerticallyByAnchor(kSideMenuSpacing);
    }
}

// When this returns early the right menu is not made, and the timer's refresh then adds no exam or
// fight entries, as it gives up without a right menu.
void GameMenuLayer::buildRightMenu() {
    if (GAME_GUID_NEW) return;
    engine::Size win = windowSize();
    float y = m_leftMenu ? m_leftMenu->positionY() : win.height;
    // The x of width - 50 is repeated in refreshTimedEntry, which slides the menu there when it
    // stands elsewhere. Change both together, or a new entry will move a menu that was never
    // swiped.
    m_rightMenu = sideMenu(kSideMenuWidth, win.height, engine::Vec2(1, 1), engine::Vec2(win.width - 50, y));
    m_hotActivityItem = menuImage("ui/menu/huobaohuodong_up.png", "ui/menu/huobaohuodong_down.png",
                                  hud::kHotActivity, &GameMenuLayer::menuRightMenuItemCallback);
    if (m_hotActivityItem) m_rightMenu->addChild(m_hotActivityItem, 1);
    m_rightMenu->alignItemsVerticallyByAnchor(kSideMenuSpacing);
    addChild(m_rightMenu, 1);
    // The online reward's entry, with the time really left since its state arrived.
    m_rewards->setRightMenu(m_rightMenu, this, &GameMenuLayer::menuRightMenuItemCallback);
    // Takes no argument, so the menu and the handler must have been handed over first.
    m_rewards->newOnlineRewardControl();
}

// Makes two of the three round buttons; the activity button is made along with its strip. The
// first one made here also serves as the reference point for two strips, so it has to exist before
// they are built.
void GameMenuLayer::buildMainButtons() {
    engine::Size win = windowSize();
    auto click = &GameMenuLayer::menuMainMenuButtonCallback;
    m_jiangHuButton =
        GameMainMenuButton::create("ui/menu/mm_1_1_5.png", "ui/menu/mm_1_1_6.png", this, click, "");
    if (m_jiangHuButton) {
        m_jiangHuButton->setPosition(win.width - 205, 94);
        addChild(m_jiangHuButton, 2, hud::kJiangHuButton);
    }
    m_mainMenuButton =
        GameMainMenuButton::create("ui/menu/mm_1_1_1.png", "ui/menu/mm_1_1_2.png", this, click, "");
    if (m_mainMenuButton) {
        m_mainMenuButton->setPosition(win.width - 64, 60);
        addChild(m_mainMenuButton, 2, hud::kMainMenuButton);
    }
}

// Turns captions into items in the given order, leaving out those that can't be made. Unlike
// menuImage it sets no tag. The strip comes back without a position or a parent, and possibly
// null, so the caller places and adds it.
GameMainMenuButtonLayer* GameMenuLayer::makeStrip(const std::vector<std::string_view>& captions,
                                                  void (GameMenuLayer::*handler)(engine::Ref*)) {
    std::vector<engine::MenuItem*> items;
    for (std::string_view caption : captions) {
        GameMenuItemImage* item = GameMenuItemImage::createWithLabel(
            caption, this, [this, handler](engine::MenuItem* sender) { (this->*handler)(sender); });
        if (item) items.push_back(item);
    }
    return GameMainMenuButtonLayer::create(items);
}

void GameMenuLayer::buildActivityStrip() {
    struct Entry {
        std::string_view caption;
        int fun;
    };
    const Entry entries[] = {{"乐理", kFunMusic}, {"闯关", kFunStagePass}, {"爬塔", kFunTower},
                             {"肉身", kFunBody},  {"游历", kFunTour},      {"比武", kFunArena},
                             {"寻宝", kFunFete}};
    // Open features keep the table's order: with only kFunTower and kFunArena open, the strip
    // reads "爬塔", "比武".
    std::vector<std::string_view> captions;
    for (const Entry& e : entries) {
        if (GameUnopenedFun::isFunOpen(e.fun)) captions.push_back(e.caption);
    }
    m_activityStrip = makeStrip(captions, &GameMenuLayer::menuActivityItemCallback);
    if (!m_activityStrip) return;
    engine::Size win = windowSize();
    // Made only after the strip exists, so no button appears without a strip to open. fitRightMenu
    // measures from the main menu button when this one is missing.
    m_activityButton = GameMainMenuButton::create("ui/menu/mm_1_1_3.png", "ui/menu/mm_1_1_4.png", this,
                                                  &GameMenuLayer::menuMainMenuButtonCallback, "");
    if (!m_activityButton) return;
    m_activityButton->setPosition(win.width - 89, 170);
    addChild(m_activityButton, 2, hud::kActivityButton);
    // Starts at the button's left edge, taking its position as the centre: a button at x 871 and
    // 80 wide puts the strip at x 831. Depth 3 draws it over the round buttons at 2.
    m_activityStrip->setPosition(m_activityButton->positionX() - m_activityButton->contentSize().width / 2,
                                 m_activityButton->positionY());
    addChild(m_activityStrip, 3);
}

void GameMenuLayer::buildJiangHuStrip() {
    std::vector<std::string_view> captions;
    // Step 8 gives "世界" alone, step 9 gives "武林", "城镇", "世界", and step 10 adds "区域" at the end.
    if (m_guideStep > 8) captions.insert(captions.end(), {"武林", "城镇"});
    captions.push_back("世界");
    if (m_guideStep > 9) captions.push_back("区域");
    m_jiangHuStrip = makeStrip(captions, &GameMenuLayer::menuJiangHuItemCallback);
    if (!m_jiangHuStrip || !m_jiangHuButton) return;
    m_jiangHuStrip->setPosition(m_jiangHuButton->positionX() - m_jiangHuButton->contentSize().width / 2,
                                m_jiangHuButton->positionY());
    addChild(m_jiangHuStrip, 3);
}

void GameMenuLayer::buildMainMenuStrip() {
    std::vector<std::string_view> captions;
    // The tests are split up to keep the display order. Step 6 shows only "家将"; steps 7 to 13 put
    // "天赋" before it; step 14 gives "系统", "社交", "天赋", "背包", "家将"; and from step 19 "帮派" stands
    // second.
    if (m_guideStep > 13) captions.push_back("系统");
    if (m_guideStep > 18) captions.push_back("帮派");
    if (m_guideStep > 13) captions.push_back("社交");
    if (m_guideStep > 6) captions.push_back("天赋");
    if (m_guideStep > 13) captions.push_back("背包");
    captions.push_back("家将");
    m_mainMenuStrip = makeStrip(captions, &GameMenuLayer::menuMainMenuItemCallback);
    if (!m_mainMenuStrip || !m_jiangHuButton) return;
    // Placed from the first round button and not from the main menu's own: that button is at width
    // - 205 and y 94, so the strip lands at width - 157 and y 74.
    m_mainMenuStrip->setPosition(m_jiangHuButton->positionX() + 48, m_jiangHuButton->positionY() - 20);
    addChild(m_mainMenuStrip, 3);
}

// Recorded once per HUD object, keeping points stored earlier under the same keys.
void GameMenuLayer::recordMainAnchors() {
    if (!m_mainAnchorsRecorded) {
        m_mainAnchorsRecorded = true;
        struct Anchor {
            engine::Node* node;
            int key;
        };
        const Anchor anchors[] = {{m_mainMenuButton, hud::kAnchorMainMenuButton},
                                  {m_jiangHuButton, hud::kAnchorJiangHuButton},
                                  {m_activityButton, hud::kAnchorActivityButton},
                                  {m_scheduleItem, hud::kAnchorSchedule},
                                  {m_chatButton, hud::kAnchorChatButton}};
        for (const Anchor& a : anchors) {
            if (a.node) GameGuideCache::setRectPoint(a.key, worldPositionOf(a.node), false);
        }
    }
    // These two have a flag of their own because the top menu is absent up to step 11: they are
    // recorded in the first build that has both items, which may come long after the other
    // anchors.
    if (!m_taskAnchorsRecorded && m_taskItem && m_wulingRecordItem) {
        m_taskAnchorsRecorded = true;
        GameGuideCache::setRectPoint(hud::kAnchorTask, worldPositionOf(m_taskItem), false);
        GameGuideCache::setRectPoint(hud::kAnchorWulingRecord, worldPositionOf(m_wulingRecordItem), false);
    }
}
