// The online reward's dialog: what the reward holds, one icon an amount, and the claim button,
// which takes a tap only once the reward is ready.
#pragma once

#include <functional>

#include "common/GameDialogBase.h"
#include "entry/reward/OnlineRewardDto.h"

class UIButtonObject;

class GameOnlineRewardDialog : public GameDialogBase {
public:
    static constexpr int kClaimTag = 100;
    static constexpr float kSingleWidth = 454;
    static constexpr float kLineWidth = 150;
    static constexpr float kHeight = 218 + 55;

    using Selector = std::function<void(engine::Ref*)>;

    // The claim button calls `selector` of `target` (while it lives) with the button.
    static GameOnlineRewardDialog* create(const OnlineRewardDto& reward, bool ready, engine::Ref* target,
                                          Selector selector);
    template <class T>
    static GameOnlineRewardDialog* create(const OnlineRewardDto& reward, bool ready, T* target,
                                          void (T::*selector)(engine::Ref*)) {
        return create(reward, ready, target,
                      target && selector
                          ? Selector([target, selector](engine::Ref* s) { (target->*selector)(s); })
                          : Selector());
    }
    bool initDialog(const OnlineRewardDto& reward, bool ready, engine::Ref* target, Selector selector);
    bool isFull() override { return false; }

    UIButtonObject* claimButton() const { return m_claim; }

private:
    void onClaim(engine::Ref* sender, uint32_t controlEvent);

    engine::WeakRef<engine::Ref> m_target;
    bool m_hasTarget = false;
    Selector m_selector;
    UIButtonObject* m_claim = nullptr;  // child
};
