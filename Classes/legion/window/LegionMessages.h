// Message ids of the legion window.
#pragma once

namespace msg {
constexpr int kLegionState = 910000;    // whether the player has a legion, and leads it
constexpr int kLegionCreated = 910004;  // the legion the player founded
}  // namespace msg
