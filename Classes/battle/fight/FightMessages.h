// Message ids and lock of the single battle.
#pragma once

namespace msg {
constexpr int kFightRequest = 800000;  // asks for a battle; the answer is the battle push itself
}  // namespace msg
