/*
 * Gives types 2, 3 and 5 their own colours; any other value is white.
 */
#include "world/experience/NpcTypeColor.h"

engine::Color3B getColorByNPCType(int type) {
    switch (type) {
        case 2:
            return {0, 255, 255};
        case 3:
            return {180, 0, 255};
        case 5:
            return {0, 255, 0};
        default:
            return {255, 255, 255};
    }
}
