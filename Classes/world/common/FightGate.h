// The check before a fight along the world's maps: an empty HP pack offers the health window and
// too little energy offers the energy purchase, each in its own question, and the fight waits.
#pragma once

namespace fightgate {

constexpr int kMinHpPack = 100;  // a pack at or below this counts as spent
constexpr int kMinEnergy = 9;    // energy at or below this is too little

// True when the player may fight now; otherwise puts up the matching question and returns false.
bool checkHpAndEnergy();
bool checkEnergy();

}  // namespace fightgate
