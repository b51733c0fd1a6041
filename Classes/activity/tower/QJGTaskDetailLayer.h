// One task of the pavilion tower: its picture, title, description and reward, and the claim.
// Its close button leaves the event altogether: this screen, the pyramid and the centre.
#pragma once

#include "activity/centre/GameActivityBaseLayer.h"
#include "activity/tower/TowerDetail.h"
#include "activity/tower/TowerMessages.h"
#include "base/MessageHandlers.h"
#include "common/RequestBook.h"

class UIButtonObject;
namespace engine {
class Label;
}

class QJGTaskDetailLayer : public GameActivityBaseLayer {
public:
    static constexpr int kRewardButtonTag = towerdetail::kRewardButtonTag;

    static QJGTaskDetailLayer* create(const QJGTaskDto& task);
    bool isFull() override { return true; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void returnButtonCallback(engine::Ref* sender, uint32_t controlEvent);

    UIButtonObject* rewardButton() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onTask(InputMessage* message);
    void onClaim(InputMessage* message);
    void claimPressed(engine::Ref* sender, uint32_t event);

    MessageHandlers m_handlers{this};
    // The answers name no task: a closed task screen's late details or claim are not this one's.
    RequestBook<int> m_detailsAsks{msg::kTowerTask};
    RequestBook<int> m_claimAsks{msg::kClaimTowerTask};
    QJGTaskDto m_task;
    engine::Label* m_titleLabel = nullptr;
    engine::Label* m_descriptionLabel = nullptr;
    engine::Label* m_rewardLabel = nullptr;
};
