/*
 * Reads the marrow-washing records field by field in wire order and derives each mode's price text
 * on the client.
 */
#include "general/washmarrow/WashMarrowMessages.h"

#include <fmt/format.h>

#include "base/InputMessage.h"

void readRefreshGeneralDto(RefreshGeneralDto& g, InputMessage* message) {
    g.generalId = message->getInt64();
    // The list order is the wire order: three bases, three bonuses, three rolled values, each as
    // force, inner, spirit.
    for (int* field : {&g.forceBase, &g.innerBase, &g.spiritBase, &g.forceBonus, &g.innerBonus,
                       &g.spiritBonus, &g.newForce, &g.newInner, &g.newSpirit})
        *field = message->getInt32();
}

void readXiModelDto(XiModelDto& mode, InputMessage* message) {
    mode.id = message->getInt32();
    mode.name = message->getUTF8String();
    mode.gold = message->getInt32();
    mode.cultivation = message->getInt32();
    // Gold wins when both prices are set: 20 gold with 500 cultivation reads "20元宝".
    if (mode.gold >= 1) {
        mode.costText = fmt::format("{}元宝", mode.gold);
    } else if (mode.cultivation >= 1) {
        mode.costText = fmt::format("{}修为", mode.cultivation);
    } else {
        mode.costText.clear();
    }
}
