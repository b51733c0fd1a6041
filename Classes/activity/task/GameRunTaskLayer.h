// The detail panel of a loop task: always with the refresh or finish-at-once part, never stars,
// and with today's count as it was when the list came.
#pragma once

#include "activity/task/TaskDetailPanel.h"

class GameRunTaskLayer : public TaskDetailPanel {
public:
    static GameRunTaskLayer* create(const TaskBaseDto& task, int refreshCost, int quickFinishCost,
                                    int doneToday, int dailyTotal, engine::Size size);

protected:
    bool showsDailyPart() const override { return true; }
    const TaskCounts& counts() const override { return m_counts; }
    void onRefreshPressed() override;

private:
    TaskCounts m_counts;
};
