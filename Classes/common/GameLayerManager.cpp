/*
 * Offers static entry points to one manager, which holds the layer stack, the player's figures and
 * the pending battle report requests, and also runs the music switch. Stack changes and the gold
 * and coin checks go through m_instance and have no effect without one. Server messages reach the
 * instance through the ids tied to methods in registerHandlers. askReport notes who asked for a
 * report, and replayWanted reads that note when the answer comes.
 */
#include "common/GameLayerManager.h"

#include <optional>

#include "common/GameDefDialog_EnterDialog.h"
#include "common/GameDefDialog_ListDialog.h"
#include "common/GameDefDialog_TextDialog.h"
#include "common/GameDialog.h"
#include "common/Request.h"
#include "common/StackMessages.h"
#include "engine/audio/AudioEngine.h"
#include "engine/resources/Settings.h"

GameLayerManager* GameLayerManager::m_instance = nullptr;

GameLayerManager* GameLayerManager::create(engine::Layer* rootLayer) {
    return engine::create<GameLayerManager>(rootLayer);
}

GameLayerManager::~GameLayerManager() {
    // A newer manager may already have taken the pointer, so only the current one clears it.
    if (m_instance == this) m_instance = nullptr;
}

// ---- The stack ----

void GameLayerManager::addLayer(GameLayer* layer, bool hideBelow) {
    if (m_instance && layer) m_instance->m_stack.push(layer, hideBelow);
}

void GameLayerManager::removeLayer(GameLayer* layer, bool showBelow) {
    if (m_instance && layer) m_instance->m_stack.pop(layer, showBelow);
}

void GameLayerManager::removeToplayer(bool showBelow) {
    if (GameLayer* top = getTopLayer()) removeLayer(top, showBelow);
}

void GameLayerManager::removeSubLayer(int count) {
    for (int i = 0; i < count; ++i) removeToplayer(false);
}

void GameLayerManager::removeTo(GameLayer* layer) {
    // Without the contains check, a layer that is not on the stack would never be met and the loop
    // would pop until getTopLayer() returned null.
    if (!m_instance || !layer || !m_instance->m_stack.contains(layer)) return;
    while (GameLayer* top = getTopLayer()) {
        if (top == layer) break;
        removeLayer(top, false);
    }
}

GameLayer* GameLayerManager::getTopLayer() {
    return m_instance ? m_instance->m_stack.top() : nullptr;
}

// ---- Player refresh and notices ----

void GameLayerManager::onServicerUpUserMsg(InputMessage* message) {
    LoginUserData& u = m_userData;
    // The reads follow the order of the fields in the message, so reordering them would put
    // figures in the wrong places.
    u.m_gold = message->getInt32();
    u.m_coin = message->getInt32();
    u.m_coinLimit = message->getInt32();
    u.m_energy = message->getInt32();
    u.m_hpPack = message->getInt32();
    u.m_reputation = message->getInt32();
    u.m_cultivation = message->getInt32();
    u.m_level = message->getInt32();
    u.m_vipLevel = message->getInt32();
    u.m_rechargeTotal = message->getInt32();
    u.m_rechargeMonth = message->getInt32();
    u.m_nickName = message->getUTF8String();
    m_userDataChanged = true;
}

// ---- Server-described windows ----

void GameLayerManager::onDefDialogMsg(InputMessage* message) {
    // A window cut short would show made-up buttons and answer with made-up ids.
    auto whole = [message] { return !message->overrun(); };
    // Each reader takes the body first and whole() looks afterwards, since an overrun shows only
    // once the reading has been tried. An unknown kind or a short message leaves this null, and
    // nothing is pushed.
    GameDefDialog* dialog = nullptr;
    switch (message->getByte()) {
        case defdialog::kText:
            if (TestDialog d = readTestDialog(message); whole()) dialog = GameDefDialog_TextDialog::create(d);
            break;
        case defdialog::kList:
            if (ListDialog d = readListDialog(message); whole()) dialog = GameDefDialog_ListDialog::create(d);
            break;
        case defdialog::kEnter:
            if (EnterDialog d = readEnterDialog(message); whole())
                dialog = GameDefDialog_EnterDialog::create(d);
            break;
        default:
            break;
    }
    if (dialog) addLayer(dialog, false);
}

void GameLayerManager::registerHandlers() {
    m_handlers.on({msg::kFightReport, msg::kFightNow}, &GameLayerManager::onFightMsg);
    m_handlers.on({msg::kTeamFightNow, msg::kTeamFightReport}, &GameLayerManager::onTeamFightMsg);
    m_handlers.on(msg::kUserRefresh, &GameLayerManager::onServicerUpUserMsg);
    // Replaced by the feature-unlock service's own handler once it exists.
    m_handlers.on(msg::kOpenFunList, &GameLayerManager::onServicerUpOpenPropMsg);
    m_handlers.on({msg::kNewMailPush, msg::kSchedulePush, msg::kLegionPush, msg::kTaskPush,
                   msg::kLivenessPush, msg::kLegionFightPush, msg::kForceFightPush},
                  &GameLayerManager::onServicerPushMsg);
}

// ---- Stored battle reports ----

void GameLayerManager::askReport(int msgId, const std::string& report, engine::Node* link) {
    RequestBook<ReportAsk>* book = m_instance ? m_instance->reportBook(msgId) : nullptr;
    if (!book) {
        sendLocked(msgId, report);
        return;
    }
    book->askLocked(ReportAsk{engine::WeakRef<engine::Node>(link), report}, report);
}

// Separate books keep the answer to a team report from being matched with a request for the other
// kind. Null means the id is not tracked: askReport then just sends, and replayWanted says yes.
RequestBook<GameLayerManager::ReportAsk>* GameLayerManager::reportBook(int msgId) {
    if (msgId == msg::kFightReport) return &m_reports;
    if (msgId == msg::kTeamFightReport) return &m_teamReports;
    return nullptr;
}

bool GameLayerManager::replayWanted(const InputMessage& message) {
    RequestBook<ReportAsk>* book = reportBook(message.getMsgId());
    if (!book) return true;  // a battle just fought
    // Stands for a report nobody asked for; its pushed mark lets it play without a link.
    ReportAsk unasked;
    unasked.pushed = true;
    std::optional<ReportAsk> asked = book->answerOr(unasked);
    if (!asked) return false;
    if (asked->pushed) return true;
    // An asked report plays only while the node it was asked from is alive and running, so one
    // asked with a null link is not played.
    engine::Node* link = asked->link.get();
    return link && link->isRunning();
}

// Having exactly the amount is enough: 100 gold passes a check for 100, while 99 opens the
// recharge question and returns false. Nothing is deducted here. Without a manager the answer is
// false and no question appears.
bool GameLayerManager::checkGold(GameLayer* asking, int amount) {
    if (!m_instance) return false;
    if (m_instance->m_userData.m_gold >= amount) return true;
    m_instance->m_checkLayer = asking;
    GameDialog::create("您拥有的元宝不足，是否充值?", m_instance, &GameLayerManager::openRechargeLayer);
    return false;
}

// Works like checkGold, but on coins and with openPawnShopLayer as the dialog's callback.
bool GameLayerManager::checkCoin(GameLayer* asking, int amount) {
    if (!m_instance) return false;
    if (m_instance->m_userData.m_coin >= amount) return true;
    m_instance->m_checkLayer = asking;
    GameDialog::create("铜钱不足，通过摇钱或者元宝兑换获得一些铜钱吧。", m_instance,
                       &GameLayerManager::openPawnShopLayer);
    return false;
}

// ---- Music ----

namespace {
constexpr const char* kAudioOpenKey = "AudioOpen";
}

bool GameLayerManager::isAudioOpen() {
    return engine::Settings::instance().getBool(kAudioOpenKey, true);
}

void GameLayerManager::setAudioOpen(bool open) {
    // Only the volume changes, so a running track goes on; flush() then writes the choice out at
    // once.
    engine::AudioEngine::instance().setBackgroundMusicVolume(open ? 1.f : 0.f);
    engine::Settings::instance().setBool(kAudioOpenKey, open);
    engine::Settings::instance().flush();
}

// With the switch off the music still plays, silently, so switching on needs no restart.
void GameLayerManager::playMusic(const char* file) {
    auto& audio = engine::AudioEngine::instance();
    audio.stopBackgroundMusic();
    // Set before the start, so with the switch off a new track is not heard even briefly. The stop
    // above means that asking for the track already playing starts it over.
    audio.setBackgroundMusicVolume(isAudioOpen() ? 1.f : 0.f);
    audio.playBackgroundMusic(file, true);
}

void GameLayerManager::playBackgroundMusic() {
    playMusic("default.mp3");
}

void GameLayerManager::playFightMusic() {
    playMusic("battle.mp3");
}

void GameLayerManager::stopMusic() {
    // Leaves the stored switch alone, so the next track follows the same setting.
    engine::AudioEngine::instance().stopBackgroundMusic();
}
