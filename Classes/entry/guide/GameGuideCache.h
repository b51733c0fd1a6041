// The guide's data for one login: the steps read from "world/guide.xml", and the anchors, the
// world positions of the controls that guide entries point at, stored by the screens that own
// those controls under fixed keys.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "entry/guide/GuideRecords.h"

class GameGuideCache : public engine::Ref {
public:
    static constexpr const char* kGuideFile = "world/guide.xml";
    // The anchor of the window's top-right corner, stored by the cache itself.
    static constexpr int kCornerAnchor = 999;

    // The cache, made and filled from the guide file on the first call.
    static GameGuideCache* sharedGuideCache();
    // The cache if it exists, else null.
    static GameGuideCache* existing();
    static void purgeSharedGuideCache();

    bool init();
    // Reads a guide file; on success its steps replace the cache's and the corner anchor is
    // stored. A missing or malformed file leaves no steps.
    bool readFile(std::string_view name);

    // A copy of the first step with that id, or a step without entries.
    GuideStepDto getGuideStepByStep(int step) const;
    const std::vector<GuideStepDto>& steps() const { return m_steps; }

    // Stores an anchor in world coordinates; without `replace` a stored key keeps its point.
    // Nothing happens while the cache does not exist.
    static void setRectPoint(int key, engine::Vec2 point, bool replace);
    // (0, 0) for a key never stored, or while the cache does not exist.
    static engine::Vec2 getRectPoint(int key);
    static bool hasRectPoint(int key);

    // The one-shot encouragement: false on the first call, true on every later one.
    bool takeEncourage();

private:
    std::vector<GuideStepDto> m_steps;
    bool m_encourage = false;
    std::map<int, engine::Vec2> m_points;
};
