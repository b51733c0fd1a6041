/*
 * Runs the sweep screen from server messages. Entering builds the widgets, registers the handlers
 * and asks for the state of one floor group; that reply fills the floor range, the guardian list,
 * the button caption and the countdown. Taps on the button only send requests, while m_state and
 * the caption change when a reply arrives. The widget pointers are valid from onEnter to onExit,
 * so the reply handlers test m_sweepBtn before they touch the screen.
 */
#include "battle/tower/GameSweepTowerLayer.h"

#include <fmt/printf.h>

#include <algorithm>
#include <optional>

#include "base/GameLabelTTF.h"
#include "battle/arena/ArenaMessages.h"
#include "common/CoolDown.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeController.h"

namespace {

constexpr const char* kTitle = "扫荡试炼之塔";
constexpr const char* kFont = "Helvetica";
constexpr float kTextSize = 23.8f;
// Tags need to differ only among the children of one parent: kReportPanelTag and kGuardianViewTag
// are both 100, but one hangs under the content node and the other under the guardian panel.
constexpr int kReportPanelTag = 100, kReportViewTag = 10001;
constexpr int kRightTag = 101, kRangeTag = 10, kGuardianPanelTag = 11, kGuardianViewTag = 100, kBoxTag = 12,
              kSweepBtnTag = 13, kProgressTag = 15;
constexpr float kRowHeight = 50;
// The tower has a hundred floors; a longer list is not the tower's.
constexpr std::size_t kMaxGuardians = 100;
// Serves as caption and as marker: SweepPhase has no value for a finished sweep, so
// sweepBtnCallBack compares the button's text with this one.
constexpr const char* kDone = "已扫完";

}  // namespace

GameSweepTowerLayer* GameSweepTowerLayer::create(int group) {
    return engine::create<GameSweepTowerLayer>(group);
}

bool GameSweepTowerLayer::init(int group) {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig(kTitle, win.width, win.height, true)) return false;
    m_group = group;
    return true;
}

void GameSweepTowerLayer::onEnter() {
    GameDialogBase::onEnter();
    // The widgets come first, then the handlers, then the request, so that the reply finds both a
    // handler and a screen to fill.
    build();
    m_handlers.on(msg::kSweepOpen, &GameSweepTowerLayer::responeEnterSweepLayer);
    m_handlers.on(msg::kSweepStart, &GameSweepTowerLayer::responeStartSweep);
    m_handlers.on(msg::kSweepProgress, &GameSweepTowerLayer::responeSweepPush);
    m_handlers.on(msg::kSweepPause, &GameSweepTowerLayer::responeEndSweep);
    m_handlers.on(msg::kSweepFinish, &GameSweepTowerLayer::responeClearSweepCD);
    m_handlers.on(msg::kSweepContinue, &GameSweepTowerLayer::responeContinueSweep);
    requestEnterSweepLayer();
}

void GameSweepTowerLayer::onExit() {
    // The sweep goes on at the server; the next screen learns its state anew.
    m_handlers.clear();
    // The widgets hang under the content node and go with it, so the pointers below are cleared at
    // once; a kept one could point to a freed widget. build sets them again on the next enter.
    if (engine::Node* content = getChildByTag(kContentTag)) content->removeFromParent();
    m_reportView = nullptr;
    m_guardianView = nullptr;
    m_rangeLabel = nullptr;
    m_progress = nullptr;
    m_box = nullptr;
    m_sweepBtn = nullptr;
    GameDialogBase::onExit();
}

void GameSweepTowerLayer::build() {
    engine::Size size = getInContentSize();
    auto* content = engine::Node::create();
    content->setContentSize(size);
    addChild(content, 1, kContentTag);
    if (engine::Sprite* bg = place::sprite(content, "climbTower/autoBg.jpg",
                                           {.position = {size.width / 2, size.height / 2}})) {
        // Each axis gets its own factor, so the proportions may change: a picture 800 wide in an
        // area 960 wide is scaled by 1.2. The test below keeps a zero width or height out of the
        // division.
        float w = bg->contentSize().width, h = bg->contentSize().height;
        // Stretched over the area under the title, never over it.
        if (w > 0 && h > 0) {
            bg->setScaleX(size.width / w);
            bg->setScaleY(size.height / h);
        }
    }
    float half = size.width / 2;
    UIPanelBox* reports = UIPanelBox::create(half - 10, size.height - 20);
    reports->setPosition(10, 10);
    content->addChild(reports, 1, kReportPanelTag);
    auto* container = engine::Node::create();
    container->setContentSize({half - 20, 0});
    m_reportView = engine::ScrollView::create(engine::Size{half - 20, size.height - 30}, container);
    m_reportView->setDirection(engine::ScrollDirection::Vertical);
    m_reportView->setPosition(5, 5);
    reports->addChild(m_reportView, 1, kReportViewTag);
    // The rules are the report's first entries. They can be added only once m_reportView is set,
    // because addNewReportLabel drops its text without a view.
    addNewReportLabel("<font color='#FFFF00'>扫荡规则</font>");
    addNewReportLabel(
        "1、扫荡将在后台进行，关闭窗口扫荡依然进行;\n2、扫荡最高层数为玩家历史挑战最高层数；\n"
        "3、扫荡期间无法进行其他战斗，需先暂停或停止扫荡");

    auto* right = engine::Node::create();
    right->setContentSize({half - 10, size.height - 20});
    right->setPosition(half, 10);
    content->addChild(right, 1, kRightTag);
    // With rh at 600 the guardian panel is 410 high and spans 100 to 510; the range line at 575
    // and the progress line at 535 lie above it, the countdown and the button at 50 below.
    float rw = half - 20, rh = size.height - 20;
    GameLabelTTF* range = GameLabelTTF::create("", kFont, kTextSize, rw);
    range->setAnchorPoint({0, 0.5f});
    range->setPosition(10, rh - 25);
    right->addChild(range, 1, kRangeTag);
    m_rangeLabel = range;
    m_progress = place::label(right, "", kTextSize,
                              {.position = {10, rh - 65}, .anchor = {0, 0.5f}, .tag = kProgressTag},
                              engine::colors::kGreen);
    UIPanelBox* guardians = UIPanelBox::create(rw, rh - 190);
    guardians->setPosition(0, 100);
    right->addChild(guardians, 1, kGuardianPanelTag);
    auto* list = engine::Node::create();
    m_guardianView = engine::ScrollView::create(engine::Size{rw - 10, rh - 200}, list);
    m_guardianView->setDirection(engine::ScrollDirection::Vertical);
    m_guardianView->setPosition(5, 5);
    guardians->addChild(m_guardianView, 1, kGuardianViewTag);
    m_box = UITimeController::create("00:00:00", this, nullptr, &GameSweepTowerLayer::clearCDTimeWithGold);
    m_box->setTimeOverCallback(this, &GameSweepTowerLayer::timeIsOverCallFun);
    m_box->setAnchorPoint({0, 0.5f});
    m_box->setPosition(10, 50);
    m_box->setVisible(false);
    right->addChild(m_box, 2, kBoxTag);
    // The empty caption marks that no state has arrived yet; sweepBtnCallBack sends no start
    // request while it lasts, so m_firstFloor is never sent before the reply has set it.
    m_sweepBtn = UIButtonObject::createDefault(this, &GameSweepTowerLayer::sweepBtnCallBack, "");
    m_sweepBtn->setPosition(rw - 80, 50);
    right->addChild(m_sweepBtn, 2, kSweepBtnTag);
}

// ---- Requests ----

void GameSweepTowerLayer::requestEnterSweepLayer() {
    m_stateAsks.askLocked(m_group, m_group);
}
void GameSweepTowerLayer::requestStartSweep() {
    sendLocked(msg::kSweepStart, m_firstFloor);
}
void GameSweepTowerLayer::requestEndSweep() {
    sendLocked(msg::kSweepPause);
}
void GameSweepTowerLayer::requestContinueSweep() {
    sendLocked(msg::kSweepContinue);
}
void GameSweepTowerLayer::requestClearSweepCD() {
    sendLocked(msg::kSweepFinish);
}

// ---- The button and the box ----

void GameSweepTowerLayer::sweepBtnCallBack(engine::Ref*, uint32_t) {
    if (!m_sweepBtn) return;
    std::string caption = m_sweepBtn->getButtonLabelText();
    if (caption == kDone) return;
    switch (m_state) {
        // One button serves three requests, chosen by phase. m_state is left alone here because
        // the reply handlers change it, so a request without a reply leaves the phase as it was.
        case kSweeping:
            requestEndSweep();
            break;
        case kPaused:
            requestContinueSweep();
            break;
        default:
            // Before the state has arrived there is nothing to start.
            if (!caption.empty()) requestStartSweep();
            break;
    }
}

void GameSweepTowerLayer::clearCDTimeWithGold(engine::Ref*, uint32_t) {
    // A hidden box has nothing to finish, and its button must not take the tap.
    if (!m_box || !m_box->isVisible()) return;
    // The price is copied so that the sum shown and the sum checked against the player's gold are
    // the same, even if a new state changes m_cost while the question is open.
    int cost = m_cost;
    confirmThen(fmt::sprintf("是否花费<font color='#FFFF00'>%d元宝</font>加速扫荡？", cost), this,
                [this, cost] {
                    if (GameLayerManager::checkGold(this, cost)) requestClearSweepCD();
                });
}

void GameSweepTowerLayer::closeDialogCallBack(engine::Ref* sender, uint32_t event) {
    closeButtonEvent(sender, event);
}

void GameSweepTowerLayer::timeIsOverCallFun() {
    // Only the countdown goes here; the button is locked when the last floor is pushed or the
    // finish reply says so.
    if (m_box) m_box->setVisible(false);
}

void GameSweepTowerLayer::startBox(int seconds) {
    if (!m_box) return;
    if (seconds < 1) {
        m_box->setVisible(false);
        return;
    }
    m_box->setVisible(true);
    m_box->instanceTimeController(seconds);
}

void GameSweepTowerLayer::finished() {
    if (!m_sweepBtn) return;
    m_sweepBtn->setButtonLabel(kDone);
    m_sweepBtn->setEnabled(false, {});
}

// ---- Replies ----

void GameSweepTowerLayer::responeEnterSweepLayer(InputMessage* message) {
    // A reply that was not asked for, or was asked for another group, is dropped before anything
    // is read or drawn.
    std::optional<int> asked = m_stateAsks.answer();
    if (!asked || *asked != m_group) return;
    ::SweepState state;
    readSweepState(state, message);
    if (!m_sweepBtn) return;
    m_firstFloor = state.firstFloor;
    m_lastFloor = state.lastFloor;
    m_cost = state.finishCost;
    m_state = state.state;
    if (auto* range = dynamic_cast<GameLabelTTF*>(m_rangeLabel)) {
        range->setText(fmt::sprintf(
            "从 <font color='#FF0000'>【%d】层</font> 开始扫荡至 <font color='#FF0000'>【%d】层</font>",
            state.firstFloor, state.lastFloor));
    }
    if (m_state == kSweeping) {
        m_sweepBtn->setButtonLabel("暂停扫荡");
        startBox(state.secondsLeft);
    } else if (m_state == kPaused) {
        m_sweepBtn->setButtonLabel("继续扫荡");
    } else {
        m_sweepBtn->setButtonLabel("开始扫荡");
    }
    m_guardians = std::move(state.guardians);
    if (m_guardians.size() > kMaxGuardians) m_guardians.resize(kMaxGuardians);
    engine::Node* list = m_guardianView->container();
    list->removeAllChildren();
    int n = static_cast<int>(m_guardians.size());
    // Rows are 50 high and y grows upward. In a view 400 high, 3 guardians give height 400 and top
    // 250, so entry 3 stands at y 275 and entry 1 at 375; 12 guardians give height 600 and top 0,
    // so entry 12 stands at 25 and entry 1 at 575.
    float height = std::max(m_guardianView->viewSize().height, kRowHeight * n);
    m_guardianView->setContentSize({m_guardianView->viewSize().width, height});
    float top = height - kRowHeight * n;
    // Entry 1 stands at the top; each line is centred in its row.
    for (int k = n; k >= 1; --k) {
        const TowerArmyDto& army = m_guardians[k - 1];
        place::label(list, fmt::sprintf("第【%d】层：%s   LV%d", k, army.name, army.level), kTextSize,
                     {.position = {30, top + kRowHeight * (n - k) + kRowHeight / 2}, .anchor = {0, 0.5f}});
    }
    m_guardianView->setContentOffset(m_guardianView->minContainerOffset());
}

void GameSweepTowerLayer::responeStartSweep(InputMessage* message) {
    // The fields are read in message order, so the first must be taken off although its value is
    // dropped; otherwise state would receive it.
    message->getInt32();  // not used
    int state = message->getInt32();
    int seconds = message->getInt32();
    if (!m_sweepBtn) return;
    m_state = state;
    startBox(seconds);
    m_sweepBtn->setButtonLabel(m_state != kNotStarted ? "暂停扫荡" : "开始扫荡");
}

void GameSweepTowerLayer::responeEndSweep(InputMessage*) {
    if (!m_sweepBtn) return;
    // The pause reply is handled without reading a body. The countdown is hidden and set to 0;
    // responeContinueSweep brings the new seconds.
    m_box->setVisible(false);
    m_box->instanceTimeController(0);
    m_progress->setString("");
    m_sweepBtn->setButtonLabel("继续扫荡");
    m_state = kPaused;
}

void GameSweepTowerLayer::responeContinueSweep(InputMessage* message) {
    int seconds = message->getInt32();
    if (!m_sweepBtn) return;
    if (seconds > 0) startBox(seconds);
    m_sweepBtn->setButtonLabel("暂停扫荡");
    m_state = kSweeping;
}

void GameSweepTowerLayer::responeClearSweepCD(InputMessage* message) {
    bool done = message->getbool();
    int seconds = message->getInt32();
    if (!m_sweepBtn) return;
    // When the finish did not go through, only the countdown is set anew; the button and m_state
    // stay as they were.
    if (!done) {
        startBox(seconds);
        return;
    }
    finished();
    m_box->instanceTimeController(0);
    m_progress->setString("扫荡已结束……");
}

void GameSweepTowerLayer::responeSweepPush(InputMessage* message) {
    int floor = message->getInt32();
    std::string text = message->getUTF8String();
    std::string goods = message->getUTF8String();
    if (!m_sweepBtn) return;
    m_progress->setString(fmt::sprintf("扫荡进行中…… 当前进度【%d】层", floor));
    addNewReportLabel(
        fmt::sprintf("<font color='#FFFF00'>  第【%d】层: %s\n  获得物品:</font> %s", floor, text, goods));
    // m_lastFloor comes from the state reply: in a sweep up to floor 40, the push for 39 only adds
    // its report line, and the push for 40 also locks the button.
    if (floor == m_lastFloor) finished();
}

void GameSweepTowerLayer::addNewReportLabel(const std::string& text) {
    if (!m_reportView) return;
    // The text wraps at least 1 short of the view's width. In an area 960 wide the two limits are
    // 470 and 459, so 459 is taken.
    float wrap = std::min(getInContentSize().width / 2 - 10, m_reportView->viewSize().width - 1);
    reportlist::add(m_reportView, GameLabelTTF::create(text, kFont, kTextSize, wrap));
}
