/*
 * Shows one task's detail and turns presses on its buttons into requests. On entering, the panel
 * registers for the detail reply and draws an empty frame, then builds the view from a detail it
 * already holds or asks the server for one. A reply that matches the outstanding ask is stored,
 * and the panel is drawn again from nothing. The state in the stored detail picks both the button
 * captions and the message a press sends. Subclasses decide through the virtual hooks whether the
 * daily part appears and what refreshing does.
 */
#include "activity/task/TaskDetailPanel.h"

#include <fmt/format.h>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/util/QualityColor.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {

constexpr float kHeadingSize = 31.8f;
constexpr float kTextSize = 23.8f;
constexpr float kCostSize = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr float kBoxHeight = 80;
constexpr float kMargin = 20;
// The mark-up colour of the progress count.
constexpr unsigned kProgressColour = 0xFF00;

// Both edges are heights above the parent's bottom, so top must be the larger. A parent 640 wide
// gives a box 600 wide at x 20. It goes in at z 0, beneath the view's texts at z 1.
UIPanelBox* box(engine::Node* parent, float top, float bottom) {
    float width = parent->contentSize().width - 2 * kMargin;
    UIPanelBox* panel = UIPanelBox::create(width, top - bottom);
    panel->setPosition(kMargin, bottom);
    parent->addChild(panel, 0);
    return panel;
}

// Anchored at its top left corner, so text that wraps grows downwards from top. Returns null when
// no label could be made.
GameLabelTTF* richText(engine::Node* parent, const std::string& text, float x, float top) {
    GameLabelTTF* label =
        GameLabelTTF::create(text, place::kFont, kTextSize, parent->contentSize().width - 60);
    if (!label) return nullptr;
    label->setAnchorPoint({0, 1});
    label->setPosition(x, top);
    parent->addChild(label, 1);
    return label;
}

}  // namespace

bool TaskDetailPanel::initPanel(const TaskBaseDto& task, int refreshCost, int quickFinishCost,
                                engine::Size size) {
    if (!init()) return false;
    m_task = task;
    m_refreshCost = refreshCost;
    m_quickFinishCost = quickFinishCost;
    setContentSize(size);
    return true;
}

void TaskDetailPanel::onEnter() {
    engine::Layer::onEnter();
    // Registered before postTaskData() can ask, so the handler is in place when the reply comes.
    m_handlers.on(msg::kTaskDetail, &TaskDetailPanel::analysisProtocolTaskData);
    drawFrame();
    // A detail once received is kept across showings: entering again draws it at once and sends
    // nothing.
    if (m_loaded) {
        buildView();
    } else {
        postTaskData();
    }
}

void TaskDetailPanel::onExit() {
    m_handlers.off(msg::kTaskDetail);
    // Every showing draws the panel afresh.
    removeAllChildren(true);
    engine::Layer::onExit();
}

void TaskDetailPanel::postTaskData() {
    if (m_task.taskId > 0) m_detailAsks.askLocked(m_task.taskId, m_task.taskId);
}

void TaskDetailPanel::analysisProtocolTaskData(InputMessage* message) {
    // Read into a local first: the id to match is inside the reply, and a reply for another task
    // must leave m_detail and the drawn view untouched.
    TaskDto detail;
    readTaskDto(detail, message);
    if (!m_detailAsks.answer(detail.taskId)) return;
    m_detail = std::move(detail);
    m_loaded = true;
    // This also removes the frame drawn in onEnter(), hence the second drawFrame().
    removeAllChildren(true);
    drawFrame();
    buildView();
}

// Offsets run down from the top, except for the last box, whose lower edge stays at 80 to clear
// the buttons at y 40. That box takes the remaining height: a panel 600 high gives it edges at 280
// and 80, so the panel must be more than 400 high.
void TaskDetailPanel::drawFrame() {
    float top = contentSize().height;
    box(this, top - 70, top - 70 - kBoxHeight);
    place::label(this, "任务描述", kHeadingSize, {.position = {kMargin + 10, top - 170}, .anchor = {0, 0.5f}},
                 kYellow);
    box(this, top - 195, top - 195 - kBoxHeight);
    place::label(this, "获得奖励", kHeadingSize, {.position = {kMargin + 10, top - 300}, .anchor = {0, 0.5f}},
                 kYellow);
    box(this, top - 320, 80);
}

void TaskDetailPanel::buildView() {
    float top = contentSize().height;
    place::label(this, m_detail.name, kHeadingSize, {.position = {20, top - 50}, .anchor = {0, 0.5f}, .z = 1},
                 kYellow);
    std::string objective = m_detail.objective;
    // A task with a single step shows no count; with 3 of 5 done, (3/5) follows the objective.
    if (m_detail.progressTotal > 1) {
        objective += fmt::format("<font color='#{:X}'>({}/{})</font>", kProgressColour, m_detail.progressDone,
                                 m_detail.progressTotal);
    }
    richText(this, objective, 30, top - 80);
    richText(this, m_detail.description, 30, top - 210);
    drawRewards();
    // Drawn before the daily part, which places its own button relative to this one and copes with
    // null.
    UIButtonObject* action = drawAction();
    if (showsDailyPart()) drawDailyPart(action);
    afterBuild(action);
}

void TaskDetailPanel::drawRewards() {
    const auto& rewardItems = m_detail.rewardItems;
    // Also keeps the slot width below from being divided by zero.
    if (rewardItems.empty()) return;
    // Equal slots with each reward centred in its own: at width 640, three rewards get slots of
    // 200 and centres at x 120, 320 and 520.
    float slot = (contentSize().width - 40) / static_cast<float>(rewardItems.size());
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        const SimplePropDto& reward = rewardItems[i];
        float x = 20 + slot / 2 + static_cast<float>(i) * slot;
        place::sprite(this, fmt::format("item/{}.png", reward.m_propText), {.position = {x, 180}, .z = 1});
        // A resource shows its amount, as in 铜钱x500, and stays white, so its marker quality of -1
        // is not looked up as a colour.
        bool resource = reward.m_propQuality == kResourceQuality;
        std::string text =
            resource ? fmt::format("{}x{}", reward.m_propName, reward.m_propNumber) : reward.m_propName;
        place::label(this, text, kTextSize, {.position = {x, 120}, .z = 1},
                     resource ? engine::colors::kWhite : getQualityColor(reward.m_propQuality));
    }
}

UIButtonObject* TaskDetailPanel::drawAction() {
    const char* caption = nullptr;
    switch (m_detail.state) {
        case kTaskNew:
            caption = "接受任务";
            break;
        case kTaskAccepted:
            caption = "取消任务";
            break;
        case kTaskDone:
            caption = "领取奖励";
            break;
        default:
            return nullptr;
    }
    UIButtonObject* button = UIButtonObject::createDefault(this, &TaskDetailPanel::actionPressed, caption);
    button->setPosition(contentSize().width - 80, 40);
    addChild(button, 2, kActionTag);
    return button;
}

void TaskDetailPanel::drawDailyPart(UIButtonObject* action) {
    float width = contentSize().width;
    float top = contentSize().height;
    if (showsStars()) {
        // With 7 stars, indexes 0 to 6 take the first picture and 7 to 9 the second. A count above
        // kMaxStars still draws ten.
        for (int i = 0; i < kMaxStars; ++i) {
            place::sprite(this, i < m_detail.stars ? "1_20.png" : "1_21.png",
                          {.position = {width - 450 + 40.f * static_cast<float>(i), top - 40},
                           .z = 1,
                           .tag = kStarTagBase + i});
        }
    }
    bool accepted = m_detail.state == kTaskAccepted;
    UIButtonObject* button = UIButtonObject::createDefault(this, &TaskDetailPanel::dailyPressed,
                                                           accepted ? "快速完成" : "刷新任务");
    // Without an action button, the place it would have had is used, so x is width - 220 either
    // way.
    float x = (action ? action->position().x : width - 80) - 140;
    button->setPosition(x, 40);
    addChild(button, 2, kDailyButtonTag);
    int cost = accepted ? m_quickFinishCost : m_refreshCost;
    place::label(this, fmt::format("花费{}元宝", cost), kCostSize,
                 {.position = {x - 70, 40}, .anchor = {1, 0.5f}, .z = 1}, kOrange);
    if (!accepted) onRefreshShown();
    place::label(this, "今日完成任务", kCostSize, {.position = {80, 60}, .z = 1});
    UIPanelBox* value = UIPanelBox::create(100, 30);
    value->setAnchorPoint({0.5f, 0.5f});
    value->setIgnoreAnchorPointForPosition(false);
    value->setPosition(90, 30);
    addChild(value, 1);
    place::label(value, fmt::format("{}/{}", counts().m_doneToday, counts().m_dailyTotal), kCostSize,
                 {.position = {50, 15}}, kGreen);
}

void TaskDetailPanel::actionPressed(engine::Ref*, uint32_t) {
    // Switches on the same state as drawAction(), so a press does what the caption says. Sending
    // does not change m_detail; its state changes when another detail is read.
    switch (m_detail.state) {
        case kTaskNew:
            sendLocked(msg::kAcceptTask, m_detail.taskId);
            break;
        case kTaskAccepted:
            sendLocked(msg::kCancelTask, m_detail.taskId);
            break;
        case kTaskDone:
            onClaimPressed();
            break;
        default:
            break;
    }
}

void TaskDetailPanel::onClaimPressed() {
    sendLocked(msg::kClaimTask, m_detail.taskId);
}

void TaskDetailPanel::dailyPressed(engine::Ref*, uint32_t) {
    // The same test as in drawDailyPart() keeps the press in step with the caption: any state but
    // accepted means refresh.
    if (m_detail.state == kTaskAccepted) {
        onQuickFinishPressed();
    } else {
        onRefreshPressed();
    }
}

void TaskDetailPanel::onQuickFinishPressed() {
    // Nothing is sent unless checkGold() accepts the cost.
    if (GameLayerManager::checkGold(nullptr, m_quickFinishCost)) sendQuickFinish();
}

void TaskDetailPanel::sendQuickFinish() {
    sendLocked(msg::kQuickFinishTask, m_detail.taskId);
}
