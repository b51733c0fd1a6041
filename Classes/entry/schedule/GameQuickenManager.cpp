/*
 * Runs the schedule window: it shows the cooldown queues, sells their clearing and extra talent
 * queues, and offers shortcuts to the features behind them. Both purchases take the same path: a
 * button asks for a price, the quote becomes a question, the player's yes buys, and the reply
 * updates the window. `m_state` tells whether data has been loaded and whether a clear is under
 * way, while `m_clearAllMark` tells a price for all queues from a price for one. Message handlers
 * are registered while the window is entered, and replies redraw it from `m_data`.
 */
#include "entry/schedule/GameQuickenManager.h"

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/recharge/GameRechargeLayer.h"
#include "entry/schedule/ScheduleRoutes.h"
#include "ui/UITimeController.h"

namespace {

constexpr const char* kTitle = "日程指引";
// The guide step that waits for the training countdown to end.
constexpr int kTrainingWaitStep = 7;
constexpr const char* kClearOneQuestion = "您是否确定花费<font color='#%X'>%d元宝</font>清除该冷却时间？";
constexpr const char* kClearAllQuestion = "您是否确定花费<font color='#%X'>%d元宝</font>清除所有冷却时间？";
constexpr const char* kAddQueueQuestion = "您确定花费<font color='#%X'>%d元宝</font>增加新列队?";
constexpr const char* kNoCoolDown = "当前没有冷却时间!";
constexpr const char* kCleared = "清除该冷却时间";
constexpr const char* kVipTooLow = "VIP等级权限不够使用该功能，是否提升VIP等级？";
constexpr const char* kNoMoreTalentQueues =
    "当前已不能增加天赋队列，充值提升VIP等级即可继续增加，是否提升VIP等级？";

// The countdown box a clear button belongs to: the button's parent.
int rowOfClearButton(engine::Ref* sender) {
    // Gives -1 when the sender is not a node or has no parent; callers must check for it before
    // using the tag as an index.
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Node* box = button ? button->parent() : nullptr;
    return box ? box->tag() : -1;
}

}  // namespace

GameQuickenManager* GameQuickenManager::create() {
    return engine::create<GameQuickenManager>();
}

bool GameQuickenManager::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig(kTitle, win.width, win.height, true)) return false;
    setCloseTarget(this, &GameQuickenManager::onClose);
    if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_scheduleFlag = false;

    m_clearCD.setQuestion([this](int cost, InputMessage*) { return clearQuestion(cost); });
    // From the purchase until its reply the state is pending again, which makes `postClearCDCost`
    // refuse further single clears while the purchase is awaited.
    m_clearCD.setBuying([this] { m_state = kPending; });
    m_clearCD.setBought([this](InputMessage*) { onCleared(); });
    m_addQueue.setQuestion([this](int cost, InputMessage*) { return addQueueQuestion(cost); });
    // This reply carries the new state itself, so no reload is needed. The flag comes before the
    // queues and has to be read first.
    m_addQueue.setBought([this](InputMessage* message) {
        m_data.canBuyTalentQueue = message->getbool();
        readTalentQueues(m_data.talents, message);
        drawByCacheData();
    });
    return true;
}

void GameQuickenManager::postData() {
    sendLocked(msg::kScheduleData);
}

// ---- Entering and leaving ----

void GameQuickenManager::onEnter() {
    GameDialogBase::onEnter();
    // Registered on each entry because `onExit` clears the handlers; a window that is covered and
    // shown again needs them anew.
    m_handlers.on(msg::kScheduleData, &GameQuickenManager::onLoadAllDataMsg);
    m_handlers.on({CoolDown::kQueueClear.quote, CoolDown::kQueueClear.buy, CoolDown::kTalentQueue.quote,
                   CoolDown::kTalentQueue.buy},
                  &GameQuickenManager::onMsg);
    // Drawn from what is kept: times left are counted from their replies, so a window that was
    // covered shows the right time without asking again.
    drawByCacheData();
    // Asks only if no data has come yet; a window that returns with data keeps what it has.
    if (m_state == kNothingLoaded) postData();
}

void GameQuickenManager::onExit() {
    m_handlers.clear();
    GameDialogBase::onExit();
}

// ---- Replies ----

void GameQuickenManager::onLoadAllDataMsg(InputMessage* message) {
    readScheduleData(m_data, message);
    // A full reload also ends a pending clear, so the clear buttons work again even if its own
    // reply did not end it.
    m_state = kIdle;
    drawByCacheData();
}

void GameQuickenManager::onMsg(InputMessage* message) {
    // Clears and talent queues each have a quote and a buy message; the id picks both the purchase
    // and the stage it has reached.
    int id = message->getMsgId();
    if (id == CoolDown::kQueueClear.quote) {
        m_clearCD.onQuote(message);
    } else if (id == CoolDown::kQueueClear.buy) {
        m_clearCD.onBuyReply(message);
    } else if (id == CoolDown::kTalentQueue.quote) {
        m_addQueue.onQuote(message);
    } else if (id == CoolDown::kTalentQueue.buy) {
        m_addQueue.onBuyReply(message);
    }
}

CoolDown::Ask GameQuickenManager::clearQuestion(int cost) {
    // The price has arrived, so the wait is over. If the player declines, another clear can be
    // asked for straight away.
    m_state = kIdle;
    if (m_clearAllMark) {
        // The mark serves one price only; left set, it would make the next single price read as
        // one for all queues.
        m_clearAllMark = false;
        if (cost == 0) {
            GameScene::popMessage(kNoCoolDown);
            // An empty question carries no text and no action, since at a price of 0 there is
            // nothing to clear. This shortcut is for all queues only; a single clear is put to the
            // player even at 0.
            return {};
        }
        return {fmt::sprintf(kClearAllQuestion, cooldown::kPriceColor, cost),
                [this] { dialogClearAllCDOkCallback(); }};
    }
    // The guide moves on when the price question is made, and once more in
    // `dialogClearCDOkCallback` when the purchase goes out.
    GameGuideLayer::toShowNextGuide(0);
    return {fmt::sprintf(kClearOneQuestion, cooldown::kPriceColor, cost),
            [this] { dialogClearCDOkCallback(); }};
}

CoolDown::Ask GameQuickenManager::addQueueQuestion(int cost) {
    return {fmt::sprintf(kAddQueueQuestion, cooldown::kPriceColor, cost),
            [this] { dialogAddQuickOkCallback(); }};
}

void GameQuickenManager::onCleared() {
    m_state = kIdle;
    GameScene::popMessage(kCleared);
    // The clear reply is not read for new times, so the whole schedule is asked for again and
    // redrawn when it comes.
    postData();
}

// ---- Clearing ----

void GameQuickenManager::postClearCDCost(long long index, int type) {
    // An error frame in answer leaves the window pending: these clears wait for the next reload.
    // A price or clear given up as lost does not hold them.
    if (m_state == kPending && (m_clearCD.awaiting() || m_clearCD.refused())) return;
    // A single clear cancels an earlier request for all queues, so that its price gets the
    // single-queue question.
    m_clearAllMark = false;
    m_state = kPending;
    // Queue numbers are int64 on the way in but int32 on the way back.
    m_clearCD.quote({type, static_cast<int32_t>(index)});
}

void GameQuickenManager::buttonCallBackYQ(engine::Ref*, uint32_t) {
    // The queue is looked up at the click and not when the button was made, so after a reload the
    // current index and type are sent. The other fixed rows do the same.
    const QueueDto& q = m_data.fixed[ScheduleData::kMoneyTree].queue;
    postClearCDCost(q.index, q.type);
}

void GameQuickenManager::buttonCallBackJM(engine::Ref*, uint32_t) {
    const QueueDto& q = m_data.fixed[ScheduleData::kMeridians].queue;
    postClearCDCost(q.index, q.type);
}

void GameQuickenManager::buttonCallBackXL(engine::Ref*, uint32_t) {
    const QueueDto& q = m_data.fixed[ScheduleData::kTraining].queue;
    postClearCDCost(q.index, q.type);
}

void GameQuickenManager::buttonCallBackDZ(engine::Ref*, uint32_t) {
    const QueueDto& q = m_data.fixed[ScheduleData::kForging].queue;
    postClearCDCost(q.index, q.type);
}

void GameQuickenManager::buttonCallBackTF(engine::Ref* sender, uint32_t) {
    int row = rowOfClearButton(sender);
    // The row is the tag of the button's box. It is checked against the present list, which a
    // reload may have made shorter, and this also catches the -1 of a sender without a box.
    if (row < 0 || row >= static_cast<int>(m_data.talents.size())) return;
    const QueueDto& q = m_data.talents[row].queue;
    postClearCDCost(q.index, q.type);
}

void GameQuickenManager::buttonCallBackClearQuicken(engine::Ref*, uint32_t) {
    // Without the VIP right no price is asked; the player is offered the way to the recharge
    // window instead.
    if (!m_data.vipClearAll) {
        confirmThen(kVipTooLow, this, [this] { dialogUpVIPOkCallback(); });
        return;
    }
    // Not guarded by the pending state: the VIP clear is always heard.
    m_clearCD.quote({cooldown::kAllQueues, cooldown::kAllQueues});
    // Read by `clearQuestion` when the price comes, to choose the wording and the purchase
    // callback for all queues.
    m_clearAllMark = true;
}

void GameQuickenManager::buttonCallBackAddQuicken(engine::Ref*, uint32_t) {
    // The flag comes from the server's data and is renewed by each queue purchase, so the button
    // changes over to the VIP offer once no more can be bought.
    if (m_data.canBuyTalentQueue) {
        m_addQueue.quote({});
    } else {
        confirmThen(kNoMoreTalentQueues, this, [this] { dialogUpVIPOkCallback(); });
    }
}

void GameQuickenManager::dialogClearCDOkCallback() {
    // The guide advances only if the purchase was really started; otherwise it stays at its step.
    if (!m_clearCD.buy()) return;
    GameGuideLayer::toShowNextGuide(0);
}

void GameQuickenManager::dialogClearAllCDOkCallback() {
    m_clearCD.buy();
}

void GameQuickenManager::dialogAddQuickOkCallback() {
    m_addQueue.buy();
}

void GameQuickenManager::dialogUpVIPOkCallback() {
    // Removing the window may drop its last reference while this method is still running, so it is
    // held until the recharge layer is up.
    engine::RefPtr<GameQuickenManager> self(this);
    GameLayerManager::removeToplayer();
    GameLayerManager::addLayer(GameRechargeLayer::create(), false);
}

void GameQuickenManager::guideTimeOver() {
    // Any other guide step ignores the end of the countdown, so a timer running out at another
    // time does not skip a step.
    if (GameNewbieGuideManager::hasTopLayer() && GameNewbieGuideManager::getCGuideStep() == kTrainingWaitStep)
        GameGuideLayer::toShowNextGuide(1);
}

// ---- Titles and shortcuts: the window closes, then the feature opens ----

void GameQuickenManager::onClose(engine::Ref*, uint32_t) {
    // Set as the close target in `init`, so closing through a shortcut moves the guide on as well
    // as the close button does.
    GameGuideLayer::toShowNextGuide(0);
}

void GameQuickenManager::closeThen(void (*open)()) {
    // Closing pops the window, which may be its last owner; it is needed until the route ran.
    engine::RefPtr<GameQuickenManager> self(this);
    // Closing comes first, so that the feature opens on top of what lay under the window and the
    // guide has already moved on.
    closeButtonEvent(nullptr, engine::Control::kTouchUpInside);
    open();
}

void GameQuickenManager::menuSelectorYQ(engine::Ref*) {
    // The routes are plain functions without captured state, so they need nothing from the window
    // that was just closed.
    closeThen(schedule::openPawnShop);
}
void GameQuickenManager::menuSelectorJM(engine::Ref*) {
    closeThen(schedule::openMeridians);
}
void GameQuickenManager::menuSelectorXL(engine::Ref*) {
    closeThen(schedule::openTraining);
}
void GameQuickenManager::menuSelectorTF(engine::Ref*) {
    closeThen(schedule::openTalents);
}
void GameQuickenManager::menuSelectorLL(engine::Ref*) {
    closeThen(schedule::openMartialWorld);
}
void GameQuickenManager::menuSelectorBD(engine::Ref*) {
    closeThen(schedule::openCaravan);
}
void GameQuickenManager::menuSelectorBW(engine::Ref*) {
    closeThen(schedule::openArena);
}
void GameQuickenManager::menuSelectorCG(engine::Ref*) {
    closeThen(schedule::openTeaHouse);
}
void GameQuickenManager::menuSelectorKC(engine::Ref*) {
    closeThen(schedule::openMines);
}
void GameQuickenManager::menuSelectorQY(engine::Ref*) {
    closeThen(schedule::openArea);
}

void GameQuickenManager::menuSelectorDZ(engine::Ref*) {
    // The workshop goes straight over the main screen: the window is taken off without its close
    // action, so the guide does not move on here.
    engine::RefPtr<GameQuickenManager> self(this);
    // Removal still comes before opening, as in `closeThen`; in the other order the workshop could
    // be the top layer and be taken off instead.
    GameLayerManager::removeToplayer();
    schedule::openForging();
}
