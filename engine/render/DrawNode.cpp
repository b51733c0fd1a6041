/*
 * Turns lines and rectangles into solid-colour vertices for the renderer. The free functions
 * submit a shape at once, while the node records shapes in local space and submits them again on
 * each draw, until cleared. Both go through the same two helpers, which transform the corners and
 * expect colours already premultiplied.
 */
#include "engine/render/DrawNode.h"

namespace engine {

namespace {
// Scales alpha by the opacity, then each channel by the resulting alpha, rounding down: alpha 128
// at opacity 128 gives 64, and red 200 then becomes 50.
Color4B premultiplied(Color4B c, uint8_t opacity) {
    unsigned a = c.a * opacity / 255u;
    return {static_cast<uint8_t>(c.r * a / 255), static_cast<uint8_t>(c.g * a / 255),
            static_cast<uint8_t>(c.b * a / 255), static_cast<uint8_t>(a)};
}

void addLine(Renderer& renderer, const Affine& t, Vec2 from, Vec2 to, Color4B premultipliedColor,
             float width) {
    DrawState state;
    state.shader = ShaderKind::Solid;
    state.primitive = Primitive::Lines;
    // Only the end points go through the transform; the width is passed on unscaled.
    state.lineWidth = width;
    Vec2 a = t.apply(from), b = t.apply(to);
    Vertex points[2] = {{a.x, a.y, 0, 0, premultipliedColor}, {b.x, b.y, 0, 0, premultipliedColor}};
    renderer.addLines(state, points, 2);
}

void addFill(Renderer& renderer, const Affine& t, Vec2 o, Vec2 d, Color4B premultipliedColor) {
    DrawState state;
    state.shader = ShaderKind::Solid;
    // Corners go row by row, not round the outline: (o.x, o.y), (d.x, o.y), (o.x, d.y), (d.x,
    // d.y).
    Vec2 p[4] = {t.apply(Vec2(o.x, o.y)), t.apply(Vec2(d.x, o.y)), t.apply(Vec2(o.x, d.y)),
                 t.apply(Vec2(d.x, d.y))};
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = Vertex{p[i].x, p[i].y, 0, 0, premultipliedColor};
    renderer.addQuad(state, v);
}
}  // namespace

void drawLine(Renderer& renderer, const Affine& transform, Vec2 from, Vec2 to, Color4B color, float width) {
    if (color.a == 0 || width <= 0) return;
    addLine(renderer, transform, from, to, premultiplied(color, 255), width);
}

void drawSolidRect(Renderer& renderer, const Affine& transform, Vec2 origin, Vec2 destination,
                   Color4B color) {
    if (color.a == 0) return;
    addFill(renderer, transform, origin, destination, premultiplied(color, 255));
}

void DrawNode::drawSegment(Vec2 from, Vec2 to, float width, Color4B color) {
    m_lines.push_back({from, to, color, width});
}

void DrawNode::drawRect(Vec2 origin, Vec2 destination, Color4B color, float width) {
    Vec2 corners[4] = {origin, {destination.x, origin.y}, destination, {origin.x, destination.y}};
    drawPolyline(corners, true, color, width);
}

void DrawNode::drawPolyline(std::span<const Vec2> points, bool closed, Color4B color, float width) {
    // Writing the test as `i + 1 < size` keeps an empty span from wrapping below zero.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) drawSegment(points[i], points[i + 1], width, color);
    // Two points are not closed, since that would draw the same segment a second time.
    if (closed && points.size() > 2) drawSegment(points.back(), points.front(), width, color);
}

void DrawNode::drawSolidRect(Vec2 origin, Vec2 destination, Color4B color) {
    m_fills.push_back({origin, destination, color});
}

void DrawNode::clear() {
    m_lines.clear();
    m_fills.clear();
}

// Fills come first, so lines lie on top whatever order they were added in. Colours are stored
// unmultiplied and combined with the opacity here, so a change of opacity needs no re-recording.
void DrawNode::draw(Renderer& renderer, const Affine& transform) {
    if (m_opacity == 0) return;
    for (const Fill& f : m_fills) {
        if (f.color.a)
            addFill(renderer, transform, f.origin, f.destination, premultiplied(f.color, m_opacity));
    }
    for (const Line& l : m_lines) {
        if (l.color.a && l.width > 0)
            addLine(renderer, transform, l.from, l.to, premultiplied(l.color, m_opacity), l.width);
    }
}

}  // namespace engine
