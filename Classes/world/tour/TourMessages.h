// Travel's conversation with the server: the window's state, a journey and its rewards, and a
// new set of places. The server decides everything; these are the replies as plain records.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"

namespace msg {
constexpr int kTourOpen = 610001;     // {} -> TourState
constexpr int kTourTravel = 610002;   // {int32 place id} -> TourResult
constexpr int kTourRefresh = 610003;  // {} -> body not read; the state is asked for again
}  // namespace msg

// A known order of places and the equipment it gives.
struct TourCombination {
    std::string places;  // place names joined by ','
    std::string rewardName;
    int rewardQuality = 0;
};

struct TourState {
    std::vector<TourCombination> combinations;
    std::string placeIds;        // comma list of the offered places' ids
    std::string energyCosts;     // comma list, one price for each offered place
    std::string touredPictures;  // comma list of the picture names of today's places; may be empty
    int freeTours = 0;
    int refreshCost = 0;  // yuanbao
};
void readTourState(TourState& state, InputMessage* message);

// An item won by travelling.
struct TourItemReward {
    std::string name;
    std::string icon;
    int quality = 0;
};

struct TourResult {
    std::vector<TourItemReward> items;  // the combination's equipment last, when one was completed
    int gold = 0;
    int copper = 0;
    int energy = 0;
    int cultivation = 0;
    int snowLotus = 0;
};
void readTourResult(TourResult& result, InputMessage* message);
