// Keeping the HUD current while it shows: every 1.5 s the status bar takes the player's new
// numbers, the entries of features open for a while come and go with their flags, waiting news
// makes its entry blink, and the schedule's notice is polled. Chat lines appear as they arrive.
#include "base/GameLabelTTF.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "common/StackMessages.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/MenuTags.h"
#include "entry/status/GamePalyerInfoLayer.h"
#include "social/chat/GameChatInfoPanel.h"
#include "social/chat/GameChatLayer.h"
#include "social/chat/GameSystemBBS.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"

namespace {

constexpr int kPollTicks[] = {30, 90};
constexpr int kCounterWrap = 127;
constexpr float kBlinkTime = 0.5f;
constexpr float kMailMarkBlinkTime = 1.0f;
constexpr float kChatLineWidth = 220;
constexpr float kChatFontSize = 19.8f;
constexpr float kSideMenuSpacing = 20;

// Fades in and out (or out and in) for ever.
void blink(engine::Node* node, float seconds, bool outFirst = false) {
    if (!node) return;
    engine::FiniteTimeAction* in = engine::FadeIn::create(seconds);
    engine::FiniteTimeAction* out = engine::FadeOut::create(seconds);
    node->runAction(engine::RepeatForever::create(outFirst ? engine::Sequence::create(out, in)
                                                           : engine::Sequence::create(in, out)));
}

}  // namespace

void GameMenuLayer::scheduleProcedureGameData(float) {
    refreshPlayerInfo();
    refreshTimedEntries();
    refreshNotices();
    m_tickCounter += 1;
    if (m_tickCounter == kCounterWrap) m_tickCounter = 1;
}

void GameMenuLayer::refreshPlayerInfo() {
    GameLayerManager* manager = GameLayerManager::instance();
    if (!manager || !manager->m_userDataChanged) return;
    manager->m_userDataChanged = false;
    const LoginUserData user = manager->m_userData;
    if (!m_playerInfo) return;
    m_playerInfo->updateEnergy(user.m_energy, user.m_energyMax);
    m_playerInfo->updateGold(user.m_gold);
    m_playerInfo->updateMoney(user.m_coin, user.m_coinLimit);
    m_playerInfo->updateLevel(user.m_level);
}

void GameMenuLayer::refreshTimedEntries() {
    GameLayerManager* manager = GameLayerManager::instance();
    if (!manager) return;
    refreshTimedEntry(manager->m_userData.m_examOpen, m_examItem, "ui/menu/mm_5_1.png", "ui/menu/mm_5_2.png",
                      hud::kExam);
    refreshTimedEntry(manager->m_legionFightOpen, m_legionFightItem, "ui/menu/mm_14_1.png",
                      "ui/menu/mm_14_2.png", hud::kLegionFight);
    refreshTimedEntry(manager->m_forceFightOpen, m_forceFightItem, "ui/menu/mm_24_1.png",
                      "ui/menu/mm_24_2.png", hud::kForceFight);
    fitRightMenu();
}

// Every entry of the right menu at once is a longer column than the room above the round
// buttons: it is then drawn smaller rather than over "历练". Done on each refresh, so an entry
// that came meanwhile another way (the online reward) is taken in too.
void GameMenuLayer::fitRightMenu() {
    if (!m_rightMenu) return;
    float needed = 0;
    int count = 0;
    for (engine::MenuItem* item : m_rightMenu->items()) {
        needed += item->contentSize().height * item->scaleY();
        ++count;
    }
    if (count > 1) needed += kSideMenuSpacing * static_cast<float>(count - 1);
    engine::Node* below = m_activityButton ? m_activityButton : m_mainMenuButton;
    float floor = below ? below->boundingBox().maxY() + kSideMenuSpacing / 2 : 0;
    float room = m_rightMenu->positionY() - floor;
    m_rightMenu->setScale(needed > room && room > 0 ? room / needed : 1.0f);
}

void GameMenuLayer::refreshTimedEntry(bool open, engine::MenuItemImage*& entry, const char* normal,
                                      const char* selected, int tag) {
    if (!m_rightMenu) return;
    if (open && !entry) {
        entry = menuImage(normal, selected, tag, &GameMenuLayer::menuRightMenuItemCallback);
        if (!entry) return;
        blink(entry, kBlinkTime, true);
        m_rightMenu->addChild(entry, 2, tag);
        m_rightMenu->alignItemsVerticallyByAnchor(kSideMenuSpacing);
        // A menu swiped out of view comes back to show the new entry.
        float x = engine::Director::instance().winSize().width - 50;
        if (m_rightMenu->positionX() != x)
            m_rightMenu->runAction(engine::MoveTo::create(0.5f, engine::Vec2(x, m_rightMenu->positionY())));
    } else if (!open && entry) {
        m_rightMenu->removeChild(entry, true);
        entry = nullptr;
        m_rightMenu->alignItemsVerticallyByAnchor(kSideMenuSpacing);
    }
}

void GameMenuLayer::refreshNotices() {
    markNotices();
    GameLayerManager* manager = GameLayerManager::instance();
    if (manager && !manager->m_scheduleFlag &&
        (m_tickCounter == kPollTicks[0] || m_tickCounter == kPollTicks[1]))
        sendUnlocked(msg::kSchedulePush);
}

// Marks are made once per build and then left to run: a flag cleared meanwhile does not stop
// them before the next build.
void GameMenuLayer::markNotices() {
    GameLayerManager* manager = GameLayerManager::instance();
    if (!manager) return;
    if (manager->m_newMailFlag && m_mailItem && !m_mailBlink) {
        m_mailBlink = true;
        m_mailItem->removeAllChildrenByTag(hud::kNewMailMark);
        engine::Sprite* mark = engine::Sprite::create("ui/flag_new.png");
        mark->setPosition(30, 30);
        m_mailItem->addChild(mark, 2, hud::kNewMailMark);
        blink(mark, kMailMarkBlinkTime);
    }
    if (manager->m_hotActivityFlag && m_hotActivityItem && !m_hotActivityBlink) {
        m_hotActivityBlink = true;
        blink(m_hotActivityItem, kBlinkTime);
    }
    if (manager->m_scheduleFlag && m_scheduleItem && !m_scheduleBlink) {
        m_scheduleBlink = true;
        blink(m_scheduleItem, kBlinkTime);
        engine::Sprite* mark = engine::Sprite::create("ui/GUI_005.png");
        mark->setAnchorPoint(engine::Vec2(0, 0.5f));
        engine::Size size = m_scheduleItem->contentSize();
        mark->setPosition(size.width, size.height / 2);
        m_scheduleItem->addChild(mark);
    }
    if (manager->m_taskFlag && m_taskItem && !m_taskBlink) {
        m_taskBlink = true;
        blink(m_taskItem, kBlinkTime);
    }
    if (manager->m_livenessFlag && m_livenessItem && !m_livenessBlink) {
        m_livenessBlink = true;
        blink(m_livenessItem, kBlinkTime);
    }
}

void GameMenuLayer::chatPushMessageCallback(ChatMsgDto message) {
    if (message.m_type == kChatBulletin) {
        GameLabelTTF* line = GameChatLayer::createLabelByMsgData(message, 0, kChatFontSize);
        if (auto* bulletin = dynamic_cast<GameSystemBBS*>(getChildByTag(hud::kBulletin))) {
            bulletin->pushBBSLabel(line);
        } else if (GameSystemBBS* created = GameSystemBBS::create(line)) {
            addChild(created, 1, hud::kBulletin);
        }
    } else {
        removeAllChildrenByTag(hud::kChatLine);
        GameLabelTTF* line = GameChatLayer::createLabelByMsgData(message, kChatLineWidth, kChatFontSize);
        if (GameChatInfoPanel* panel = GameChatInfoPanel::create(line)) {
            panel->setPosition(10, 90);
            addChild(panel, 1, hud::kChatLine);
        }
        if (message.m_type == kChatPrivate && m_chatButton) blink(m_chatButton, kBlinkTime);
    }
}
