// Message ids of the world map of nations.
#pragma once

namespace msg {
constexpr int kWorldAreas = 120000;          // the areas, their figures and both cool-downs
constexpr int kWorldDonateOptions = 120001;  // the three donation options and the doubling price
constexpr int kWorldDonate = 120002;         // donate copper for prestige
constexpr int kWorldChooseForce = 120003;    // pick one of the three forces
constexpr int kWorldMigrate = 120004;        // move the player's home to an area
}  // namespace msg
