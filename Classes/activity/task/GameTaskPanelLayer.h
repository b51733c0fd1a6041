// The detail panel of a main or daily task. Daily tasks show their stars and today's count, which
// the panel reads from the window so that it always shows the latest list's values.
#pragma once

#include <memory>

#include "activity/task/TaskDetailPanel.h"

class GameTaskPanelLayer : public TaskDetailPanel {
public:
    static GameTaskPanelLayer* create(const TaskBaseDto& task, int refreshCost, int quickFinishCost,
                                      std::shared_ptr<const TaskCounts> counts, engine::Size size);

    // Set while a ten-star daily task that is not accepted has been shown: refreshing asks first.
    static bool hasMaxStarTask() { return m_hasMaxStarTask; }
    static void setHasMaxStarTask(bool on) { m_hasMaxStarTask = on; }

protected:
    bool showsDailyPart() const override;
    bool showsStars() const override { return true; }
    const TaskCounts& counts() const override { return *m_counts; }
    void onRefreshPressed() override;
    void onClaimPressed() override;
    void onQuickFinishPressed() override;
    void afterBuild(UIButtonObject* action) override;
    void onRefreshShown() override;

private:
    void onRefreshConfirmed(bool ok);
    void sendRefresh();

    std::shared_ptr<const TaskCounts> m_counts;
    static inline bool m_hasMaxStarTask = false;
};
