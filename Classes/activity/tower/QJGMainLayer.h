// The pavilion event's pyramid of tasks: five storeys of 1, 3, 5, 7 and 9 tasks. A storey opens
// when every task above is done; a task opens its own screen, the storey link the next storey's
// reward.
#pragma once

#include <string_view>
#include <vector>

#include "activity/centre/GameActivityBaseLayer.h"
#include "activity/tower/TowerMessages.h"
#include "base/MessageHandlers.h"

class UILabelButton;

class QJGMainLayer : public GameActivityBaseLayer {
public:
    static constexpr int kLinkTag = 10;
    static constexpr int kMarkTag = 2;

    static QJGMainLayer* create(std::string_view title);
    bool isFull() override { return true; }

    void taskBtnCallback(engine::Ref* sender, uint32_t event);
    void layerBtnCallback(engine::Ref* sender, uint32_t event);

    engine::Node* slot(int k) const { return getChildByTag(kFirstSlotTag + k); }
    UILabelButton* storeyLink() const;
    int nextRewardStorey() const { return m_nextRewardStorey; }

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onPyramid(InputMessage* message);
    void detailPressed(engine::Ref* sender, uint32_t event);

    MessageHandlers m_handlers{this};
    std::vector<QJGTaskDto> m_tasks;
    int m_nextRewardStorey = 0;
};
