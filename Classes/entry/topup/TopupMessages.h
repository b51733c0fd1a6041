// The HP and energy top-ups' messages.
#pragma once

namespace msg {
constexpr int kHpState =
    83011;  // {} -> {missing HP, free amount, float copper a point, int64 free cool-down ms}
constexpr int kHpFree = 83012;       // {} -> {int64 new free cool-down ms, HP restored}
constexpr int kHpCopper = 83013;     // {HP to restore} -> {HP restored}
constexpr int kEnergyQuote = 83021;  // {purchases} -> {yuanbao, energy}
constexpr int kEnergyBuy = 83022;    // {purchases} -> {}
}  // namespace msg
