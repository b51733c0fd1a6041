// A legion member's card over the legion window, from which a friend request can be sent once.
#pragma once

#include "common/GameDialogBase.h"
#include "common/records/LegionRecords.h"

class UIButtonObject;

class LegionMemberInfoPanel : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;

    static LegionMemberInfoPanel* create(const LegionMemberDto& member);
    using GameDialogBase::init;
    bool init(const LegionMemberDto& member) { return initLayer(member); }
    virtual bool initLayer(const LegionMemberDto& member);

    bool isFull() override { return false; }
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void controlAddFriend(engine::Ref* sender, uint32_t event);

    UIButtonObject* friendButton() const { return m_friendButton; }

    long long m_memberId = 0;
    bool m_requestSent = false;

private:
    UIButtonObject* m_friendButton = nullptr;  // child
};
