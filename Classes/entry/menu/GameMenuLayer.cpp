/*
 * Runs the HUD over the map: main buttons with their pop-up strips, and side menus that slide in
 * and out on an edge swipe. The HUD is built on entry and torn down on exit, so its child pointers
 * are useful only in between. A tap on a main button reaches menuMainMenuButtonCallback, which
 * closes the other strips and hands its own to switchStrip, where the animation starts.
 * m_clickGuard turns further taps away while one is being handled; when a strip opens under a
 * guide overlay, recordStripAnchors gives it back.
 */
#include "entry/menu/GameMenuLayer.h"

#include "common/Request.h"
#include "common/menus/GameMenuItemImage.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMainMenuButtonLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/reward/GameMenuRewards.h"
#include "social/chat/GameChatMessageCache.h"
#include "ui/GameTouchMenu.h"

bool GAME_GUID_NEW = true;

namespace {

// Length of one phase. A strip opens or closes in two phases, so it takes 0.2 seconds under the
// guide and 0.5 otherwise.
constexpr float kGuideStripTime = 0.1f;
constexpr float kStripTime = 0.25f;
// Must outlast the 0.2 seconds a strip needs to open under the guide, or the anchors would be
// recorded while the entries are still moving.
constexpr float kAnchorDelay = 0.5f;
constexpr float kSideMenuMoveTime = 0.5f;
constexpr float kLeftMenuShownX = 10;
constexpr float kLeftMenuHiddenX = -80;

engine::Size windowSize() {
    return engine::Director::instance().winSize();
}

}  // namespace

GameMenuLayer* GameMenuLayer::create() {
    return engine::create<GameMenuLayer>();
}

bool GameMenuLayer::init() {
    if (!GameLayer::init()) return false;
    setTouchPriority(kTouchPriority);
    setTouchSwallows(true);
    m_handlers.on(msg::kExamEnter, &GameMenuLayer::onMsg);
    m_rewards = GameMenuRewards::create();
    GameMenuRewards::postOnlineReward();
    return true;
}

GameMenuLayer::~GameMenuLayer() = default;

void GameMenuLayer::onEnter() {
    GameLayer::onEnter();
    buildHud();
}

void GameMenuLayer::onExit() {
    tearDown();
    GameLayer::onExit();
}

void GameMenuLayer::tearDown() {
    m_exitMark = true;
    unschedule(&GameMenuLayer::scheduleProcedureGameData);
    // A pending recording would otherwise run after the strips are gone and still move the guide
    // on.
    unschedule(&GameMenuLayer::recordStripAnchors);
    if (GameChatMessageCache* chat = GameChatMessageCache::existing())
        chat->unregisterNewChatMsgPush(kChatPushKey);
    removeAllChildren(true);
    // removeAllChildren has just dropped the HUD, so the pointers are cleared; mainButton and
    // strip then return null, and the strip methods have nothing to touch.
    m_playerInfo = nullptr;
    m_mailItem = m_livenessItem = m_scheduleItem = m_pavilionItem = nullptr;
    m_wulingRecordItem = m_taskItem = m_hotActivityItem = nullptr;
    m_examItem = m_legionFightItem = m_forceFightItem = nullptr;
    m_chatButton = nullptr;
    m_topMenu = m_rightMenu = m_leftMenu = nullptr;
    m_activityButton = m_jiangHuButton = m_mainMenuButton = nullptr;
    m_activityStrip = m_jiangHuStrip = m_mainMenuStrip = nullptr;
    m_taskBlink = m_scheduleBlink = m_mailBlink = m_livenessBlink = m_hotActivityBlink = false;
    // The guard can still be down if the exit came before recordStripAnchors ran, and the next HUD
    // would then ignore its main buttons.
    m_clickGuard = true;
}

// Gives null for an unknown tag and while no HUD is built; closeStripOf relies on both.
GameMainMenuButton* GameMenuLayer::mainButton(int tag) const {
    switch (tag) {
        case hud::kActivityButton:
            return m_activityButton;
        case hud::kJiangHuButton:
            return m_jiangHuButton;
        case hud::kMainMenuButton:
            return m_mainMenuButton;
        default:
            return nullptr;
    }
}

GameMainMenuButtonLayer* GameMenuLayer::strip(int buttonTag) const {
    switch (buttonTag) {
        case hud::kActivityButton:
            return m_activityStrip;
        case hud::kJiangHuButton:
            return m_jiangHuStrip;
        case hud::kMainMenuButton:
            return m_mainMenuStrip;
        default:
            return nullptr;
    }
}

// ---- Strips ----

float GameMenuLayer::stripDuration() const {
    return GameNewbieGuideManager::hasTopLayer() ? kGuideStripTime : kStripTime;
}

void GameMenuLayer::switchMenuActivityItemLayer(bool hide) {
    switchStrip(m_activityStrip, m_activityButton, hide);
}

void GameMenuLayer::switchMenuJiangHuItemLayer(bool hide) {
    switchStrip(m_jiangHuStrip, m_jiangHuButton, hide);
}

// The main-menu strip sits beside the jianghu button and folds into it.
void GameMenuLayer::switchMenuMainMenuItemLayer(bool hide) {
    switchStrip(m_mainMenuStrip, m_jiangHuButton, hide);
}

void GameMenuLayer::switchStrip(GameMainMenuButtonLayer* strip, GameMainMenuButton* collapseInto, bool hide) {
    // A strip without entries is null. The guard is given back here so that the other buttons keep
    // working.
    if (!strip) {
        m_clickGuard = true;
        return;
    }
    float x = stripDuration();
    if (hide) {
        // The button's position is in this layer's space, while hideAction expects a world point.
        engine::Vec2 point =
            collapseInto ? convertToWorldSpace(collapseInto->position()) : engine::Vec2(0, 0);
        strip->hideAction(point, 0, x, x, x);
        // Given back while the strip is still folding, which works because the next show or hide
        // stops the running actions first.
        m_clickGuard = true;
        return;
    }
    if (!GameNewbieGuideManager::hasTopLayer()) {
        strip->showAction(0, x, x, x);
        m_clickGuard = true;
        return;
    }
    // Under the guide the overlay holds every touch until the entries have settled and their
    // anchors are known; only then does the guide move on to point at one of them.
    GameGuideLayer::setRectBoxEventTouchOver();
    strip->showAction(0, x, x, x);
    scheduleOnce(&GameMenuLayer::recordStripAnchors, kAnchorDelay);
}

void GameMenuLayer::recordStripAnchors(float) {
    struct Anchor {
        GameMainMenuButtonLayer* strip;
        std::string_view caption;
        int key;
    };
    // The captions must equal the entries' label text exactly, since itemWithCaption compares the
    // two; an entry renamed elsewhere would lose its anchor with no error.
    const Anchor anchors[] = {
        {m_mainMenuStrip, "家将", hud::kAnchorGenerals}, {m_mainMenuStrip, "天赋", hud::kAnchorTalent},
        {m_mainMenuStrip, "帮派", hud::kAnchorLegion},   {m_jiangHuStrip, "世界", hud::kAnchorWorld},
        {m_jiangHuStrip, "武林", hud::kAnchorWuling},    {m_jiangHuStrip, "区域", hud::kAnchorArea}};
    for (const Anchor& a : anchors) {
        // Early in the guide most entries are not built: those are skipped, not stored at (0, 0).
        engine::MenuItem* item = a.strip ? a.strip->itemWithCaption(a.caption) : nullptr;
        if (!item || !item->parent()) continue;
        // An entry's position is relative to its parent, so the parent turns it into a world
        // point.
        GameGuideCache::setRectPoint(a.key, item->parent()->convertToWorldSpace(item->position()), true);
    }
    GameGuideLayer::toShowNextGuide(0);
    m_clickGuard = true;
}

void GameMenuLayer::closeStripOf(int buttonTag) {
    GameMainMenuButton* button = mainButton(buttonTag);
    // An enabled button means its strip is already closed, so a repeated call does nothing.
    if (!button || button->isEnabled()) return;
    switch (buttonTag) {
        case hud::kActivityButton:
            switchMenuActivityItemLayer(true);
            break;
        case hud::kJiangHuButton:
            switchMenuJiangHuItemLayer(true);
            break;
        // Only the main-menu tag gets here, because mainButton has returned null for unknown ones.
        default:
            switchMenuMainMenuItemLayer(true);
            break;
    }
    // No tap flipped the flag on this path, so it is set by hand. Left disabled, the button would
    // keep its "close" picture and the next tap would ask to hide a strip that is already closed.
    button->setEnabled(true);
}

void GameMenuLayer::closeAllStrips() {
    closeStripOf(hud::kActivityButton);
    closeStripOf(hud::kJiangHuButton);
    closeStripOf(hud::kMainMenuButton);
}

void GameMenuLayer::menuMainMenuButtonCallback(engine::Ref* sender) {
    auto* button = dynamic_cast<GameMainMenuButton*>(sender);
    if (!m_clickGuard || !button) return;
    m_clickGuard = false;
    // The button flips its flag before it calls: a tap on a closed strip arrives with isEnabled()
    // false, so `hide` is false and the strip opens.
    bool closed = button->isEnabled();
    switch (button->tag()) {
        case hud::kActivityButton:
            closeStripOf(hud::kJiangHuButton);
            closeStripOf(hud::kMainMenuButton);
            switchMenuActivityItemLayer(closed);
            break;
        case hud::kJiangHuButton:
            closeStripOf(hud::kActivityButton);
            closeStripOf(hud::kMainMenuButton);
            switchMenuJiangHuItemLayer(closed);
            break;
        case hud::kMainMenuButton:
            closeStripOf(hud::kJiangHuButton);
            closeStripOf(hud::kActivityButton);
            switchMenuMainMenuItemLayer(closed);
            break;
        default:
            break;
    }
}

// ---- Touch ----

bool GameMenuLayer::onTouchBegan(engine::Touch* touch) {
    if (GameNewbieGuideManager::hasTopLayer()) return false;
    engine::Size win = windowSize();
    m_touchStart = touch->location();
    // A touch near the left or right edge, clear of the top and bottom, is claimed as the start of
    // a swipe. Any other touch folds the open strips and is left for the layers below.
    bool edge = m_touchStart.x <= kEdgeZone || m_touchStart.x >= win.width - kEdgeZone;
    if (edge && m_touchStart.y > kEdgeZone && m_touchStart.y < win.height - kEdgeZone) return true;
    closeAllStrips();
    return false;
}

void GameMenuLayer::onTouchEnded(engine::Touch* touch) {
    engine::Size win = windowSize();
    float dx = touch->location().x - m_touchStart.x;
    auto slide = [](GameTouchMenu* menu, float x) {
        if (!menu) return;
        menu->runAction(engine::MoveTo::create(kSideMenuMoveTime, engine::Vec2(x, menu->positionY())));
    };
    // The side is decided by where the touch began, so the swipe may end anywhere; a sideways move
    // shorter than kSwipeDistance changes nothing.
    if (m_touchStart.x <= kEdgeZone) {
        if (dx <= -kSwipeDistance) slide(m_leftMenu, kLeftMenuHiddenX);
        if (dx >= kSwipeDistance) slide(m_leftMenu, kLeftMenuShownX);
    } else if (m_touchStart.x >= win.width - kEdgeZone) {
        // The right menu's places depend on the window and, when hidden, on its own width: in a
        // window 960 wide, a menu 80 wide is shown at x = 910 and hidden at 1050.
        if (dx <= -kSwipeDistance) slide(m_rightMenu, win.width - 50);
        if (dx >= kSwipeDistance && m_rightMenu) {
            slide(m_rightMenu, win.width + 10 + m_rightMenu->contentSize().width);
        }
    }
}
