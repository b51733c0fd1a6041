/*
 * Draws the meridians page from cached fields and redraws it when a reply, a finished cool-down or
 * a return to the scene may have changed them. Entering registers the handlers, paints the cache
 * and asks for fresh data when needed; leaving removes the children, while the fields stay for the
 * next visit. The info panel works out m_canUpgrade and the event panel reads it, so they are
 * drawn in that order. The cool-down is kept as the milliseconds left at receipt plus the receipt
 * time, and the seconds left are worked out anew at each drawing.
 */
#include "general/pulse/GameGeneralPulseLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "base/GameScene.h"
#include "base/InputMessage.h"
#include "base/util/TimeFunctions.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "general/common/BodyDiagram.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"
#include "ui/UITimeController.h"

namespace {
constexpr float kSmall = 19.8f, kText = 23.8f;
constexpr engine::Color3B kCaption{220, 220, 150}, kYellow{255, 255, 0}, kGreen{0, 255, 0}, kRed{255, 0, 0};
constexpr engine::Color3B kGrey{166, 166, 166};
// Compared with the names the server sends: the point of exactly this name becomes the chosen one
// when the points are loaded.
constexpr const char* kSelectedName = "阳跷脉";
constexpr const char* kClearQuestion = "您确定花费<font color='#%X'>%d元宝</font>清除该冷却时间?";
// Indexed by the result of pulsePointOf, not by list position, so the order matters and the length
// must stay equal to kPointCount. The positions are relative to the body sprite.
constexpr std::array<engine::Vec2, 14> kPoints{{{109.5f, 137.5f},
                                                {168.5f, 475.5f},
                                                {113.5f, 42.5f},
                                                {90.5f, 262.5f},
                                                {160.5f, 223.5f},
                                                {79.5f, 339.5f},
                                                {151.5f, 362.5f},
                                                {121.5f, 422.5f},
                                                {211.5f, 414.5f},
                                                {239.5f, 344.5f},
                                                {195.5f, 290.5f},
                                                {232.5f, 49.5f},
                                                {215.5f, 167.5f},
                                                {265.5f, 247.5f}}};

// "text(已完成)" in green or "text(未完成)" in red; a full point says "已满" in red.
void conditionRow(engine::Node* box, float y, float width, const char* caption, const std::string& value,
                  bool done, bool full) {
    bodydiagram::valueRow(box, y, width, caption, full ? "已满" : value + (done ? "(已完成)" : "(未完成)"),
                          full || !done ? kRed : kGreen);
}
}  // namespace

GameGeneralPulseLayer* GameGeneralPulseLayer::create(engine::Size size, bool* formationOpened) {
    return engine::create<GameGeneralPulseLayer>(size, formationOpened);
}

bool GameGeneralPulseLayer::init(engine::Size size, bool* formationOpened) {
    if (!engine::Layer::init()) return false;
    m_size = size;
    m_formationOpened = formationOpened;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    // Clearing takes two steps: buttonPuralCDCallback asks for a quote, and confirming the
    // question runs the callback given here, which buys at the price held in m_clearCdCost.
    m_clear.setQuestion(
        CoolDown::costQuestion(kClearQuestion, &m_clearCdCost, [this] { dialogClearCDOkCallback(true); }));
    m_clear.setBought([this](InputMessage*) {
        GameScene::popMessage("清除冷却时间", kSmall);
        cdTimeOverCallback();
    });
    return true;
}

void GameGeneralPulseLayer::onEnter() {
    engine::Layer::onEnter();
    // The handlers come before the request further down, so its reply finds them in place.
    m_handlers.on({msg::kPulseData, msg::kPulseUpgrade}, &GameGeneralPulseLayer::onMsg);
    m_clear.listen();
    drawPulseByCacheData();
    bool formation = m_formationOpened && *m_formationOpened;
    // Taken on its own line because inside the condition below, short-circuiting would skip the
    // call whenever an earlier term was true.
    bool missed = m_missed.take();
    if (!m_dataLoaded || formation || missed) {
        // Lowered as the request goes out, so one opening of the formation causes one reload. The
        // window may pass no flag at all, hence the null checks.
        if (m_formationOpened) *m_formationOpened = false;
        sendLocked(msg::kPulseData);
    }
}

void GameGeneralPulseLayer::onExit() {
    // Comes first, while the handlers and m_clear are still listening, so that requests under way
    // are noted before their answers lose their receiver.
    m_missed.leaving(m_upgrades, m_clear);
    removeAllChildren(true);
    m_handlers.clear();
    m_clear.stopListening();
    engine::Layer::onExit();
}

long long GameGeneralPulseLayer::cdSecondsLeft() const {
    // The server's figure is a duration, so it is measured against the time of receipt. With 90000
    // ms received and 30500 ms passed, 59500 ms remain and 59 seconds are returned; less than one
    // second left counts as 0.
    long long passed = millisecondNow() - m_receiptTime;
    return m_upgradeCd > passed ? (m_upgradeCd - passed) / 1000 : 0;
}

void GameGeneralPulseLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() == msg::kPulseData) {
        PulseData data;
        readPulseData(data, message);
        m_cultivationLeft = data.cultivation;
        m_upgradeCd = data.upgradeCd;
        m_upgradeWhileCd = data.upgradeWhileCd;
        m_pulseLevel = data.pulseLevel;
        m_receiptTime = millisecondNow();
        m_techs = std::move(data.techs);
        // A full load selects the named point again, whichever was chosen before. If no point has
        // that name, the earlier choice stays, and as m_selectedTech is a copy it survives the
        // replacement of m_techs.
        auto named = std::find_if(m_techs.begin(), m_techs.end(),
                                  [](const NomalTechDto& t) { return t.name == kSelectedName; });
        if (named != m_techs.end()) m_selectedTech = *named;
        m_dataLoaded = true;
    } else if (message->getMsgId() == msg::kPulseUpgrade) {
        PulseUpgrade reply;
        readPulseUpgrade(reply, message);
        // The upgrade reply carries no meridian level, so m_pulseLevel keeps its value until the
        // next kPulseData.
        m_cultivationLeft = reply.cultivation;
        m_upgradeCd = reply.upgradeCd;
        m_upgradeWhileCd = reply.upgradeWhileCd;
        // Must be renewed together with m_upgradeCd; with the old stamp the new cool-down would
        // seem to have partly run already.
        m_receiptTime = millisecondNow();
        for (NomalTechDto& tech : m_techs) {
            if (tech.id == reply.tech.id) tech = reply.tech;
        }
        // An upgrade answered after the player chose another point updates that point's record
        // but leaves his choice, so "升级" goes on upgrading the point he sees.
        if (m_selectedTech.id == reply.tech.id) m_selectedTech = reply.tech;
        GameScene::popMessage("升级成功", kSmall);
    } else {
        return;
    }
    // Out of the scene only the fields change: onExit has removed the panels, and onEnter draws
    // them again from these fields.
    if (isRunning()) drawPulseByCacheData();
}

void GameGeneralPulseLayer::buttonPuralCallback(engine::Ref*, uint32_t) {
    m_upgrades.askLocked(m_selectedTech.id, m_selectedTech.id);
}

void GameGeneralPulseLayer::buttonPuralCDCallback(engine::Ref*, uint32_t) {
    m_clear.quote({cooldown::kMeridians, 0});
}

void GameGeneralPulseLayer::dialogClearCDOkCallback(bool ok) {
    if (ok) m_clear.buy(m_clearCdCost);
}

void GameGeneralPulseLayer::radioSelectCallback(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return;
    int id = bodydiagram::choose(this, radio);
    auto found =
        std::find_if(m_techs.begin(), m_techs.end(), [id](const NomalTechDto& t) { return t.id == id; });
    // A point drawn without a record has the value "0"; when no record matches, the earlier choice
    // and its panels stay as they are.
    if (found == m_techs.end()) return;
    m_selectedTech = *found;
    drawPulseInfoPanel(m_selectedTech);
    drawPulseEventPanel();
}

// Reached both when the countdown ends and when a clearing has been bought. It sets the fields
// locally without asking the server, and the redraw then shows no countdown.
void GameGeneralPulseLayer::cdTimeOverCallback() {
    m_upgradeCd = 0;
    m_upgradeWhileCd = true;
    if (isRunning()) drawPulseByCacheData();
}

// ---- Drawing ----

void GameGeneralPulseLayer::drawPulseByCacheData() {
    drawPulseListPanel();
    UIPanelBox* box =
        bodydiagram::panelAt(this, kLevelTag, {m_size.width / 2 - 20, 100},
                             {m_size.width * 3 / 4, m_size.height - 120 - bodydiagram::heightOffset()});
    place::label(box, "\"奇经八脉\"等级", kText, {.position = {170, 70}, .anchor = {1, 0.5f}}, kCaption);
    place::label(box, fmt::format("{}", m_pulseLevel), kText, {.position = {174, 70}, .anchor = {0, 0.5f}});
    place::label(box, "修为", kText, {.position = {170, 30}, .anchor = {1, 0.5f}}, kCaption);
    place::label(box, fmt::format("{}", m_cultivationLeft), kText,
                 {.position = {174, 30}, .anchor = {0, 0.5f}});
    // Has to precede the event panel, whose button depends on the m_canUpgrade computed here.
    drawPulseInfoPanel(m_selectedTech);
    drawPulseEventPanel();
}

void GameGeneralPulseLayer::drawPulseListPanel() {
    engine::Sprite* body = bodydiagram::drawBody(this, m_size);
    // Runs over all fourteen places even when fewer records came or none has: the rest appear as
    // points labelled "0". Records beyond the fourteenth are not drawn.
    for (int i = 0; i < kPointCount; ++i) {
        bool hasTech = i < static_cast<int>(m_techs.size());
        const NomalTechDto* tech = hasTech ? &m_techs[static_cast<std::size_t>(i)] : nullptr;
        // The id decides the place, not the record's position: id 3 at the head of the list sits
        // at point 2.
        int point = tech ? pulsePointOf(tech->id) : i;
        // The diagram has no place for such an id: its point is not shown.
        if (point < 0) continue;
        std::string value = tech ? fmt::format("{}", tech->id) : "0";
        std::string label = tech ? fmt::format("{}", tech->level) : "0";
        // A locked point stays visible but without its level and cannot be tapped. With a meridian
        // level of 4 and an unlock level of 5 it is locked; at 5 it opens.
        bool locked = tech && m_pulseLevel < tech->unlockPulseLevel;
        UIRadio* radio =
            bodydiagram::addPoint(body, value, locked ? "" : label, kPoints[static_cast<std::size_t>(point)],
                                  this, UIControl::bind(this, &GameGeneralPulseLayer::radioSelectCallback));
        if (locked) radio->setEnabled(false);
        // The test for a positive id keeps the default record, whose id is 0, from marking a point
        // before anything is chosen.
        if (tech && m_selectedTech.id > 0 && tech->id == m_selectedTech.id) radio->setOn(true);
    }
}

void GameGeneralPulseLayer::drawPulseInfoPanel(const NomalTechDto& tech) {
    float width = m_size.width / 2 - 20;
    UIPanelBox* box = bodydiagram::panelAt(this, kInfoTag, {width, 290},
                                           {m_size.width * 3 / 4, bodydiagram::heightOffset() + 150});
    // Id 0 is the default record from before the first load; it gets the same five rows filled
    // with "无".
    bool known = tech.id > 0;
    place::label(box, known ? fmt::format("{}{}级", tech.name, tech.level) : "未知", kText,
                 {.position = {60, 240}, .anchor = {0, 0.5f}}, kYellow);
    if (!known) {
        for (auto [y, caption] :
             {std::pair{200.f, "经脉效果"}, std::pair{160.f, "该层效果"}, std::pair{120.f, "下层效果"},
              std::pair{80.f, "升级条件"}, std::pair{40.f, "需要花费"}})
            bodydiagram::valueRow(box, y, width, caption, "无");
        return;
    }
    bodydiagram::valueRow(box, 200, width, "经脉效果", tech.effect);
    bodydiagram::valueRow(box, 160, width, "该层效果", pulseEffectText(tech.id, tech.thisEffect), kGreen);
    bodydiagram::valueRow(box, 120, width, "下层效果", pulseEffectText(tech.id, tech.nextEffect), kGreen);
    // Both limits are inclusive. With a meridian level of 5 against a need of 5 and 250
    // cultivation against a cost of 300, the first row is done, the second is not, and the upgrade
    // stays disabled.
    bool levelDone = m_pulseLevel >= tech.needPulseLevel;
    bool costDone = m_cultivationLeft >= tech.cultivationCost;
    conditionRow(box, 80, width, "升级条件", fmt::format("奇经八脉{}级", tech.needPulseLevel), levelDone,
                 tech.full());
    conditionRow(box, 40, width, "需要花费", fmt::format("需要修为{}", tech.cultivationCost), costDone,
                 tech.full());
    // A full point cannot rise, whatever the numbers say.
    m_canUpgrade = !tech.full() && levelDone && costDone;
}

void GameGeneralPulseLayer::drawPulseEventPanel() {
    UIPanelBox* box = bodydiagram::panelAt(this, kEventTag, {m_size.width / 2 - 20, 120},
                                           {m_size.width * 3 / 4, bodydiagram::heightOffset() + 20});
    UIButtonObject* upgrade =
        UIButtonObject::createDefault(this, &GameGeneralPulseLayer::buttonPuralCallback, "升级");
    upgrade->setPosition(100, 60);
    box->addChild(upgrade, 1);
    long long seconds = cdSecondsLeft();
    // A running cool-down blocks the upgrade only when m_upgradeWhileCd is false: with 30 seconds
    // left and the flag true, the button works if the conditions are met.
    upgrade->setEnabled(m_canUpgrade && (seconds == 0 || m_upgradeWhileCd));
    if (seconds > 0) {
        UITimeController* cool = UITimeController::create(
            "升级经脉", this, nullptr, &GameGeneralPulseLayer::buttonPuralCDCallback, "UI_71.png");
        cool->setPosition(180, 40);
        // A weak reference, so a countdown that ends after the page is gone calls nothing.
        cool->setTimeOverCallback([self = engine::WeakRef<GameGeneralPulseLayer>(this)] {
            if (auto page = self.lock()) page->cdTimeOverCallback();
        });
        // The colour first: the start takes it.
        cool->setTimeLabelColorByState(true, m_upgradeWhileCd ? kYellow : kRed);
        cool->instanceTimeController(seconds);
        box->addChild(cool, 1);
    } else if (!m_canUpgrade) {
        // Shown only without a countdown, which takes the same place beside the button.
        place::label(box, "升级条件未达成!", kSmall, {.position = {180, 45}, .anchor = {0, 0.5f}}, kGrey);
    }
}
