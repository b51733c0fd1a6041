// Lines and rectangles drawn in a node's own space: `DrawNode` keeps a list of them, and
// `drawLine` serves a node that draws a line of its own from `draw` (an underline).
#pragma once

#include <span>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

// A segment `width` points wide in a straight-alpha colour.
void drawLine(Renderer& renderer, const Affine& transform, Vec2 from, Vec2 to, Color4B color,
              float width = 1);
// A filled rectangle between two corners.
void drawSolidRect(Renderer& renderer, const Affine& transform, Vec2 origin, Vec2 destination, Color4B color);

class DrawNode : public Node {
public:
    ENGINE_CREATE_FUNC(DrawNode)

    void drawSegment(Vec2 from, Vec2 to, float width, Color4B color);
    // The outline of the rectangle between two corners.
    void drawRect(Vec2 origin, Vec2 destination, Color4B color, float width = 1);
    // An open or closed chain of segments.
    void drawPolyline(std::span<const Vec2> points, bool closed, Color4B color, float width = 1);
    void drawSolidRect(Vec2 origin, Vec2 destination, Color4B color);
    void clear();
    bool isEmpty() const { return m_lines.empty() && m_fills.empty(); }

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    struct Line {
        Vec2 from, to;
        Color4B color;
        float width;
    };
    struct Fill {
        Vec2 origin, destination;
        Color4B color;
    };
    std::vector<Fill> m_fills;
    std::vector<Line> m_lines;
};

}  // namespace engine
