/*
 * Shows the war rules and a start countdown, and opens the war screen once the server accepts a
 * join. Child nodes are built in onEnter and thrown away in onExit, while the server's answer
 * stays in the fields, so a later entry redraws without asking again. draw may run repeatedly and
 * replaces just the nodes it made itself. The join button follows the server's flag and is also
 * enabled when the countdown ends.
 */
#include "legion/war/LegionFightPanel.h"

#include "base/GameLabelTTF.h"
#include "base/util/TimeFunctions.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/TimeLeft.h"
#include "legion/glory/GameGloryLayer.h"
#include "legion/war/GameLegionFightLayer.h"
#include "legion/window/LegionFlags.h"
#include "legion/window/LegionMessages.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"

namespace {
// Marks the nodes draw replaces. It must differ from kBoxTag, 1001, or draw would remove the box
// itself along with its old content.
constexpr int kDrawingTag = 1002;
constexpr float kRulesFontSize = 19.8f;
constexpr float kStartFontSize = 31.8f;
}  // namespace

LegionFightPanel* LegionFightPanel::create(engine::Size size) {
    return engine::create<LegionFightPanel>(size);
}

bool LegionFightPanel::initLayer(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    return true;
}

void LegionFightPanel::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on({msg::kLegionWarTab, msg::kLegionWarJoin}, &LegionFightPanel::onMsg);
    // An earlier entry's drawing goes first, so it exists once.
    removeAllChildren();
    engine::Size size = contentSize();
    m_box = look::framedBox(this, {size.width - 40, size.height - 80}, {20, 70});
    m_box->setTag(kBoxTag);
    place::label(m_box, "帮派战说明", place::kTextSize,
                 {.position = {(size.width - 40) / 2, size.height - 140}}, {0xFF, 0xFF, 0});
    UIButtonObject* glory = UIButtonObject::createDefault(this, &LegionFightPanel::controlGlory, "荣耀榜");
    glory->setPosition(100, 30);
    addChild(glory, 1);
    m_joinButton = UIButtonObject::createDefault(this, &LegionFightPanel::controlJoin, "参战");
    m_joinButton->setPosition(size.width - 100, 30);
    // Joining stays closed until draw applies the server's answer.
    m_joinButton->setEnabled(false, "");
    addChild(m_joinButton, 1);
    // The kept answer is reusable because draw works out the remaining time from m_receivedAt, so
    // time spent off stage is counted.
    if (m_loaded) {
        draw();
    } else {
        sendLocked(msg::kLegionWarTab);
    }
}

void LegionFightPanel::onExit() {
    m_handlers.clear();
    // Dropping the recorded joins makes a late answer fail the check in onMsg.
    m_joinAsks.forget();
    removeAllChildren();
    // Both pointers refer to children just removed. Null tells draw and onStarted that the tab is
    // off stage.
    m_box = nullptr;
    m_joinButton = nullptr;
    engine::Layer::onExit();
}

void LegionFightPanel::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kLegionWarTab:
            m_rulesText = message->getUTF8String();
            m_startLeft = message->getInt64();
            m_canJoin = message->getbool();
            m_receivedAt = millisecondNow();
            m_loaded = true;
            draw();
            break;
        case msg::kLegionWarJoin:
            // The war screen is opened by the reply and not by the button, so a refused or unasked
            // join opens nothing.
            if (!m_joinAsks.answer()) return;
            GameLayerManager::addLayer(GameLegionFightLayer::create(), false);
            KLegionExploitStore_HasChange = true;
            break;
        default:
            break;
    }
}

void LegionFightPanel::draw() {
    if (!m_box) return;
    // The rules hang in the box and the countdown on the panel, so both parents are cleared. The
    // title and the buttons carry no drawing tag and survive.
    m_box->removeAllChildrenByTag(kDrawingTag);
    removeAllChildrenByTag(kDrawingTag);
    engine::Size size = contentSize();
    // The wrap width leaves equal margins: with a panel 900 wide the box is 860, the text 800, and
    // it starts at 30, leaving 30 on the right. The top-left anchor lets longer rules grow
    // downwards.
    GameLabelTTF* rules = GameLabelTTF::create(m_rulesText, place::kFont, kRulesFontSize, size.width - 100);
    rules->setAnchorPoint({0, 1});
    rules->setPosition(50 - 20, size.height - 180);
    m_box->addChild(rules, 0, kDrawingTag);
    place::label(this, "开始时间:", kStartFontSize,
                 {.position = {size.width / 2 - 140, 30}, .anchor = {0, 0.5f}, .tag = kDrawingTag});
    long long seconds = TimeLeft{m_startLeft, m_receivedAt}.secondsLeft();
    // Less than a second left has begun: a countdown of 0 would end inside its own creation.
    UITimeLabel* countdown =
        seconds > 0 ? UITimeLabel::create(seconds, "正在进行", this, &LegionFightPanel::onStarted)
                    : UITimeLabel::create(0, "正在进行");
    countdown->setColor({0, 0xFF, 0});
    countdown->setAnchorPoint({0, 0.5f});
    countdown->setPosition(size.width / 2, 30);
    addChild(countdown, 1, kDrawingTag);
    if (m_joinButton) m_joinButton->setEnabled(m_canJoin, "");
}

void LegionFightPanel::onStarted() {
    // Enables joining on the spot, with no new request to the server.
    if (m_joinButton && !m_joinButton->isEnabled()) m_joinButton->setEnabled(true, "");
}

void LegionFightPanel::controlGlory(engine::Ref*, uint32_t) {
    GameLayerManager::addLayer(GameGloryLayer::create(), false);
}

void LegionFightPanel::controlJoin(engine::Ref*, uint32_t) {
    m_joinAsks.askLocked(0);
}
