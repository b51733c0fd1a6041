// Where the armies of each experience map stand: how many places each map has, and the places of
// all maps one after another, map 0 first.
#pragma once

#include <array>

constexpr int kExperienceMapCount = 19;
constexpr int kExperienceNpcRows = 297;

struct ExperienceNpcPoint {
    float x = 0, y = 0;
    int variant = 0;  // the army's picture variant, 0 or 1
};

extern const std::array<int, kExperienceMapCount> experienceNpcCount;
extern const std::array<ExperienceNpcPoint, kExperienceNpcRows> experienceNpcPoints;

// The first row of a map (0 for a map outside 0-19).
int npcExperienceStartPoint(int map);
// The place of army `index` of `map`, or null when the map has no such place.
const ExperienceNpcPoint* experienceNpcPoint(int map, int index);
