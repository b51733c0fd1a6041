/*
 * Runs the camp war screen as a loop of turns driven by server reports. When the countdown ends,
 * the first report is requested. Each report clears the roads, rebuilds the figures and starts the
 * duels read from it. The duels call back as they end, and once the ended count matches the
 * started count the figures march and the next report is requested. Reading must follow the
 * message's order exactly, because figures and duels are taken from one shared read position.
 */
#include "battle/campwar/ForceFightLayer.h"

#include <fmt/printf.h>

#include <algorithm>

#include "base/CountedList.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "battle/campwar/ForceFight.h"
#include "battle/campwar/ForceFightRole.h"
#include "battle/campwar/PlayerListLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "social/chat/GameChatInfoPanel.h"
#include "social/chat/GameChatLayer.h"
#include "social/chat/GameChatMessageCache.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"

namespace {

constexpr float kWalk = 1.0f;
constexpr float kStandApart = 30;
constexpr float kFigureScale = 0.7f;
constexpr float kFlagLabelSize = 19.8f;
constexpr int kRoadZ[campwar::kRoads] = {1, 2, 3, 4, 3, 4};
// A turn report with more roads than the map has is not the map's.
constexpr int kMaxRoadsRead = 64;

struct Flag {
    const char* picture;
    engine::Vec2 at;
    int z;
};
// The order matters: the same index picks the flag here, its label in m_flagLabels and its count
// in the server's m_flags.
constexpr Flag kFlags[3] = {{"ForceFight/ff_flag_bq.png", {764, 420}, 3},
                            {"ForceFight/ff_flag_nq.png", {210, 420}, 3},
                            {"ForceFight/ff_flag_xc.png", {490, 80}, 5}};

LoginUserData& me() {
    return GameLayerManager::instance()->m_userData;
}

}  // namespace

ForceFightLayer* ForceFightLayer::create(long long startMillis) {
    return engine::create<ForceFightLayer>(startMillis);
}

// The handlers, map and labels are set up before the countdown, because its callback may run at
// once and requests the first turn. Milliseconds are cut to whole seconds: 2500 gives 2, while 999
// or a negative value gives 0.
bool ForceFightLayer::init(long long startMillis) {
    if (!GameLayer::init()) return false;
    m_handlers.on(msg::kCampWarTurn, &ForceFightLayer::responeAllRoadReport);
    m_handlers.on(msg::kCampWarLeave, &ForceFightLayer::responeExitGame);
    initLayer();
    drawLayer();
    // A start already passed ends the countdown at once, inside this call.
    long long seconds = std::max(0LL, startMillis / 1000);
    engine::Size win = engine::Director::instance().winSize();
    m_countdown = UITimeLabel::create(seconds, "", this, &ForceFightLayer::timeIsOverCallBack);
    m_countdown->setFontSize(47.8f);
    m_countdown->setColor(engine::colors::kYellow);
    m_countdown->setPosition(win.width / 2, win.height / 2);
    addChild(m_countdown, 1000);
    return true;
}

// The normal music comes back however the screen is closed, even if the war never started.
ForceFightLayer::~ForceFightLayer() {
    GameLayerManager::playBackgroundMusic();
}

// Everything on the map is placed in the fixed coordinates of kMapSize. The map node is then
// scaled separately in width and height to fill the window, so positions need no conversion,
// though the proportions may stretch.
void ForceFightLayer::initLayer() {
    engine::Size win = engine::Director::instance().winSize();
    m_map = engine::Node::create();
    m_map->setContentSize(campwar::kMapSize);
    m_map->setIgnoreAnchorPointForPosition(false);
    m_map->setAnchorPoint({0.5f, 0.5f});
    m_map->setScaleX(win.width / campwar::kMapSize.width);
    m_map->setScaleY(win.height / campwar::kMapSize.height);
    m_map->setPosition(win.width / 2, win.height / 2);
    addChild(m_map, 0);
    place::sprite(m_map, "ForceFight/ff_bg.jpg",
                  {.position = {campwar::kMapSize.width / 2, campwar::kMapSize.height / 2}, .z = -1});
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* flag = place::sprite(
            m_map, kFlags[i].picture, {.position = kFlags[i].at, .anchor = {0.5f, 0}, .z = kFlags[i].z});
        // The flag stands on its foot, so its top is y plus height: at y 420 a picture 100 high
        // puts the label at 530. Without the picture the height counts as 0 and the label sits 10
        // above the foot.
        float top = kFlags[i].at.y + (flag ? flag->contentSize().height : 0);
        m_flagLabels[i] =
            place::label(m_map, "", kFlagLabelSize,
                         {.position = {kFlags[i].at.x, top + 10}, .z = kFlags[i].z}, engine::colors::kYellow);
    }
    // Each road is an empty node tagged with its id from 1 to kRoads, which is how road() finds
    // it. Clearing a turn then means emptying these nodes, and the flags and the comrades button
    // stay.
    for (int r = 1; r <= campwar::kRoads; ++r) {
        auto* road = engine::Node::create();
        road->setContentSize(campwar::kMapSize);
        m_map->addChild(road, kRoadZ[r - 1], r);
    }
    UIButtonObject* chat = UIButtonObject::create("ui/menu/mm_7_1.png", "ui/menu/mm_7_2.png", this,
                                                  &ForceFightLayer::controlChatButtonCallback);
    chat->setPosition(60, 50);
    addChild(chat, 10);
    UIButtonObject* close = UIButtonObject::create("ui/menu/mm_12_1.png", "ui/menu/mm_12_2.png", this,
                                                   &ForceFightLayer::closeButtonEvent);
    close->setPosition(win.width - 60, 50);
    addChild(close, 10);
}

// Builds the blinking button that opens the list of comrades. If either picture is missing there
// is no button and m_comrades stays null.
void ForceFightLayer::drawLayer() {
    engine::Sprite* normal = place::sprite("experience/npc/dt_fb_5_0.png");
    engine::Sprite* selected = place::sprite("experience/npc/dt_fb_5_0.png");
    if (!normal || !selected) return;
    selected->setScale(1.05f);
    auto* item = engine::MenuItemSprite::create(normal, selected, nullptr, this,
                                                &ForceFightLayer::lookGroupPlayerCallback);
    engine::Label* hint = place::label(item, "点击查看战友名单", kFlagLabelSize,
                                       {.position = {40, 100}, .z = 1}, engine::colors::kYellow);
    hint->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(1.0f, 0), engine::FadeTo::create(1.0f, 200))));
    engine::Menu* menu = engine::Menu::createWithItem(item);
    const std::string& force = me().m_forceName;
    // The button stands beside the player's own camp flag. A name that is neither of the two
    // compared here falls to the third camp's place.
    engine::Vec2 at = force == "北齐"   ? engine::Vec2{866, 450}
                      : force == "南庆" ? engine::Vec2{100, 450}
                                        : engine::Vec2{420, 40};
    menu->setPosition(at);
    m_map->addChild(menu, 5);
    m_comrades = menu;
}

void ForceFightLayer::onEnter() {
    GameLayer::onEnter();
    GameChatMessageCache::sharedChatMessageCache()->registerNewChatMsgPush(
        GameChatMessageCache::kHudKey, this, &ForceFightLayer::chatPushMessageCallback);
}

void ForceFightLayer::onExit() {
    // The key may have passed to another receiver since onEnter, so the entry is removed only
    // while it still points here. A cache that no longer exists is not created again just to
    // unregister.
    if (GameChatMessageCache* cache = GameChatMessageCache::existing()) {
        if (cache->receiverOf(GameChatMessageCache::kHudKey) == this)
            cache->unregisterNewChatMsgPush(GameChatMessageCache::kHudKey);
    }
    GameLayer::onExit();
}

// Gives null for an id that no child of the map carries. Road ids come from the server, so callers
// check the result before using it.
engine::Node* ForceFightLayer::road(int roadId) const {
    return m_map ? m_map->getChildByTag(roadId) : nullptr;
}

// Duels and floating damage numbers are children of the road too, so both the type and the user
// data mark are checked. The pointers are not owned and go stale once the next report clears the
// road.
std::vector<ForceFightRole*> ForceFightLayer::figures(int roadId) const {
    std::vector<ForceFightRole*> found;
    if (engine::Node* node = road(roadId)) {
        for (auto& child : node->children()) {
            auto* role = dynamic_cast<ForceFightRole*>(child.get());
            if (role && role->userData() == kRoleData) found.push_back(role);
        }
    }
    return found;
}

std::vector<ForceFight*> ForceFightLayer::duels(int roadId) const {
    std::vector<ForceFight*> found;
    if (engine::Node* node = road(roadId)) {
        for (auto& child : node->children()) {
            auto* fight = dynamic_cast<ForceFight*>(child.get());
            if (fight && fight->userData() == kFightData) found.push_back(fight);
        }
    }
    return found;
}

void ForceFightLayer::after(float seconds, void (ForceFightLayer::*then)()) {
    runAction(
        engine::Sequence::create(engine::DelayTime::create(seconds), engine::CallFunc::create(this, then)));
}

// ---- Turns ----

void ForceFightLayer::timeIsOverCallBack() {
    // From here on closeButtonEvent asks for confirmation before leaving.
    m_started = true;
    GameScene::popMessage("势力战已开始");
    GameLayerManager::playFightMusic();
    requestAllRoadReport();
}

void ForceFightLayer::requestAllRoadReport() {
    // These are the counts of the previous report, shown only now so that the labels change after
    // its duels have been seen. Before the first report m_flags is empty and the labels stay
    // blank.
    if (m_flags.size() >= 3) {
        for (int i = 0; i < 3; ++i) m_flagLabels[i]->setString(fmt::sprintf("剩余%d面", m_flags[i]));
    }
    sendLocked(msg::kCampWarTurn);
}

void ForceFightLayer::responeAllRoadReport(InputMessage* message) {
    // Counted before any figure is read, since createRole stamps the figure with this number. The
    // first report shows no message, and the second announces round 1.
    ++m_turns;
    if (m_turns >= 2) GameScene::popMessage(fmt::sprintf("第%d回合", m_turns - 1));
    m_duels = 0;
    m_duelsEnded = 0;
    for (int r = 1; r <= campwar::kRoads; ++r) {
        if (engine::Node* node = road(r)) node->removeAllChildren();
    }
    readCountedList(m_flags, message, readInt32Value);
    int roads = message->getInt32();
    // A count of 1000 reads at most 64 roads, and a message that ends early stops the loop.
    for (int i = 0; i < roads && i < kMaxRoadsRead && !message->overrun(); ++i) readRoad(message);
    // With no duel nothing would ever call fightingOverCallBack, so the turn is moved on here,
    // after the figures' one-second walk.
    if (m_duels == 0) after(1.0f, &ForceFightLayer::roleEndingAction);
}

// Reads one road: its id, the figure count, the figures, a number that is not 0 when a duel
// follows, then the duel record. What cannot be shown must still be read, or the next road would
// start at the wrong position.
void ForceFightLayer::readRoad(InputMessage* message) {
    int roadId = message->getInt32();
    int count = message->getInt32();
    std::vector<ForceFightRole*> fighting;
    for (int k = 0; k < count && !message->overrun(); ++k) {
        // Figures beyond the limit are read and dropped: of 250 records, 200 get figures and 50
        // only move the read position.
        if (k >= kMaxFiguresPerRoad) {
            ForceFigureRecord skipped;
            readForceFigureRecord(skipped, message);
            continue;
        }
        ForceFightRole* role = createRole(roadId, message);
        if (role && role->getIsFighting()) fighting.push_back(role);
    }
    if (message->getInt32() == 0 || message->overrun()) return;
    ForceFightRole* attacker = nullptr;
    ForceFightRole* defender = nullptr;
    for (ForceFightRole* role : fighting) {
        // createRole sets the flip to the opposite of facing right, so the negation gives the
        // facing back. The first fighting figure found for each side takes the duel.
        bool attacks = campwar::isAttacker(roadId, !role->getFlipx());
        if (attacks && !attacker) attacker = role;
        if (!attacks && !defender) defender = role;
    }
    if (!attacker || !defender) {
        // A duel without both figures is read and passed over, and the turn does not wait for it.
        ForceFightRecord skipped;
        readForceFightRecord(skipped, message);
        return;
    }
    // Counted before the replay begins, because fightingOverCallBack compares against this total.
    ++m_duels;
    ForceFight* fight = ForceFight::create();
    fight->setMsg(message);
    fight->setTarget(this);
    // The duel holds no strong reference to the screen, so a callback that comes after the screen
    // is gone does nothing.
    engine::WeakRef<ForceFightLayer> weak(this);
    fight->setHandle([weak](const std::string& text) {
        if (ForceFightLayer* layer = weak.get()) layer->fightingOverCallBack(text);
    });
    fight->setAttRole(attacker);
    fight->setDefRole(defender);
    fight->setUserData(kFightData);
    // The road exists here, since createRole returns figures only for a road on the map. Message,
    // target, handle and both figures are set before initWithRecord, which reads the record at the
    // current position and starts the replay.
    road(roadId)->addChild(fight);
    fight->initWithRecord();
}

ForceFightRole* ForceFightLayer::createRole(int roadId, InputMessage* message) {
    ForceFigureRecord figure;
    // The record is read before any check, so a figure that is refused still leaves the message at
    // the next record.
    readForceFigureRecord(figure, message);
    engine::Node* node = road(roadId);
    if (message->overrun() || !node || !campwar::validSite(figure.site)) return nullptr;
    engine::Vec2 target = campwar::sitePoint(roadId, figure.site);
    // A figure that did not move starts on its target, so the walk below covers no distance.
    engine::Vec2 start = target;
    if (figure.moved)
        start = campwar::sitePoint(roadId, campwar::startSite(roadId, figure.site, figure.facesRight));

    // Creation already ran init with empty fields. The second init below rebuilds the figure, so
    // the path, name, level and own-player mark must be set before it.
    ForceFightRole* role = ForceFightRole::create();
    role->setPlayerId(figure.playerId);
    role->setName(figure.name);
    role->setPath(figure.modelPath);
    role->setLevel(figure.level);
    role->setIsSelf(figure.playerId == me().m_userId);
    role->setRoadId(roadId);
    role->setIsFighting(figure.fighting);
    role->setRound(m_turns);
    role->setSite(figure.site);
    role->init();
    role->setFlipX(!figure.facesRight);
    role->setUserData(kRoleData);
    node->addChild(role);
    // Two opponents on one site stand apart, facing each other.
    float shift = figure.facesRight ? -kStandApart : kStandApart;
    // The same shift applies to start and target. At site x 300 the figure facing right stands at
    // 270 and the one facing left at 330.
    role->setPosition(start.x + shift, start.y);
    role->setScale(kFigureScale);
    role->runAction(engine::MoveTo::create(kWalk, {target.x + shift, target.y}));
    return role;
}

void ForceFightLayer::fightingOverCallBack(const std::string&) {
    ++m_duelsEnded;
    // With three duels the first two ends only count, and the third starts the march after two
    // seconds.
    if (m_duelsEnded == m_duels) after(2.0f, &ForceFightLayer::roleEndingAction);
}

// Figures for which marchTarget finds no camp stay where they are. The next report is requested
// after one second, the length of the walk, so the march is over before the roads are cleared.
void ForceFightLayer::roleEndingAction() {
    for (int r = 1; r <= campwar::kRoads; ++r) {
        for (ForceFightRole* role : figures(r)) {
            engine::Vec2 camp;
            if (campwar::marchTarget(r, role->getSite(), !role->getFlipx(), camp))
                role->runAction(engine::MoveTo::create(kWalk, camp));
        }
    }
    after(1.0f, &ForceFightLayer::requestAllRoadReport);
}

// ---- Leaving, comrades and chat ----

void ForceFightLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    if (!m_started) {
        requestExitGame();
        return;
    }
    // Once the war has started there is no way back in: ask first.
    GameDialog::create("退出势力战将无法再进入，是否退出？", this, &ForceFightLayer::closeTipHandle);
}

void ForceFightLayer::closeTipHandle(bool ok) {
    if (ok) requestExitGame();
}

// The screen stays open until the server answers, and responeExitGame then removes it.
void ForceFightLayer::requestExitGame() {
    sendLocked(msg::kCampWarLeave);
}

void ForceFightLayer::responeExitGame(InputMessage*) {
    GameScene::popMessage("已退出势力战");
    // Removing the layer may drop its last reference while this method still runs, so one is held
    // until it returns.
    engine::RefPtr<ForceFightLayer> keep(this);
    GameLayerManager::removeLayer(this, true);
}

void ForceFightLayer::lookGroupPlayerCallback(engine::Ref*) {
    GameLayerManager::addLayer(PlayerListLayer::create(), false);
}

void ForceFightLayer::controlChatButtonCallback(engine::Ref*, uint32_t) {
    GameLayerManager::addLayer(GameChatLayer::create(nullptr, kChatBattle), false);
}

void ForceFightLayer::chatPushMessageCallback(ChatMsgDto line) {
    if (line.m_type != kChatBattle && line.m_type != kChatNoticeLast) return;
    // If touch was off before the popup, it is switched off again once the popup is in place.
    bool touchWasOn = gameLayerTouch();
    GameChatInfoPanel* panel =
        GameChatInfoPanel::create(GameChatLayer::createLabelByMsgData(line, 220, 19.8f));
    if (!panel) return;
    panel->setPosition(10, 90);
    // The fixed tag keeps one popup at a time: a new line replaces the one still showing.
    place::replaceChild(this, kChatPopupTag, panel, 100);
    if (!touchWasOn) setGameLayerTouch(false);
}
