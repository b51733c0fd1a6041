/*
 * Keeps the state of the online reward and the gift bag, and ties the server's messages to the
 * menu entry and the two dialogs. A state message stores the reward and its time and then makes or
 * updates the entry; a claim's reply moves the entry on to the next reward or takes it away.
 * Claims and purchases each go through a book of asks, which holds back a second request while the
 * first is unanswered.
 */
#include "entry/reward/GameMenuRewards.h"

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "engine/core/Log.h"
#include "entry/reward/GameGiftBagDialog.h"
#include "entry/reward/GameMenuOnlineReward.h"
#include "entry/reward/GameOnlineRewardDialog.h"
#include "ui/GameTouchMenu.h"

namespace {

void toast(const std::string& text) {
    GameScene::popMessage(text, GameMenuRewards::kToastSize);
}

// Does nothing for a null node or one that is not a touch menu, so callers may pass a parent
// unchecked.
void realign(engine::Node* menu) {
    if (auto* touchMenu = dynamic_cast<GameTouchMenu*>(menu))
        touchMenu->alignItemsVerticallyByAnchor(GameMenuRewards::kMenuSpacing);
}

}  // namespace

bool GameMenuRewards::init() {
    m_handlers.on({msg::kOnlineRewardState, msg::kOnlineRewardClaim, msg::kGiftBagPush, msg::kGiftBagBuy},
                  &GameMenuRewards::onMsg);
    return true;
}

void GameMenuRewards::postOnlineReward() {
    sendUnlocked(msg::kOnlineRewardState);
}

// Only stores the menu, target and callback. The entry itself is made by newOnlineRewardControl,
// which needs the menu to be set by then.
void GameMenuRewards::setRightMenu(GameTouchMenu* menu, engine::Ref* target,
                                   engine::MenuItem::Callback onClick) {
    m_rightMenu = menu;
    m_clickTarget = target;
    m_onClick = std::move(onClick);
}

// ---- The entry ----

GameMenuOnlineReward* GameMenuRewards::entry() const {
    return m_entry.get();
}

void GameMenuRewards::newOnlineRewardControl() {
    GameTouchMenu* menu = m_rightMenu.get();
    // Without a menu the reward and its time simply stay stored, and a later call can still make
    // the entry from them.
    if (!menu || !m_pending) return;
    if (GameMenuOnlineReward* entry = m_entry.get()) {
        // An entry that is already there takes the new data in place, so the menu does not get a
        // second one.
        entry->initWithData(m_reward, m_remaining.secondsLeft());
        return;
    }
    // Locked so that the target cannot go away while the entry is being made with its bare
    // pointer.
    engine::RefPtr<engine::Ref> target = m_clickTarget.lock();
    GameMenuOnlineReward* entry =
        GameMenuOnlineReward::create(m_reward, m_remaining.secondsLeft(), target.get(), m_onClick);
    if (!entry) return;
    m_entry = entry;
    menu->addChild(entry, 1, kOnlineRewardTag);
    menu->alignItemsVerticallyByAnchor(kMenuSpacing);
}

void GameMenuRewards::removeEntry() {
    GameMenuOnlineReward* entry = m_entry.get();
    GameTouchMenu* menu = m_rightMenu.get();
    // Taken out only if it still hangs in this menu. The reference is dropped in any case, so the
    // next state message makes a new entry.
    if (entry && menu && entry->parent() == menu) {
        menu->removeChild(entry, true);
        menu->alignItemsVerticallyByAnchor(kMenuSpacing);
    }
    m_entry = nullptr;
}

// ---- Dialogs ----

void GameMenuRewards::openOnlineRewardDialog() {
    GameMenuOnlineReward* entry = m_entry.get();
    // The entry still blinks while its claim is out: the reward is not to be claimed twice.
    bool ready = entry && entry->isReady() && !m_claims.awaiting();
    // The dialog opens even when the reward is not ready; the flag tells it which of the two cases
    // it shows.
    GameLayerManager::addLayer(
        GameOnlineRewardDialog::create(m_reward, ready, this, &GameMenuRewards::controlOnlineReWardCallback),
        false);
}

void GameMenuRewards::openGiftBagDialog() {
    if (m_giftGoods.empty()) {
        toast("当前没有礼包");
        return;
    }
    GameLayerManager::addLayer(GameGiftBagDialog::create(m_giftGoods, m_giftPrice, m_giftDescription, this,
                                                         &GameMenuRewards::controlGiftBagBuyCallback),
                               false);
}

void GameMenuRewards::controlOnlineReWardCallback(engine::Ref*) {
    // The dialog is closed first, whether or not a claim then goes out.
    GameLayerManager::removeToplayer(false);
    if (!m_claims.awaiting()) m_claims.askUnlocked(true);
}

void GameMenuRewards::controlGiftBagBuyCallback(engine::Ref*) {
    GameLayerManager::removeToplayer(false);
    // The bag is there until its purchase is answered: bought again meanwhile, it is paid twice.
    if (m_giftBuys.awaiting()) return;
    // The request goes out only if the gold check passes for the price of the last push.
    if (GameLayerManager::checkGold(nullptr, m_giftPrice)) m_giftBuys.askLocked(true);
}

// ---- Replies ----

void GameMenuRewards::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kOnlineRewardState:
            onState(message);
            break;
        case msg::kOnlineRewardClaim:
            onClaimed(message);
            break;
        case msg::kGiftBagPush:
            onGiftPush(message);
            break;
        case msg::kGiftBagBuy:
            onGiftBought();
            break;
        default:
            break;
    }
}

// The order here is flag, time, reward. The time is in milliseconds, and storing it as a moment of
// receipt lets an entry made later start with what is really left.
void GameMenuRewards::onState(InputMessage* message) {
    m_pending = message->getbool();
    m_remaining = TimeLeft::received(message->getInt64());
    readOnlineRewardDto(m_reward, message);
    newOnlineRewardControl();
}

// The claim's reply puts the next reward first, unlike the state's.
void GameMenuRewards::onClaimed(InputMessage* message) {
    // A claim answered after it was given up was still made: its next reward holds all the same.
    m_claims.answer();
    readOnlineRewardDto(m_reward, message);
    // Read into locals first, because the flag alone does not settle m_pending: it is judged
    // together with the time that follows it.
    bool pending = message->getbool();
    long long remaining = message->getInt64();
    m_rewardsLeft = message->getInt32();
    engine::log("m_remainOnlineRewardNum:{}", m_rewardsLeft);
    m_remaining = TimeLeft::received(remaining);
    // A next reward due at once is no next reward: the day's rewards are used up.
    m_pending = pending && remaining > 0;
    if (m_pending) {
        // The entry may be gone by the time the reply comes; the stored reward and time are up to
        // date either way.
        if (GameMenuOnlineReward* entry = m_entry.get())
            entry->initWithData(m_reward, m_remaining.secondsLeft());
        toast(fmt::sprintf("领取奖励,当天剩余%d次领取奖励次数", m_rewardsLeft));
    } else {
        removeEntry();
        toast("领取奖励,今天在线奖励已领完了");
    }
}

void GameMenuRewards::onGiftPush(InputMessage* message) {
    m_hasGift = message->getbool();
    // The price, goods and description are read only when the flag announces a bag.
    if (!m_hasGift) return;
    m_giftPrice = message->getInt32();
    readCountedList(m_giftGoods, message, readGoodsDto);
    m_giftDescription = message->getUTF8String();
}

void GameMenuRewards::onGiftBought() {
    m_giftBuys.answer();
    toast("获得礼包");
    m_hasGift = false;
    // The lock keeps the entry alive through its own removal. Its parent is fetched beforehand,
    // since a removed node no longer leads to the menu that has to close the gap.
    if (engine::RefPtr<engine::Node> entry = m_giftEntry.lock()) {
        engine::RefPtr<engine::Node> menu(entry->parent());
        entry->removeFromParent();
        realign(menu.get());
    }
    m_giftEntry = nullptr;
}
