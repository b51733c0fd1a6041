/*
 * Reads the qi tree's two replies field by field in wire order, and works out the bonus shown for
 * collecting.
 */
#include "general/realair/RealAirMessages.h"

#include <cmath>
#include <limits>

void readRealAirTree(RealAirTree& tree, InputMessage* message) {
    tree.storedQi = message->getInt32();
    tree.treeQi = message->getInt32();
    tree.multiplier = message->getFloat();
    tree.refreshCost = message->getInt32();
}

void readRealAirRefresh(RealAirTree& tree, InputMessage* message) {
    tree.treeQi = message->getInt32();
    tree.multiplier = message->getFloat();
}

int realAirBonus(const RealAirTree& tree) {
    // 100 qi at multiplier 1.5 gives 50; below 1 the result is negative.
    float bonus = static_cast<float>(tree.treeQi) * (tree.multiplier - 1.0f);
    // A multiplier from the server may be anything a float holds; the label shows what fits.
    if (!std::isfinite(bonus)) return 0;
    // As a float the int maximum rounds up to 2147483648, which no longer fits an int, so equality
    // must clamp too.
    if (bonus >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (bonus <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(bonus);
}
