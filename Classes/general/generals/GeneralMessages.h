// The generals window's conversation with the server: the message ids its pages share, and the
// list of the player's generals with the three numbers that follow it.
#pragma once

#include <vector>

#include "common/records/GeneralDto.h"

class InputMessage;

namespace msg {
constexpr int kGeneralList = 510001;         // {} -> GeneralList
constexpr int kGeneralInfo = 510002;         // {player id, general id} -> full general, worn equipment
constexpr int kGeneralPutOn = 510003;        // {general id, item id} -> nothing read
constexpr int kGeneralTakeOff = 510004;      // {general id, item id} -> nothing read
constexpr int kGeneralEquips = 510005;       // {item type} -> the equipment that fits the slot
constexpr int kGeneralReincarnate = 510006;  // {general id} -> nothing read
constexpr int kGeneralDismiss = 550003;      // {general id} -> nothing read
}  // namespace msg

// The tabs a caller may ask for. They are positions: with the meridians closed the acupoints
// tab moves up to 2.
enum GeneralTab {
    kGeneralPersonTab = 0,
    kGeneralTrainingTab = 1,
    kGeneralMeridianTab = 2,
    kGeneralAcupointTab = 3
};

struct GeneralList {
    std::vector<GeneralDto> generals;  // short records, in the server's order
    int reserved = -1;                 // passed along; no page shows it
    int seatCount = -1;                // general seats the player owns
    int nextSeatPrestige = -1;         // prestige that opens the next seat
};
// Reads the list into `list`, whose records are replaced by short ones.
void readGeneralList(GeneralList& list, InputMessage* message);
