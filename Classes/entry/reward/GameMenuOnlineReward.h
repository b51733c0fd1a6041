// The HUD's online-reward entry: a menu picture with the time left under it; at zero it blinks,
// and its dialog lets the reward be claimed.
#pragma once

#include "common/TimeLeft.h"
#include "engine/widgets/MenuItem.h"
#include "entry/reward/OnlineRewardDto.h"

class UITimeLabel;

class GameMenuOnlineReward : public engine::MenuItemImage {
public:
    static constexpr int kTimeLabelTag = 999;
    static constexpr float kTimeFontSize = 19.8f;
    static constexpr float kBlinkTime = 0.5f;
    static constexpr const char* kNormal = "ui/menu/mm_4_1.png";
    static constexpr const char* kSelected = "ui/menu/mm_4_2.png";

    // Counts `seconds` down; a click calls `selector` of `target` (while it lives) with the entry.
    static GameMenuOnlineReward* create(const OnlineRewardDto& reward, long long seconds, engine::Ref* target,
                                        Callback selector);
    template <class T>
    static GameMenuOnlineReward* create(const OnlineRewardDto& reward, long long seconds, T* target,
                                        void (T::*selector)(engine::Ref*)) {
        return create(reward, seconds, target,
                      target && selector ? Callback([target, selector](engine::MenuItem* item) {
                          (target->*selector)(item);
                      })
                                         : Callback());
    }
    using engine::MenuItemImage::init;
    bool init(const OnlineRewardDto& reward, long long seconds, engine::Ref* target, Callback selector);

    // A new reward and countdown.
    void initWithData(const OnlineRewardDto& reward, long long seconds);
    // Fades the entry in and starts the countdown afresh from the seconds left.
    void setInitTime();
    // The countdown is over: the reward may be claimed.
    void callfuncTimeLabel();

    bool isReady() const { return m_ready; }
    const OnlineRewardDto& reward() const { return m_reward; }
    UITimeLabel* timeLabel() const;

protected:
    void onEnter() override;

private:
    TimeLeft m_timeLeft;  // from the moment the seconds were given
    bool m_ready = false;
    OnlineRewardDto m_reward;
};
