/*
 * Draws one task row when it enters the stage and clears it when it leaves. The state column shows
 * a claimed caption, a claim button or an in-progress caption; the button opens a
 * GameLivenessDialog with values taken from the open window.
 */
#include "activity/liveness/LivenessTaskCell.h"

#include <fmt/format.h>

#include "activity/liveness/GameLivenessDialog.h"
#include "activity/liveness/GameLivenessLayer.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kRowText = 19.8f;
constexpr engine::Color3B kCyan{0, 255, 255};
constexpr engine::Color3B kGreen{0, 255, 0};
}  // namespace

LivenessTaskCell* LivenessTaskCell::create(const TaskDtoList& task, engine::Size size) {
    auto* cell = engine::create<LivenessTaskCell>();
    if (!cell) return nullptr;
    // The row keeps its own copy, because the window replaces its task list with each state reply.
    cell->m_task = task;
    cell->setContentSize(size);
    return cell;
}

void LivenessTaskCell::onEnter() {
    engine::Node::onEnter();
    engine::Size size = contentSize();
    float middle = size.height / 2;
    place::label(this, m_task.name, kRowText, {.position = {20, middle}, .anchor = {0, 0.5f}});
    // The space from x 430 to 10 short of the right edge is split into two equal columns, and
    // these are their centres. A row 840 wide puts progress at 530 and state at 730.
    float progressX = 430 + (size.width - 440) / 4;
    place::label(this, fmt::format("{}/{}", m_task.progressDone, m_task.progressTotal), kRowText,
                 {.position = {progressX, middle}});
    float stateX = progressX + (size.width - 440) / 2;
    // The claimed flag counts only together with the completed one; an unfinished task shows as in
    // progress whatever its claimed flag says.
    if (m_task.completed && m_task.claimed) {
        place::label(this, "已领取", kRowText, {.position = {stateX, middle}}, kCyan);
    } else if (m_task.completed) {
        UIButtonObject* button =
            UIButtonObject::createDefault(this, &LivenessTaskCell::claimPressed, "可领取");
        button->setPosition(stateX, middle);
        addChild(button, 1);
    } else {
        place::label(this, "进行中", kRowText, {.position = {stateX, middle}}, kGreen);
    }
}

void LivenessTaskCell::onExit() {
    removeAllChildren(true);
    engine::Node::onExit();
}

void LivenessTaskCell::claimPressed(engine::Ref*, uint32_t) {
    // The multiplier and cost are read at the press, not when the row was built, so the dialog
    // starts from the window's current values. With no window alive the press does nothing.
    GameLivenessLayer* window = GameLivenessLayer::shareGameLivenessLayer();
    if (!window) return;
    GameLayerManager::addLayer(
        GameLivenessDialog::create(m_task, window->getFactor(), window->getMorePointCost()), false);
}
