// The HP top-up's messages (energy is bought through the shared purchase, `CoolDown::kEnergy`).
#pragma once

namespace msg {
constexpr int kHpState =
    83011;  // {} -> {missing HP, free amount, float copper a point, int64 free cool-down ms}
constexpr int kHpFree = 83012;    // {} -> {int64 new free cool-down ms, HP restored}
constexpr int kHpCopper = 83013;  // {HP to restore} -> {HP restored}
}  // namespace msg
