/*
 * Fills the window's state from the reply, reading fields in wire order.
 */
#include "entry/vantor/VantorMessages.h"

void readVantorState(VantorState& state, InputMessage* message) {
    state.level = message->getInt32();
    state.gift1 = message->getbool();
    state.gift2 = message->getbool();
    state.intro = message->getUTF8String();
}
