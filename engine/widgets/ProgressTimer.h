// Shows part of a sprite as a progress bar or a clock-hand sweep, from 0 to 100 percent.
//
// Bar: the shown part grows from the midpoint (0, 0) growing from the bottom left, (1, 1) from the
// top right) along the axes whose bar change rate is 1; an axis with rate 0 is always whole.
// Radial: a sweep around the midpoint, from twelve o'clock clockwise (or counter-clockwise when
// reversed). Anchored at its centre; its content size is the sprite's.
#pragma once

#include "engine/actions/Action.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class ProgressTimerType : uint8_t { Radial, Bar };

class ProgressTimer : public Node {
public:
    bool init() override { return init(nullptr); }
    bool init(Sprite* sprite);
    ENGINE_CREATE_FUNC(ProgressTimer)

    void setSprite(Sprite* sprite);
    Sprite* sprite() const { return m_sprite.get(); }
    void setType(ProgressTimerType type) { m_type = type; }
    ProgressTimerType type() const { return m_type; }
    // Clamped to 0..100.
    void setPercentage(float percentage);
    float percentage() const { return m_percentage; }
    // In the sprite's unit square: (0, 0) bottom left, (1, 1) top right.
    void setMidpoint(Vec2 midpoint);
    Vec2 midpoint() const { return m_midpoint; }
    void setBarChangeRate(Vec2 rate);
    Vec2 barChangeRate() const { return m_barChangeRate; }
    void setReverseDirection(bool reverse) { m_reverse = reverse; }
    bool isReverseDirection() const { return m_reverse; }

    void setColor(Color3B color) override;
    void setOpacity(uint8_t opacity) override;

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    void drawBar(Renderer& renderer, const Affine& transform);
    void drawRadial(Renderer& renderer, const Affine& transform);
    // A point of the unit square, mapped onto the sprite's quad and its texture.
    Vertex vertexAt(Vec2 unit, const Affine& transform) const;
    DrawState drawState() const;

    RefPtr<Sprite> m_sprite;
    ProgressTimerType m_type = ProgressTimerType::Radial;
    float m_percentage = 0;
    Vec2 m_midpoint{0.5f, 0.5f};
    Vec2 m_barChangeRate{1, 1};
    bool m_reverse = false;
    Vec2 m_corners[4];
    Vec2 m_uvs[4];
};

// Moves a progress timer's percentage from where it is to a value over a duration.
class ProgressTo : public ActionInterval {
public:
    bool init(float duration, float percent);
    ENGINE_CREATE_FUNC(ProgressTo)

    void startWithTarget(Node* target) override;
    void update(float t) override;
    ProgressTo* clone() const override;

private:
    float m_to = 0;
    float m_from = 0;
};

// Moves a progress timer's percentage from one value to another over a duration.
class ProgressFromTo : public ActionInterval {
public:
    bool init(float duration, float fromPercent, float toPercent);
    ENGINE_CREATE_FUNC(ProgressFromTo)

    void update(float t) override;
    ProgressFromTo* clone() const override;
    ProgressFromTo* reverse() const override;

private:
    float m_from = 0;
    float m_to = 0;
};

}  // namespace engine
