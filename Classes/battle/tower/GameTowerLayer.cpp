/*
 * Shows the tower's entry screen and lets the server's state decide which ways in are open.
 * Entering builds the widgets with the buttons disabled and then asks for the state; the reply
 * fills the lines and the counter, and sets radios and buttons by rules of which the later ones
 * override the earlier. A chosen radio puts its group into m_group, which both ways in pass to the
 * next screen before this one is removed. A bought entry leads back to the same state request, so
 * the buttons are worked out anew.
 */
#include "battle/tower/GameTowerLayer.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cstdlib>

#include "base/GameLabelTTF.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/TextTrim.h"
#include "battle/tower/GameClimbTowerLayer.h"
#include "battle/tower/GameSweepTowerLayer.h"
#include "common/CoolDown.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

namespace {

constexpr const char* kTitle = "试炼之塔";
constexpr const char* kFont = "Helvetica";
constexpr float kTextSize = 23.8f;
constexpr float kSmallSize = 19.8f;
constexpr int kLeftPanelTag = 101, kLineViewTag = 10001;
constexpr int kRightTopTag = 103, kEntriesTag = 100, kPendingTag = 101;
constexpr int kRightPanelTag = 102, kButtonRowTag = 199, kEnterTag = 100, kSweepTag = 101;
constexpr float kLineHeight = 50;
constexpr float kLeftWidth = 420;
// A hostile line count must not build a tower of labels.
constexpr std::size_t kMaxLines = 100;
constexpr const char* kIntro =
    "1、每天拥有两次免费挑战次数;2、每次挑战成功会自动上升1层；3、塔层越高，难度越大,奖励越好；"
    "4、成功挑战20，40，60，80，100层，可以获得神秘套装！";

int lineColor(std::size_t i) {
    switch (i) {
        case 0:
            return 0xE673D7;
        case 1:
            return 0xFF0000;
        case 2:
            return 0x00FF00;
        default:
            return 0xFFFF00;
    }
}

}  // namespace

GameTowerLayer* GameTowerLayer::create() {
    return engine::create<GameTowerLayer>();
}

bool GameTowerLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    return initWithConfig(kTitle, win.width, win.height, true);
}

void GameTowerLayer::onEnter() {
    GameDialogBase::onEnter();
    build();
    m_handlers.on(msg::kTowerEntry, &GameTowerLayer::responeOpenTowerLayer);
    m_handlers.on(msg::kTowerBuyEntry, &GameTowerLayer::responeBuyTimes);
    requestOpenTowerLayer();
}

void GameTowerLayer::onExit() {
    m_handlers.clear();
    // m_radios is a counted reference that holds the radio group itself; the other pointers only
    // look into the widget tree that is taken down here, so they are cleared along with it.
    if (engine::Node* content = getChildByTag(kContentTag)) content->removeFromParent();
    m_lines.clear();
    m_group = 0;
    m_radios = nullptr;
    m_lineView = nullptr;
    m_entriesBox = nullptr;
    m_pendingLabel = nullptr;
    m_enterBtn = nullptr;
    m_sweepBtn = nullptr;
    m_plusBtn = nullptr;
    GameDialogBase::onExit();
}

// ---- Building ----

void GameTowerLayer::build() {
    engine::Size size = getInContentSize();
    UIPanelBox* content = UIPanelBox::create(size);
    addChild(content, 1, kContentTag);
    buildLeft(content, size);
    buildRight(content, size);
}

void GameTowerLayer::buildLeft(engine::Node* content, engine::Size size) {
    UIPanelBox* left = UIPanelBox::create(kLeftWidth, size.height - 20);
    left->setPosition(10, 10);
    content->addChild(left, 1, kLeftPanelTag);
    engine::Size ls = left->contentSize();
    if (engine::Sprite* bg =
            place::sprite(left, "climbTower/towerBg.jpg", {.position = {ls.width / 2, ls.height / 2}})) {
        float w = bg->contentSize().width, h = bg->contentSize().height;
        // One factor for both axes keeps the proportions, and the smaller one makes the picture
        // fit. A picture 500 by 1000 in a panel 420 by 600 has the factors 0.82 and 0.59, so 0.59
        // is used.
        if (w > 0 && h > 0) bg->setScale(std::min((ls.width - 10) / w, (ls.height - 10) / h));
    }
    auto* container = engine::Node::create();
    auto* view = engine::ScrollView::create(engine::Size{ls.width - 20, ls.height * 0.55f}, container);
    view->setDirection(engine::ScrollDirection::Vertical);
    // In a panel 600 high the view is 330 high and starts at y 260, so it ends 10 below the top;
    // the heading stands at 240 and the introduction hangs down from 220.
    view->setPosition(10, ls.height * 0.45f - 10);
    left->addChild(view, 2, kLineViewTag);
    m_lineView = view;
    // The introduction under the lines.
    place::label(left, "试炼之塔介绍", kTextSize,
                 {.position = {ls.width / 2, ls.height * 0.45f - 30}, .z = 2}, engine::colors::kYellow);
    GameLabelTTF* intro = GameLabelTTF::create(kIntro, kFont, kSmallSize, ls.width - 40);
    intro->setAnchorPoint({0, 1});
    intro->setPosition(20, ls.height * 0.45f - 50);
    left->addChild(intro, 2);
}

void GameTowerLayer::buildRight(engine::Node* content, engine::Size size) {
    float x = kLeftWidth + 20;
    // An area 960 by 640 gives x 430 and width 520. The upper panel then spans 520 to 630 in
    // height and the lower one 10 to 510, which leaves gaps of 10.
    float width = size.width - x - 10;
    UIPanelBox* top = UIPanelBox::create(width, 110);
    top->setPosition(x, size.height - 120);
    content->addChild(top, 1, kRightTopTag);
    engine::Label* entries =
        place::label(top, "进入次数:", kTextSize, {.position = {20, 75}, .anchor = {0, 0.5f}});
    m_entriesBox = GameTTFLabelTextSprite::create("  0/2", false);
    m_entriesBox->setAnchorPoint({0, 0.5f});
    m_entriesBox->setPosition(25 + entries->contentSize().width, 75);
    top->addChild(m_entriesBox, 1, kEntriesTag);
    m_plusBtn = UIButtonObject::createIconButton("UI_72.png", this, &GameTowerLayer::addNum);
    m_plusBtn->setAnchorPoint({0, 0.5f});
    m_plusBtn->setPosition(m_entriesBox->position().x + m_entriesBox->contentSize().width + 10, 75);
    // Its price comes with the state; before, it would offer an entry at 0 yuanbao.
    setButton(m_plusBtn, false);
    top->addChild(m_plusBtn, 2);
    m_pendingLabel =
        place::label(top, "", kTextSize, {.position = {20, 30}, .anchor = {0, 0.5f}, .tag = kPendingTag},
                     engine::colors::kYellow);

    float panelHeight = size.height - 140;
    UIPanelBox* panel = UIPanelBox::create(width, panelHeight);
    panel->setPosition(x, 10);
    content->addChild(panel, 1, kRightPanelTag);
    place::label(panel, "请选择从哪层开始挑战/扫荡", kTextSize,
                 {.position = {20, panelHeight - 30}, .anchor = {0, 0.5f}});
    m_radios = UIRadioGroup::create();
    // Groups count from 1, the table from 0. Only group 1 starts enabled; the state reply opens
    // the higher ones. In a panel 500 high, group 1 stands at y 420 and group 2 at 370.
    for (int g = 1; g <= tower::kGroups; ++g) {
        UIRadio* radio = UIRadio::create(fmt::sprintf("%d", g), this, &GameTowerLayer::onSlectModel, 1,
                                         tower::TOWER[g - 1]);
        radio->setGroup(m_radios.get());
        radio->setAnchorPoint({0, 0.5f});
        radio->setPosition(40, panelHeight - 80 - (g - 1) * 50);
        panel->addChild(radio, 1, kRadioTagBase + g);
        if (g == 1) {
            radio->setOn(true);
        } else {
            radio->setEnabled(false);
        }
    }
    m_group = 1;
    auto* row = engine::Node::create();
    row->setContentSize({width, 60});
    panel->addChild(row, 2, kButtonRowTag);
    m_enterBtn = UIButtonObject::createDefault(this, &GameTowerLayer::comingTower, "进入");
    m_enterBtn->setPosition(width / 2 - 90, 35);
    row->addChild(m_enterBtn, 1, kEnterTag);
    m_sweepBtn = UIButtonObject::createDefault(this, &GameTowerLayer::sweepTower, "扫荡");
    m_sweepBtn->setPosition(width / 2 + 90, 35);
    row->addChild(m_sweepBtn, 1, kSweepTag);
    // Until the state comes nobody knows whether a climb or a sweep is pending: neither way in
    // is open yet.
    setButton(m_enterBtn, false);
    setButton(m_sweepBtn, false);
}

UIRadio* GameTowerLayer::radio(int group) const {
    engine::Node* content = getChildByTag(kContentTag);
    // Looks the radio up by its tag, group 3 under 2002, and gives null when the screen is not
    // built or the group has no radio, so callers must test the result.
    engine::Node* panel = content ? content->getChildByTag(kRightPanelTag) : nullptr;
    return panel ? dynamic_cast<UIRadio*>(panel->getChildByTag(kRadioTagBase + group)) : nullptr;
}

void GameTowerLayer::setButton(UIButtonObject* button, bool enabled) {
    if (button) button->setEnabled(enabled, {});
}

// ---- The information lines ----

void GameTowerLayer::upatedList() {
    auto* view = dynamic_cast<engine::ScrollView*>(m_lineView);
    if (!view) return;
    engine::Node* container = view->container();
    container->removeAllChildren();
    // At most 100 lines are drawn, though m_lines keeps them all. In a view 330 high, 3 lines have
    // their tops at 330, 280 and 230; 10 lines need a height of 500 and run from 500 down to 50.
    std::size_t count = std::min(m_lines.size(), kMaxLines);
    float height = std::max(view->viewSize().height, kLineHeight * count);
    view->setContentSize({view->viewSize().width, height});
    for (std::size_t i = 0; i < count; ++i) {
        GameLabelTTF* label =
            GameLabelTTF::create(fmt::sprintf("<font color='#%X'>%s</font>", lineColor(i), m_lines[i]), kFont,
                                 kSmallSize, view->viewSize().width - 60);
        label->setAnchorPoint({0, 1});
        label->setPosition(50, height - kLineHeight * i);
        container->addChild(label);
    }
    view->setContentOffset(view->minContainerOffset());
}

void GameTowerLayer::onSlectModel(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    // Acts only for a radio that is on, so one that is off cannot put its group into m_group.
    if (!radio || !radio->isOn()) return;
    m_group = decimalValue(radio->getValue());
    upatedList();
}

// ---- Requests and replies ----

void GameTowerLayer::requestOpenTowerLayer() {
    m_stateAsks.askLocked(true);
}

void GameTowerLayer::requestBuyTimes() {
    sendLocked(msg::kTowerBuyEntry);
}

void GameTowerLayer::responeOpenTowerLayer(InputMessage* message) {
    if (!m_stateAsks.answer()) return;
    TowerEntryState state;
    readTowerEntryState(state, message);
    if (!m_enterBtn) return;
    m_lines = std::move(state.lines);
    upatedList();
    // Group 1 is open since buildRight, so the loop starts at 2; a group without a radio gives
    // null and is skipped.
    for (int g = 2; g <= tower::highestGroup(state.topFloor); ++g) {
        if (UIRadio* r = radio(g)) r->setEnabled(true);
    }
    // The buttons are opened first and the rules below close them again, so their order counts.
    // With topFloor 45, pendingFloor 37 and sweepState 0 the climb stays open, the sweep is closed
    // and the radios are off.
    setButton(m_enterBtn, true);
    setButton(m_sweepBtn, true);
    setButton(m_plusBtn, true);
    m_entriesBox->setString(fmt::sprintf(" %d/%d", state.entriesLeft, state.entriesPerDay));
    m_entryPrice = state.entryPrice;
    if (state.pendingFloor > 0) {
        m_pendingLabel->setString(fmt::sprintf("当前攻打层数：%d层", state.pendingFloor));
        setButton(m_sweepBtn, false);
        for (int g = 1; g <= tower::kGroups; ++g) {
            if (UIRadio* r = radio(g)) {
                r->setOn(false);
                r->setEnabled(false);
            }
        }
        // No radio is on any more, so no group is chosen and the next screen is given 0.
        m_group = 0;
    }
    if (state.sweepState != 0) {
        // Must follow the pending check, which closes the sweep button: a sweep that is running or
        // paused closes the climb instead and opens the sweep button again.
        setButton(m_enterBtn, false);
        setButton(m_sweepBtn, true);
        m_sweepBtn->setButtonLabel(state.sweepState == 2 ? "继续扫荡" : "扫荡中");
        m_group = 0;
    } else {
        setButton(m_enterBtn, true);
    }
    if (state.topFloor <= 9) setButton(m_sweepBtn, false);
    // With no entries left both ways in close, but only when nothing is pending; this rule leaves
    // an unfinished climb or sweep alone even at 0 entries.
    if (state.pendingFloor <= 0 && state.entriesLeft == 0 && state.sweepState == 0) {
        setButton(m_enterBtn, false);
        setButton(m_sweepBtn, false);
    }
}

void GameTowerLayer::addNum(engine::Ref*, uint32_t) {
    // Copied for the question, so the price shown and the price checked stay the same if a new
    // state changes m_entryPrice meanwhile.
    int price = m_entryPrice;
    confirmThen(fmt::sprintf("是否花费<font color='#FFFF00'>%d元宝</font>购买进入爬塔次数?", price), this,
                [this, price] {
                    if (GameLayerManager::checkGold(this, price)) requestBuyTimes();
                });
}

void GameTowerLayer::responeBuyTimes(InputMessage* message) {
    int left = message->getInt32();
    // Shows the new count at once with a fixed 2 behind the slash, so 3 left reads 3/2; the state
    // asked for next brings both numbers and settles the buttons again.
    if (m_entriesBox) m_entriesBox->setString(fmt::sprintf(" %d/%d", left, 2));
    requestOpenTowerLayer();
}

void GameTowerLayer::comingTower(engine::Ref*, uint32_t) {
    int group = m_group;
    // removeLayer may drop the last other reference to this screen while its own button callback
    // still runs; keep holds the object until the function returns.
    engine::RefPtr<GameTowerLayer> keep(this);
    GameLayerManager::addLayer(GameClimbTowerLayer::create(group), false);
    GameLayerManager::removeLayer(this, false);
}

void GameTowerLayer::sweepTower(engine::Ref*, uint32_t) {
    // The next screen is made from the chosen group and added before this one leaves, since onExit
    // sets m_group to 0.
    int group = m_group;
    engine::RefPtr<GameTowerLayer> keep(this);
    GameLayerManager::addLayer(GameSweepTowerLayer::create(group), false);
    GameLayerManager::removeLayer(this, false);
}

void GameTowerLayer::closeDialogCallBack(engine::Ref* sender, uint32_t event) {
    closeButtonEvent(sender, event);
}
