// The recharge milestones: tiers of gold bought during the event, each paying an item, whose tip
// shows on a tap on its picture.
#pragma once

#include <string_view>
#include <vector>

#include "activity/milestones/MilestoneDialog.h"
#include "common/GameDetailsInfoLayer.h"

class RechargeSupermanLayer : public MilestoneDialog {
public:
    // One recharge tier as the server sends it.
    using DataInfo = RechargeTier;
    static constexpr int kPictureTagBase = 10;
    static constexpr int kAmountTagBase = 20;
    static constexpr int kTextTagBase = 30;

    static RechargeSupermanLayer* create(std::string_view title);

    bool onTouchBegan(engine::Touch* touch) override;
    void registerWithTouchDispatcher() override;
    void onCloseInfoLayer(engine::Ref* sender, uint32_t controlEvent);

    GameDetailsInfoLayer* infoLayer() const { return m_infoLayer.get(); }
    engine::Sprite* tipMark() const { return m_tipMark.get(); }

protected:
    void onEnter() override;
    void onExit() override;
    void tierPressed(int tierId) override;

private:
    void onTiers(InputMessage* message);
    void onClaim(InputMessage* message);
    void closeTip();

    std::vector<DataInfo> m_tiers;
    engine::WeakRef<GameDetailsInfoLayer> m_infoLayer;
    engine::WeakRef<engine::Sprite> m_tipMark;
};
