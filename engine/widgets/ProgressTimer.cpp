/*
 * Draws a chosen part of a sprite's picture by working in a unit square and mapping each point
 * onto the sprite's quad and texture coordinates. The sprite is held but not added as a child:
 * draw() fetches its corners, then builds either one rectangle for a bar or a fan of triangles for
 * a sweep. Colour and opacity are kept on the timer and passed on to the sprite, while texture,
 * shader and blending are read from the sprite at each draw. The two actions at the end animate
 * the percentage through setPercentage(), which clamps it.
 */
#include "engine/widgets/ProgressTimer.h"

#include <cmath>

namespace engine {

namespace {
// Lets the timer reuse the sprite's own placement of its picture (trim, rotation, flips).
struct SpriteQuad : Sprite {
    // Naming the method through a derived struct satisfies the access rule for protected members,
    // while the pointer still applies to a plain Sprite. No SpriteQuad object is ever made.
    static void corners(const Sprite& sprite, Vec2 (&corners)[4], Vec2 (&uvs)[4]) {
        auto method = &SpriteQuad::quadCorners;
        (sprite.*method)(corners, uvs);
    }
};

// Corners are ordered bottom left, bottom right, top left, top right, the same order in which
// drawBar() emits its vertices. It blends along x on both edges, then along y between them, so
// turned or flipped quads work too.
Vec2 bilinear(const Vec2 (&q)[4], Vec2 t) {
    Vec2 bottom = q[0] + (q[1] - q[0]) * t.x;
    Vec2 top = q[2] + (q[3] - q[2]) * t.x;
    return bottom + (top - bottom) * t.y;
}

constexpr float kTwoPi = 6.28318530718f;

// Where a ray from `from` (inside the unit square) leaves the square.
Vec2 exitPoint(Vec2 from, Vec2 dir) {
    // Takes the nearest side the ray heads for; directions almost parallel to a side skip it to
    // avoid dividing by nearly zero. From (0.5, 0.5) along (0.707, 0.707), t is 0.707 and the exit
    // is (1, 1).
    float t = 1e9f;
    if (dir.x > 1e-6f) t = std::min(t, (1 - from.x) / dir.x);
    if (dir.x < -1e-6f) t = std::min(t, -from.x / dir.x);
    if (dir.y > 1e-6f) t = std::min(t, (1 - from.y) / dir.y);
    if (dir.y < -1e-6f) t = std::min(t, -from.y / dir.y);
    return from + dir * std::max(t, 0.f);
}

// Clockwise from twelve o'clock, in [0, 2π).
float clockAngle(Vec2 d) {
    // Passing x before y measures from the upward axis: up gives 0, right gives π/2, and left
    // gives -π/2, which becomes 3π/2.
    float a = std::atan2(d.x, d.y);
    return a < 0 ? a + kTwoPi : a;
}
}  // namespace

bool ProgressTimer::init(Sprite* sprite) {
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite) {
    m_sprite = sprite;
    setContentSize(sprite ? sprite->contentSize() : Size{});
    if (sprite) {
        // Written straight to the fields, since the setters would only push the same values back
        // to the sprite. A null sprite leaves the old values in place.
        m_color = sprite->color();
        m_opacity = sprite->opacity();
    }
}

void ProgressTimer::setPercentage(float percentage) {
    m_percentage = std::clamp(percentage, 0.f, 100.f);
}

void ProgressTimer::setMidpoint(Vec2 midpoint) {
    m_midpoint = glm::clamp(midpoint, Vec2(0, 0), Vec2(1, 1));
}

void ProgressTimer::setBarChangeRate(Vec2 rate) {
    m_barChangeRate = glm::clamp(rate, Vec2(0, 0), Vec2(1, 1));
}

void ProgressTimer::setColor(Color3B color) {
    Node::setColor(color);
    if (m_sprite) m_sprite->setColor(color);
}

void ProgressTimer::setOpacity(uint8_t opacity) {
    Node::setOpacity(opacity);
    if (m_sprite) m_sprite->setOpacity(opacity);
}

DrawState ProgressTimer::drawState() const {
    DrawState state;
    state.texture = m_sprite->texture();
    state.shader = m_sprite->shader();
    state.blend = m_sprite->blendFunc();
    return state;
}

// Reads m_corners and m_uvs, so draw() must have filled them first. The colour is multiplied by
// the opacity: 200 at opacity 128 becomes 100.
Vertex ProgressTimer::vertexAt(Vec2 unit, const Affine& transform) const {
    Vec2 p = transform.apply(bilinear(m_corners, unit));
    Vec2 uv = bilinear(m_uvs, unit);
    uint8_t a = m_opacity;
    Color4B color{static_cast<uint8_t>(m_color.r * a / 255), static_cast<uint8_t>(m_color.g * a / 255),
                  static_cast<uint8_t>(m_color.b * a / 255), a};
    return Vertex{p.x, p.y, uv.x, uv.y, color};
}

void ProgressTimer::draw(Renderer& renderer, const Affine& transform) {
    if (!m_sprite || !m_sprite->texture() || m_opacity == 0 || m_percentage <= 0) return;
    // Fetched again on each draw, so changes to the sprite's frame or flips show up.
    SpriteQuad::corners(*m_sprite, m_corners, m_uvs);
    // The sprite's picture sits inside its own content; the timer takes the same place.
    if (m_type == ProgressTimerType::Bar) {
        drawBar(renderer, transform);
    } else {
        drawRadial(renderer, transform);
    }
}

void ProgressTimer::drawBar(Renderer& renderer, const Affine& transform) {
    float alpha = m_percentage / 100;
    // Along an axis that changes, the shown fraction is the percentage; around the midpoint.
    Vec2 shown = m_barChangeRate * alpha + (Vec2(1, 1) - m_barChangeRate);
    // At 25 percent with rate (1, 0), shown is (0.25, 1). Midpoint x 0 gives the span 0 to 0.25,
    // and 0.5 gives 0.375 to 0.625. With the midpoint in 0..1 the span never leaves the square.
    Vec2 lo = m_midpoint * (Vec2(1, 1) - shown);
    Vec2 hi = lo + shown;
    Vertex v[4] = {vertexAt({lo.x, lo.y}, transform), vertexAt({hi.x, lo.y}, transform),
                   vertexAt({lo.x, hi.y}, transform), vertexAt({hi.x, hi.y}, transform)};
    renderer.addQuad(drawState(), v);
}

void ProgressTimer::drawRadial(Renderer& renderer, const Affine& transform) {
    float sweep = kTwoPi * m_percentage / 100;
    Vec2 centre = m_midpoint;
    // The boundary is straight between the corners, so the sweep is cut at each corner it passes
    // and at its end, and each piece is one triangle from the centre.
    std::vector<float> cuts{0};
    for (Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        Vec2 d = corner - centre;
        // A midpoint lying on a corner has no direction to it, so that corner gives no cut.
        if (glm::length(d) < 1e-6f) continue;
        // A reversed sweep is mirrored in x here and mirrored back in pointAt, so the cutting
        // itself always works clockwise.
        float a = clockAngle(m_reverse ? Vec2(-d.x, d.y) : d);
        if (a > 0 && a < sweep) cuts.push_back(a);
    }
    std::sort(cuts.begin(), cuts.end());
    // Every cut kept is below the sweep, so adding it last keeps the list sorted. At 25 percent
    // from the centre the cuts are 0, π/4 and π/2, which makes two triangles meeting at the top
    // right corner.
    cuts.push_back(sweep);
    auto pointAt = [&](float angle) {
        Vec2 dir(std::sin(angle), std::cos(angle));
        if (m_reverse) dir.x = -dir.x;
        return exitPoint(centre, dir);
    };
    DrawState state = drawState();
    Vertex c = vertexAt(centre, transform);
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i) {
        // Skips slivers, such as when the sweep ends right at a corner.
        if (cuts[i + 1] - cuts[i] < 1e-6f) continue;
        Vertex a = vertexAt(pointAt(cuts[i]), transform);
        Vertex b = vertexAt(pointAt(cuts[i + 1]), transform);
        // A triangle as a quad with its last two corners at the same place.
        Vertex v[4] = {c, a, b, b};
        renderer.addQuad(state, v);
    }
}

// ---- Actions ----

bool ProgressTo::init(float duration, float percent) {
    initWithDuration(duration);
    m_to = percent;
    return true;
}

void ProgressTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    auto* timer = dynamic_cast<ProgressTimer*>(target);
    // Read at the start rather than at creation, so the action continues from whatever the timer
    // shows by then. From 20 to 80, t = 0.5 gives 50. Targets of another type are left alone.
    m_from = timer ? timer->percentage() : 0;
}

void ProgressTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target))
        timer->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressTo* ProgressTo::clone() const {
    // The start value is not copied, because startWithTarget() reads it anew.
    return ProgressTo::create(m_duration, m_to);
}

bool ProgressFromTo::init(float duration, float fromPercent, float toPercent) {
    initWithDuration(duration);
    m_from = fromPercent;
    m_to = toPercent;
    return true;
}

void ProgressFromTo::update(float t) {
    if (auto* timer = dynamic_cast<ProgressTimer*>(m_target))
        timer->setPercentage(m_from + (m_to - m_from) * t);
}

ProgressFromTo* ProgressFromTo::clone() const {
    return ProgressFromTo::create(m_duration, m_from, m_to);
}

// Possible here because both ends are fixed in advance; the copy simply swaps them.
ProgressFromTo* ProgressFromTo::reverse() const {
    return ProgressFromTo::create(m_duration, m_to, m_from);
}

}  // namespace engine
