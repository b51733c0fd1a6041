// Points, sizes, rectangles and colours in design points (origin bottom left, y up).
#pragma once

#include <algorithm>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Mat4 = glm::mat4;

struct Size {
    float width = 0;
    float height = 0;
    // Compares the floats exactly, with no tolerance, so sizes that differ by rounding are
    // unequal.
    bool operator==(const Size&) const = default;
};

// The origin is the corner with the smallest x and y as long as width and height are not negative;
// the methods below rely on that and do not normalise.
struct Rect {
    Vec2 origin{0, 0};
    Size size;

    Rect() = default;
    Rect(float x, float y, float w, float h) : origin(x, y), size{w, h} {}
    Rect(Vec2 o, Size s) : origin(o), size(s) {}

    float minX() const { return origin.x; }
    float minY() const { return origin.y; }
    float maxX() const { return origin.x + size.width; }
    float maxY() const { return origin.y + size.height; }
    float midX() const { return origin.x + size.width / 2; }
    float midY() const { return origin.y + size.height / 2; }
    // All four edges count as inside, so a point on the border shared by two adjacent rectangles
    // is contained in both.
    bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Separated only when one rectangle ends strictly before the other begins, so rectangles that
    // merely touch do intersect.
    bool intersects(const Rect& o) const {
        return !(maxX() < o.minX() || o.maxX() < minX() || maxY() < o.minY() || o.maxY() < minY());
    }
    // Takes the larger minimum and the smaller maximum on each axis. Spans 0..10 and 6..20 give x
    // 6, width 4; for disjoint spans the difference is negative and is clamped to a width of 0.
    Rect intersection(const Rect& o) const {
        float x0 = std::max(minX(), o.minX()), y0 = std::max(minY(), o.minY());
        float x1 = std::min(maxX(), o.maxX()), y1 = std::min(maxY(), o.maxY());
        return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
    }
    bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
};

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    bool operator==(const Color4B&) const = default;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
};

namespace colors {
constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kBlack{0, 0, 0};
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kGreen{0, 255, 0};
constexpr Color3B kRed{255, 0, 0};
}  // namespace colors

// Blend factors as the GL constants they stand for.
struct BlendFunc {
    uint32_t src = 1;       // GL_ONE (textures carry premultiplied alpha)
    uint32_t dst = 0x0303;  // GL_ONE_MINUS_SRC_ALPHA
    bool operator==(const BlendFunc&) const = default;
    static constexpr BlendFunc premultiplied() { return {1, 0x0303}; }
    // For colours not yet multiplied by their alpha: the blend itself scales the source.
    static constexpr BlendFunc alpha() { return {0x0302, 0x0303}; }  // GL_SRC_ALPHA
    // Keeps the destination whole and adds the source scaled by its alpha, so drawing can only
    // brighten.
    static constexpr BlendFunc additive() { return {0x0302, 1}; }
};

}  // namespace engine

namespace engine {

// 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Affine {
    // The defaults form the identity, which is what an empty initialiser returns below.
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine identity() { return {}; }
    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this ∘ other: apply `other` first, then this.
    Affine operator*(const Affine& o) const {
        // Order matters: a move by 10 times a scale by 2 sends x = 1 to 12, while the scale times
        // the move sends it to 22.
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Affine inverse() const {
        float det = a * d - b * c;
        // A zero determinant (a scale of 0, say) has no inverse; the identity is returned, and the
        // division below is avoided.
        if (det == 0) return {};
        float inv = 1 / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
    // The smallest axis-aligned rectangle holding the transformed rectangle.
    Rect apply(const Rect& r) const {
        Vec2 p[4] = {apply(Vec2(r.minX(), r.minY())), apply(Vec2(r.maxX(), r.minY())),
                     apply(Vec2(r.minX(), r.maxY())), apply(Vec2(r.maxX(), r.maxY()))};
        // Rotation can make any corner the extreme one, so all four are compared. A quarter turn
        // (a 0, b 1, c -1, d 0) takes origin (0, 0), size 2 x 1 to origin (-1, 0), size 1 x 2.
        float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
        for (auto& q : p) {
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
        }
        return Rect(x0, y0, x1 - x0, y1 - y0);
    }
};

}  // namespace engine
