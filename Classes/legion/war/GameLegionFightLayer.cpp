/*
 * Keeps the room's players and battle log in vectors and mirrors them into two scroll views that
 * exist while the layer is on stage. onMsg updates the stored data first and touches the views
 * when m_onStage is set. onEnter asks to enter the room; the player's own entry then sets
 * m_entered and triggers the requests for the player list and the figures. onExit discards the
 * views and marks the figures stale, so the next onEnter redraws from the vectors and asks for
 * figures again.
 */
#include "legion/war/GameLegionFightLayer.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/util/TimeFunctions.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/TimeLeft.h"
#include "engine/scene/Director.h"
#include "legion/window/LegionMessages.h"
#include "social/chat/GameChatScrollView.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"
#include "ui/UITimeLabel.h"

namespace {
constexpr int kFilterGroup = 910052;
constexpr engine::Color3B kGreen{0, 0xFF, 0};
constexpr engine::Color3B kRed{0xFF, 0, 0};
constexpr int kViewZ = 2;

// Gives 0 when there is no layer manager, so callers need no null check of their own.
long long ownId() {
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? manager->m_userData.m_userId : 0;
}

// Places a caption and, 5 units right of its measured width, a value label starting at "0". A
// caption 80 wide at x 40 puts the value at 40 + 80 + 5 = 125. The value label alone is returned,
// because the caption does not change afterwards.
engine::Label* figure(engine::Node* parent, const char* caption, engine::Vec2 at) {
    engine::Label* label =
        place::label(parent, caption, place::kTextSize, {.position = at, .anchor = {0, 0.5f}, .z = 1});
    return place::label(
        parent, "0", place::kTextSize,
        {.position = {at.x + label->contentSize().width + 5, at.y}, .anchor = {0, 0.5f}, .z = 1});
}
}  // namespace

GameLegionFightLayer* GameLegionFightLayer::create() {
    return engine::create<GameLegionFightLayer>();
}

bool GameLegionFightLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig("帮派战", win.width, win.height, true)) return false;
    // Registered here and not in onEnter, so entries, departures and log lines keep updating the
    // vectors while another screen covers this one.
    m_handlers.on({msg::kLegionWarLog, msg::kLegionWarEnter, msg::kLegionWarLeave},
                  &GameLegionFightLayer::onMsg);
    build();
    return true;
}

GameLegionFightLayer::~GameLegionFightLayer() = default;

void GameLegionFightLayer::build() {
    engine::Size size = contentSize();
    engine::Size inner = getInContentSize();
    look::framedBox(this, {size.width - 20, inner.height - 10}, {10, 10});
    UIRadioGroup* group = UIRadioGroup::create();
    const char* captions[2] = {"全部", "个人"};
    for (int i = 0; i < 2; ++i) {
        UIRadio* radio = UIRadio::create(fmt::sprintf("%d", i), this, &GameLegionFightLayer::controlFilter,
                                         kFilterGroup, captions[i]);
        radio->setLabelColor({0xFF, 0xFF, 0});
        radio->setGroup(group);
        // build runs once, from init, when m_logFilter is still 0, so the first radio starts
        // selected.
        radio->setOn(i == m_logFilter);
        radio->setPosition(size.width - (i == 0 ? 300 : 160), 120);
        addChild(radio, 1);
        m_filters[i] = radio;
    }
    m_countLabel = figure(this, "参战人数", {40, 120});
    m_gloryLabel = figure(this, "帮派荣耀", {40, 80});
    m_meritLabel = figure(this, "我的功勋", {40, 40});
    m_triesLabel = figure(this, "剩余次数", {320, 80});
    engine::Label* end = place::label(this, "结束时间", place::kTextSize,
                                      {.position = {320, 40}, .anchor = {0, 0.5f}, .z = 1});
    m_endLabel = UITimeLabel::create(0, "00:00:00");
    m_endLabel->setFontSize(place::kTextSize);
    m_endLabel->setColor(kGreen);
    m_endLabel->setAnchorPoint({0, 0.5f});
    m_endLabel->setPosition(320 + end->contentSize().width + 5, 40);
    addChild(m_endLabel, 1);
    m_matchButton = UIButtonObject::createDefault(this, &GameLegionFightLayer::controlMatch, "开始匹配");
    m_matchButton->setPosition(size.width - 100, 50);
    // Stays disabled until a figures message has said whether matching is allowed; drawFigures
    // then sets the real state.
    m_matchButton->setEnabled(false, "");
    addChild(m_matchButton, 1);
}

void GameLegionFightLayer::onEnter() {
    GameDialogBase::onEnter();
    // Paired with the clear in onExit, so these three messages reach onMsg between the two calls.
    m_stageHandlers.on({msg::kLegionWarFigures, msg::kLegionWarPlayers, msg::kLegionWarMatch},
                       &GameLegionFightLayer::onMsg);
    engine::Size size = contentSize();
    // The views start at y 150, above the figures and radios, and end at 150 + inner height - 180,
    // which is 30 below the top of the frame built in build. Across, the players take 20 to 260
    // and the log runs from 270 to 20 short of the right edge.
    float height = getInContentSize().height - 180;
    m_playerView = GameChatScrollView::create({240, height});
    m_playerView->setPosition(20, 150);
    addChild(m_playerView, kViewZ);
    m_logView = GameChatScrollView::create({size.width - 290, height});
    m_logView->setPosition(270, 150);
    addChild(m_logView, kViewZ);
    m_onStage = true;
    // Until the player's own entry has been announced there is nothing to draw, so the request is
    // sent and the rest waits for onEntered. Returning to the stage before that announcement sends
    // the request again.
    if (!m_entered) {
        sendUnlocked(msg::kLegionWarEnter);
        return;
    }
    drawPlayers();
    drawLog();
    if (m_dataLoaded) {
        drawFigures();
    } else {
        askFigures();
    }
}

void GameLegionFightLayer::onExit() {
    m_stageHandlers.clear();
    if (m_playerView) m_playerView->removeFromParent();
    if (m_logView) m_logView->removeFromParent();
    // The removed views may be freed, so the pointers are emptied; drawPlayers and drawLog take
    // null as having nothing to draw into.
    m_playerView = m_logView = nullptr;
    // Makes the next onEnter ask for the figures again. It also lifts the check in askFigures, so
    // even a war known to be over is asked about once more after a return.
    m_dataLoaded = false;
    m_onStage = false;
    GameDialogBase::onExit();
}

void GameLegionFightLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // Cleared before the layer goes, so askFigures sends nothing more for a room the player is
    // leaving.
    m_entered = false;
    sendUnlocked(msg::kLegionWarLeave);
    GameLayerManager::removeToplayer();
}

void GameLegionFightLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kLegionWarEnter:
            onEntered(message);
            break;
        case msg::kLegionWarLeave:
            onLeft(message);
            break;
        case msg::kLegionWarPlayers:
            readCountedList(m_players, message, readPlayerMode);
            if (m_onStage) drawPlayers();
            break;
        case msg::kLegionWarFigures:
            onFigures(message);
            break;
        case msg::kLegionWarMatch:
            // The toast needs a matching request recorded by controlMatch; a reply that the book
            // does not accept is ignored.
            if (m_matchAsks.answer()) GameScene::popMessage("正在匹配中...");
            break;
        case msg::kLegionWarLog:
            onLogEntry(message);
            break;
        default:
            break;
    }
}

void GameLegionFightLayer::onEntered(InputMessage* message) {
    PlayerMode player;
    readPlayerMode(player, message);
    // An overrun message leaves the record incomplete, so it is dropped before it can change the
    // room state or the list.
    if (message->overrun()) return;
    if (!m_entered) {
        // Only the player's own entry lets him into the room; others' wait for the list.
        if (player.m_playerId != ownId()) return;
        m_entered = true;
        // The player is not added to m_players here; the requested list is what brings him and
        // those already in the room.
        sendLocked(msg::kLegionWarPlayers);
        askFigures();
        return;
    }
    // The same player can be announced more than once. A repeated id is ignored, which keeps both
    // the lines and the head count right.
    bool listed = std::any_of(m_players.begin(), m_players.end(),
                              [&](const PlayerMode& p) { return p.m_playerId == player.m_playerId; });
    if (listed) return;
    m_players.push_back(player);
    if (!m_onStage) return;
    // One line is appended instead of redrawing the list. The order matches m_players, where the
    // player was also added at the end.
    if (m_playerView)
        m_playerView->addContainerLabel(playerLine(player, m_playerView->contentSize().width - 2));
    drawFigures();
}

void GameLegionFightLayer::onLeft(InputMessage* message) {
    long long id = message->getInt64();
    // The vector is corrected even off stage, because onEnter draws from it later. An id that is
    // not listed removes nothing.
    std::erase_if(m_players, [id](const PlayerMode& p) { return p.m_playerId == id; });
    if (!m_onStage) return;
    drawPlayers();
    drawFigures();
}

void GameLegionFightLayer::onFigures(InputMessage* message) {
    m_glory = message->getInt32();
    m_merit = message->getInt32();
    m_triesLeft = message->getInt32();
    m_canMatch = message->getbool();
    m_endLeft = message->getInt64();
    // The remaining time is stored with the local moment of receipt, so a later drawFigures can
    // subtract what has passed since then instead of restarting the countdown.
    m_endReceivedAt = millisecondNow();
    m_dataLoaded = true;
    if (m_onStage) drawFigures();
}

void GameLegionFightLayer::onLogEntry(InputMessage* message) {
    FightMsg entry;
    readFightMsg(entry, message);
    if (message->overrun()) return;
    // The check comes before the push: at 200 entries nothing is erased and the log grows to 201;
    // from then on each new entry first drops the oldest, so the size stays at 201.
    if (m_log.size() > kMaxLog) m_log.erase(m_log.begin());
    m_log.push_back(entry);
    // The entry is stored whatever the filter says and drawn when the filter passes it, so
    // switching the filter later can still bring it up.
    if (m_onStage && m_logView && filterShows(m_logFilter, entry.m_kind))
        m_logView->addContainerLabel(logLine(entry, m_logView->contentSize().width - 2));
}

void GameLegionFightLayer::askFigures() {
    if (!m_entered) return;
    // A war already over is not asked about again.
    if (m_dataLoaded && m_endLeft <= 0) return;
    sendLocked(msg::kLegionWarFigures);
}

bool GameLegionFightLayer::filterShows(int filter, int kind) {
    // Filter 1 hides kinds 1 and 3, so kind 2 passes while kind 1 does not, although logLine words
    // both as reports. With another filter value every kind passes.
    return filter != 1 || (kind != 1 && kind != 3);
}

GameLabelTTF* GameLegionFightLayer::playerLine(const PlayerMode& player, float width) {
    // Name and text are escaped because the label parses mark-up; a "<" in a name would otherwise
    // be read as the start of a tag.
    GameLabelTTF* label = GameLabelTTF::create(
        fmt::sprintf(" %s[%s]", markupEscape(player.m_name), markupEscape(player.m_text)), place::kFont,
        kLineFontSize, width);
    label->setColor(kGreen);
    return label;
}

GameLabelTTF* GameLegionFightLayer::logLine(const FightMsg& entry, float width) {
    bool report = entry.m_kind == 1 || entry.m_kind == 2;
    // The entry's text is an argument and not part of the format, so a percent sign in it is
    // printed as it stands. Unlike a player's name it is not escaped, since it carries mark-up
    // meant to be rendered.
    GameLabelTTF* label = GameLabelTTF::create(fmt::sprintf(report ? " 战报:%s" : " 系统:%s", entry.m_text),
                                               place::kFont, kLineFontSize, width);
    label->setColor(report ? engine::colors::kWhite : kRed);
    return label;
}

void GameLegionFightLayer::drawPlayers() {
    if (!m_playerView) return;
    std::vector<GameLabelTTF*> lines;
    float width = m_playerView->contentSize().width - 2;
    for (const PlayerMode& player : m_players) lines.push_back(playerLine(player, width));
    // Replaces the whole content, so lines for departed players vanish. drawLog does the same
    // after a change of filter.
    m_playerView->resetContainerLines(lines);
}

void GameLegionFightLayer::drawLog() {
    if (!m_logView) return;
    std::vector<GameLabelTTF*> lines;
    float width = m_logView->contentSize().width - 2;
    for (const FightMsg& entry : m_log) {
        if (filterShows(m_logFilter, entry.m_kind)) lines.push_back(logLine(entry, width));
    }
    m_logView->resetContainerLines(lines);
}

void GameLegionFightLayer::drawFigures() {
    // The head count comes from the list and not from the figures message, which is why entries
    // and departures call this method too.
    m_countLabel->setString(fmt::sprintf("%d", static_cast<int>(m_players.size())));
    m_gloryLabel->setString(fmt::sprintf("%d", m_glory));
    m_meritLabel->setString(fmt::sprintf("%d", m_merit));
    m_triesLabel->setString(fmt::sprintf("%d", m_triesLeft));
    long long seconds = TimeLeft{m_endLeft, m_endReceivedAt}.secondsLeft();
    // Less than a second left is over: asking again at once would only bring the same answer.
    if (seconds > 0) {
        m_endLabel->setTimeOverCallback(this, &GameLegionFightLayer::onEndOver);
    } else {
        m_endLabel->setTimeOverCallback(UITimeLabel::Callback());
    }
    m_endLabel->setColor(kGreen);
    // Set after the callback has been chosen, so a value of 0 meets an empty callback and not the
    // one left from an earlier countdown.
    m_endLabel->setTimeValue(seconds);
    m_matchButton->setEnabled(m_canMatch, "");
}

void GameLegionFightLayer::onEndOver() {
    // m_endLeft still holds the positive value last received, so the request passes the check in
    // askFigures. A reply of 0 or less ends the cycle.
    askFigures();
}

void GameLegionFightLayer::controlFilter(engine::Ref* sender, uint32_t) {
    for (int i = 0; i < 2; ++i) {
        // The sender is compared with the stored radios, so the array index doubles as the filter
        // value that filterShows takes.
        if (m_filters[i] == sender) m_logFilter = i;
    }
    drawLog();
}

void GameLegionFightLayer::controlMatch(engine::Ref*, uint32_t) {
    // Records the request as well as sending it; onMsg consults the same book before it announces
    // the matching.
    m_matchAsks.askLocked(0);
}
