// The check before a fight along the world's maps (or a journey): an empty HP pack offers the
// health window and too little energy offers the energy purchase, each in its own question, and
// the action waits.
#pragma once

namespace fightgate {

constexpr int kMinHpPack = 100;  // a pack at or below this counts as spent
constexpr int kMinEnergy = 9;    // energy at or below this is too little

// True when the player may fight now; otherwise puts up the matching question and returns false.
bool checkHpAndEnergy();
bool checkEnergy();
// The same for an action with its own price: less energy than `needed` is too little.
bool checkEnergy(int needed);

}  // namespace fightgate
