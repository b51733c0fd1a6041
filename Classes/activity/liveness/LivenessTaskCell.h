// One row of the liveness task table: the task, its progress and whether its points can be claimed.
#pragma once

#include "activity/liveness/LivenessMessages.h"
#include "engine/scene/Node.h"

class LivenessTaskCell : public engine::Node {
public:
    static LivenessTaskCell* create(const TaskDtoList& task, engine::Size size);

    const TaskDtoList& task() const { return m_task; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void claimPressed(engine::Ref* sender, uint32_t event);

    TaskDtoList m_task;
};
