// One hole of a guide overlay: an opaque rectangle that, drawn into the veil, clears that area,
// and whose box decides whether a touch there reaches the screen below. Never in the scene.
#pragma once

#include "engine/scene/Layer.h"
#include "entry/guide/GuideRecords.h"

class GameGuideRectBox : public engine::LayerColor {
public:
    static GameGuideRectBox* create(const GuideRect& rect);
    bool init(const GuideRect& rect) { return initPanel(rect); }
    using engine::LayerColor::init;
    bool initPanel(const GuideRect& rect);

    // Touches inside reach the screen below.
    bool passesTouch() const { return m_touch; }
    bool contains(engine::Vec2 point) const;

private:
    bool m_touch = false;
};
