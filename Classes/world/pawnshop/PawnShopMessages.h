// What the pawn shop and its money tree say on the wire.
#pragma once

class InputMessage;

namespace msg {
constexpr int kPawnShopState = 630001;  // {} -> PawnShopState
constexpr int kShakeCoinTree = 630002;  // {} -> PawnShopGain
constexpr int kExchangeCoin = 630003;   // {} -> PawnShopGain
}  // namespace msg

// The tree and the exchange as the server has them now.
struct PawnShopState {
    int shakesLeft = 0;  // today
    int shakesPerDay = 0;
    long long coolDownMs = 0;   // left until the next shake, as of the reply
    bool shakeAllowed = false;  // a shake may go now, cool-down or not
    int exchangeCoins = 0;      // copper one exchange gives
    int exchangeCost = 0;       // yuanbao one exchange costs
};
void readPawnShopState(PawnShopState& state, InputMessage* message);

// What a shake or an exchange brought.
struct PawnShopGain {
    int copper = 0;
    int gold = 0;
    int legionDevote = 0;  // not shown
    int spar = 0;
};
void readPawnShopGain(PawnShopGain& gain, InputMessage* message);
