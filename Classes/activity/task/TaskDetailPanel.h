// What the two task panels share: the detail of one task (objective, description, rewards and the
// action button), fetched when first shown and drawn again on every showing.
#pragma once

#include <memory>

#include "activity/task/TaskMessages.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"
#include "engine/scene/Layer.h"

class UIButtonObject;

class TaskDetailPanel : public engine::Layer {
public:
    static constexpr int kActionTag = 301;
    static constexpr int kDailyButtonTag = 302;
    static constexpr int kStarTagBase = 310;

    bool initPanel(const TaskBaseDto& task, int refreshCost, int quickFinishCost, engine::Size size);

    // Sends 410002 for the task (nothing for an id that is not positive).
    void postTaskData();
    void analysisProtocolTaskData(InputMessage* message);

    const TaskBaseDto& task() const { return m_task; }
    const TaskDto& detail() const { return m_detail; }
    bool loaded() const { return m_loaded; }
    void setCosts(int refreshCost, int quickFinishCost) {
        m_refreshCost = refreshCost;
        m_quickFinishCost = quickFinishCost;
    }
    int refreshCost() const { return m_refreshCost; }
    int quickFinishCost() const { return m_quickFinishCost; }

protected:
    void onEnter() override;
    void onExit() override;

    // Whether the daily part (refresh or finish at once, today's count) is shown, and the stars.
    virtual bool showsDailyPart() const = 0;
    virtual bool showsStars() const { return false; }
    virtual const TaskCounts& counts() const = 0;
    virtual void onRefreshPressed() = 0;
    virtual void onClaimPressed();
    virtual void onQuickFinishPressed();
    // Run once the view is built, with the action button (null when the state has none).
    virtual void afterBuild(UIButtonObject* action) {}
    // Run when the refresh button is shown (not for an accepted task).
    virtual void onRefreshShown() {}

    void sendQuickFinish();

private:
    void drawFrame();
    void buildView();
    void drawRewards();
    UIButtonObject* drawAction();
    void drawDailyPart(UIButtonObject* action);
    void actionPressed(engine::Ref* sender, uint32_t event);
    void dailyPressed(engine::Ref* sender, uint32_t event);

    MessageHandlers m_handlers{this};
    // The details asked: another panel's late details, which name their task, are not this one's.
    RequestBook<int> m_detailAsks{msg::kTaskDetail, Answers::ByKey};
    TaskBaseDto m_task;
    TaskDto m_detail;
    bool m_loaded = false;
    int m_refreshCost = 0;
    int m_quickFinishCost = 0;
};
