// The towers' claim buttons show caption, reaction and look together.
#pragma once

#include <string_view>

#include "ui/UIButtonObject.h"

inline void setClaimButton(UIButtonObject* button, std::string_view caption, bool usable) {
    if (!button) return;
    button->setButtonLabel(caption);
    button->setEnabled(usable, {});
    button->setHighlight(usable);
}

// A reward state's caption and whether it can be claimed: 0 not yet, 1 claimable, 2 claimed.
inline void showRewardState(UIButtonObject* button, int state) {
    if (state == 1) {
        setClaimButton(button, "领取奖励", true);
    } else {
        setClaimButton(button, state == 2 ? "已领取" : "未完成", false);
    }
}
