// The next storey reward of the pavilion tower and its claim.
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

class QJGLayerRewardDetailLayer : public GameActivityBaseLayer {
public:
    static constexpr int kRewardButtonTag = towerdetail::kRewardButtonTag;

    static QJGLayerRewardDetailLayer* create(int storey);
    bool isFull() override { return true; }

    UIButtonObject* rewardButton() const;

protected:
    void onEnter() override;
    void onExit() override;

private:
    void onStorey(InputMessage* message);
    void onClaim(InputMessage* message);
    void claimPressed(engine::Ref* sender, uint32_t event);
    void returnPressed(engine::Ref* sender, uint32_t event);

    MessageHandlers m_handlers{this};
    // The answers name no storey: a closed storey screen's late reward or claim are not this one's.
    RequestBook<int> m_storeyAsks{msg::kTowerStorey};
    RequestBook<int> m_claimAsks{msg::kClaimTowerStorey};
    int m_storey = 0;
    engine::Label* m_titleLabel = nullptr;
    engine::Label* m_rewardLabel = nullptr;
};
