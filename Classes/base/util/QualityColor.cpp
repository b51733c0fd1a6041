/*
 * Serves colours and names from one table indexed by the quality number, so the two always come
 * from the same entry.
 */
#include "base/util/QualityColor.h"

#include <array>

#include "base/TableIndex.h"

namespace {
struct Grade {
    engine::Color3B color;
    const char* name;
};
// Grade 7 is a colour of its own but shares the name of the commonest grade.
constexpr std::array<Grade, 8> kGrades{{
    {{179, 179, 179}, "拙劣"},
    {{255, 255, 255}, "平庸"},
    {{0, 255, 0}, "良好"},
    {{0, 255, 255}, "优秀"},
    {{255, 255, 0}, "杰出"},
    {{255, 0, 0}, "卓越"},
    {{230, 115, 215}, "超凡"},
    {{255, 127, 0}, "平庸"},
}};
constexpr Grade kUnknownGrade{{102, 102, 102}, "平庸"};

// Qualities below 0 or above 7 get kUnknownGrade. Both tables have static storage, so the returned
// reference stays valid.
const Grade& grade(int quality) {
    const Grade* found = entryAt(kGrades, quality);
    return found ? *found : kUnknownGrade;
}
}  // namespace

engine::Color3B getQualityColor(int quality) {
    return grade(quality).color;
}

int getQualityColorToInt(int quality) {
    return getColorToIntFromColor3B(getQualityColor(quality));
}

int getColorToIntFromColor3B(engine::Color3B color) {
    // One byte a channel: {255, 127, 0} becomes 0xFF7F00.
    return (color.r << 16) | (color.g << 8) | color.b;
}

std::string getQualityName(int quality) {
    return grade(quality).name;
}
