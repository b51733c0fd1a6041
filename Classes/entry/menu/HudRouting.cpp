// Where each HUD entry leads: the screens it pushes, the body it puts under the HUD, or the
// feature it asks the server to open.
#include "activity/centre/GameHotActivityLayer.h"
#include "activity/liveness/GameLivenessLayer.h"
#include "activity/task/GameTaskLayer.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "common/menus/GameMenuItemImage.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/main/GameMainLayer.h"
#include "entry/menu/GameMainMenuButton.h"
#include "entry/menu/GameMenuLayer.h"
#include "entry/menu/GameMenuSystem.h"
#include "entry/menu/MenuTags.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/recharge/GameRechargeLayer.h"
#include "entry/reward/GameMenuRewards.h"
#include "entry/schedule/GameQuickenManager.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "entry/userinfo/GameUserInfoLayer.h"
#include "general/body/GameBodyLayer.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/music/GameMusicTheoryLayer.h"
#include "general/pavilion/GamePavilionLayer.h"
#include "general/talent/GameGeniusLayer.h"
#include "help/helpdesk/GameHelpLayer.h"
#include "item/bag/GameBagLayer.h"
#include "legion/window/GameLegionLayer.h"
#include "social/chat/GameChatLayer.h"
#include "social/mail/GameMailLayer.h"
#include "social/rank/GameRankLayer.h"
#include "social/social/GameSocialLayer.h"
#include "world/area/GameAreaLayer.h"
#include "world/exam/GameExamLayer.h"
#include "world/fete/GameFeteLayer.h"
#include "world/town/GameTownLayer.h"
#include "world/worldmap/GameWorldLayer.h"
#include "world/wuling/GameWulingLayer.h"
#include "world/wuling/WulingRecordLayer.h"

namespace {

// These numbers choose what a screen shows first, so they have to agree with the numbering inside
// GameGeneralLayer and GameLegionLayer. The legion screen has three ways in: panel 0 from the main
// menu, and panels 5 and 6 from the two fight entries on the right.
constexpr int kGeneralsFirstTab = 0;
constexpr int kLegionFirstPanel = 0;
constexpr int kLegionFightPanel = 5;
constexpr int kForceFightPanel = 6;
constexpr int kWholeArea = -2;

void push(GameLayer* screen) {
    GameLayerManager::addLayer(screen, false);
}

// The caller has already created the body when this runs, so without a main layer the new body is
// simply not installed and nothing is replaced.
void replaceBody(engine::Layer* body) {
    if (GameMainLayer* main = GameMainLayer::existing()) main->replaceBodyLayer(body);
}

// Only sends the request and pushes no screen itself.
void askToOpen(int fun) {
    GameUnopenedFun::Instance()->requestOpenFunWithId(fun);
}

// Gives callers something to read even before the layer manager exists: they then get the fields
// of one shared default record. Otherwise the reference points into the manager, so read what is
// needed and don't keep it.
const LoginUserData& player() {
    static const LoginUserData none;
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? manager->m_userData : none;
}

// The tag of a clicked image entry; -1 for any other sender.
int entryTag(engine::Ref* sender) {
    // A null sender also ends up as -1, because the cast of null is null. No tag in hud is
    // negative, so -1 falls to the default branch of each switch below.
    auto* item = dynamic_cast<engine::MenuItemImage*>(sender);
    return item ? item->tag() : -1;
}

// Casts to the game's own item class, not the engine's, since the label text lives there. Callers
// take an empty caption as "not one of ours" and return before they touch their menu.
std::string entryCaption(engine::Ref* sender) {
    auto* item = dynamic_cast<GameMenuItemImage*>(sender);
    return item ? item->getLabelText() : std::string();
}

}  // namespace

void GameMenuLayer::menuTopMenuItemCallback(engine::Ref* sender) {
    switch (entryTag(sender)) {
        case hud::kRank:
            push(GameRankLayer::create());
            break;
        case hud::kMail:
            push(GameMailLayer::create(nullptr));
            break;
        case hud::kLiveness:
            push(GameLivenessLayer::create());
            break;
        case hud::kWulingRecord:
            push(WulingRecordLayer::create());
            // The guide moves on after the push, so its next step starts with the record screen
            // already handed to the layer manager.
            GameGuideLayer::toShowNextGuide(0);
            break;
        case hud::kTask:
            push(GameTaskLayer::create());
            break;
        case hud::kHelp:
            push(GameHelpLayer::create());
            break;
        default:
            break;
    }
}

void GameMenuLayer::menuLeftMenuItemCallback(engine::Ref* sender) {
    switch (entryTag(sender)) {
        case hud::kSchedule:
            push(GameQuickenManager::create());
            break;
        case hud::kRecharge:
            push(GameRechargeLayer::create());
            break;
        case hud::kShare:
            // Sharing leaves the HUD as it is: the call ends in the publisher bridge and no screen
            // is pushed.
            PlatformHelper::SharedInstance()->EnterPlatform();
            break;
        default:
            break;
    }
}

// Clears the flag and opens the same screen as the kHotActivity case of menuRightMenuItemCallback,
// but leaves the right menu item's running actions alone.
void GameMenuLayer::menuRightMenuHotActivityCallback(engine::Ref* /*sender*/) {
    if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_hotActivityFlag = false;
    push(GameHotActivityLayer::create());
}

void GameMenuLayer::menuRightMenuItemCallback(engine::Ref* sender) {
    switch (entryTag(sender)) {
        case hud::kHotActivity:
            if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_hotActivityFlag = false;
            if (m_hotActivityItem) {
                // A stopped action leaves the item at whatever opacity it had reached, so full
                // opacity, 255, has to be set back by hand.
                m_hotActivityItem->stopAllActions();
                m_hotActivityItem->setOpacity(255);
            }
            push(GameHotActivityLayer::create());
            break;
        case hud::kExam:
            // A second tap past the wait would bring a second exam.
            if (!m_examEntries.awaiting()) m_examEntries.askLocked(ShownScreen::now());
            break;
        case hud::kLegionFight:
            // Ids of 0 and below count as belonging to no legion, and the player gets a message
            // instead of the screen.
            if (player().m_legionId > 0) {
                push(GameLegionLayer::create(kLegionFightPanel));
            } else {
                GameScene::popMessage("先加入一个帮派才能参加帮派战", kToastSize);
            }
            break;
        case hud::kForceFight:
            // The force fight shares the legion screen but is guarded by its own id, so a player
            // in a legion without a force is still turned away here.
            if (player().m_forceId > 0) {
                push(GameLegionLayer::create(kForceFightPanel));
            } else {
                GameScene::popMessage("先加入一个势力才能参加势力战", kToastSize);
            }
            break;
        // The tag is listed among the left menu's in MenuTags.h, yet it is handled here; the left
        // callback would ignore it.
        case hud::kPavilion:
            push(GamePavilionLayer::create());
            break;
        case hud::kOnlineReward:
            m_rewards->openOnlineRewardDialog();
            break;
        case hud::kGiftBag:
            m_rewards->openGiftBagDialog();
            break;
        default:
            break;
    }
}

// Entries are told apart by their visible text, compared byte for byte, so a reworded label must
// be changed here too. An unknown caption that isn't empty still switches the menu and enables its
// button, but opens nothing.
void GameMenuLayer::menuMainMenuItemCallback(engine::Ref* sender) {
    std::string caption = entryCaption(sender);
    if (caption.empty()) return;
    switchMenuMainMenuItemLayer(true);
    if (m_mainMenuButton) m_mainMenuButton->setEnabled(true);
    if (caption == "家将") {
        push(GameGeneralLayer::create(kGeneralsFirstTab));
    } else if (caption == "天赋") {
        push(GameGeniusLayer::create());
    } else if (caption == "背包") {
        push(GameBagLayer::create());
    } else if (caption == "社交") {
        push(GameSocialLayer::create());
    } else if (caption == "帮派") {
        push(GameLegionLayer::create(kLegionFirstPanel));
        GameGuideLayer::toShowNextGuide(0);
    } else if (caption == "系统") {
        push(GameMenuSystem::create());
    }
}

// These entries swap the body under the HUD instead of pushing a screen over it. The menu is
// switched first, before the new body is built.
void GameMenuLayer::menuJiangHuItemCallback(engine::Ref* sender) {
    std::string caption = entryCaption(sender);
    if (caption.empty()) return;
    switchMenuJiangHuItemLayer(true);
    if (m_jiangHuButton) m_jiangHuButton->setEnabled(true);
    if (caption == "武林") {
        replaceBody(GameWulingLayer::create());
    } else if (caption == "城镇") {
        replaceBody(GameTownLayer::create());
    } else if (caption == "世界") {
        replaceBody(GameWorldLayer::create());
    } else if (caption == "区域") {
        replaceBody(GameAreaLayer::create(kWholeArea));
    }
}

// Treasure hunting, body and music cultivation open at once; the others wait for the server.
void GameMenuLayer::menuActivityItemCallback(engine::Ref* sender) {
    std::string caption = entryCaption(sender);
    if (caption.empty()) return;
    switchMenuActivityItemLayer(true);
    if (m_activityButton) m_activityButton->setEnabled(true);
    if (caption == "游历") {
        askToOpen(kFunTour);
    } else if (caption == "寻宝") {
        push(GameFeteLayer::create());
    } else if (caption == "比武") {
        askToOpen(kFunArena);
    } else if (caption == "爬塔") {
        askToOpen(kFunTower);
    } else if (caption == "肉身") {
        push(GameBodyLayer::create());
    } else if (caption == "闯关") {
        askToOpen(kFunStagePass);
    } else if (caption == "乐理") {
        push(GameMusicTheoryLayer::create());
    }
}

void GameMenuLayer::controlChatButtonCallback(engine::Ref*, uint32_t) {
    push(GameChatLayer::create(nullptr, kChatRegion));
}

void GameMenuLayer::controlPalyerInfoCallback(engine::Ref*) {
    push(GameUserInfoLayer::create(player().m_headImage));
}

void GameMenuLayer::onMsg(InputMessage* message) {
    // The handler sees messages by id, and one with another id must not use up the pending exam
    // request.
    if (message->getMsgId() != msg::kExamEnter) return;
    // The answer is taken whatever screen is up, and only then is the screen checked. A player who
    // has moved to another screen meanwhile doesn't get the exam pushed over it.
    std::optional<ShownScreen> askedOn = m_examEntries.answer();
    if (askedOn && askedOn->isShownNow()) push(GameExamLayer::create());
}
