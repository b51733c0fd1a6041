// Actions that take time: move, jump, scale, rotate, fade, blink and wait.
//
// Relative moves and jumps add to whatever else moves the node meanwhile, so a move and a jump
// can run side by side. Fades change the node's own opacity only: children keep theirs.
#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, Vec2 delta);
    bool init(float duration, Vec2 delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override { return create(m_duration, m_delta); }
    MoveBy* reverse() const override { return create(m_duration, -m_delta); }

protected:
    Vec2 m_delta{0, 0};
    Vec2 m_start{0, 0};
    Vec2 m_previous{0, 0};
};

class MoveTo : public MoveBy {
public:
    static MoveTo* create(float duration, Vec2 position);
    bool init(float duration, Vec2 position);
    void startWithTarget(Node* target) override;
    MoveTo* clone() const override { return create(m_duration, m_end); }
    MoveBy* reverse() const override { return nullptr; }

private:
    Vec2 m_end{0, 0};
};

// `jumps` hops of `height` points while moving by `delta`.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, Vec2 delta, float height, int jumps);
    bool init(float duration, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override { return create(m_duration, m_delta, m_height, m_jumps); }
    JumpBy* reverse() const override { return create(m_duration, -m_delta, m_height, m_jumps); }

protected:
    Vec2 m_delta{0, 0};
    float m_height = 0;
    int m_jumps = 1;
    Vec2 m_start{0, 0};
    Vec2 m_previous{0, 0};
};

class JumpTo : public JumpBy {
public:
    static JumpTo* create(float duration, Vec2 position, float height, int jumps);
    bool init(float duration, Vec2 position, float height, int jumps);
    void startWithTarget(Node* target) override;
    JumpTo* clone() const override { return create(m_duration, m_end, m_height, m_jumps); }
    JumpBy* reverse() const override { return nullptr; }

private:
    Vec2 m_end{0, 0};
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool init(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    ScaleTo* clone() const override { return create(m_duration, m_endX, m_endY); }

protected:
    float m_endX = 1, m_endY = 1;
    float m_startX = 1, m_startY = 1;
    float m_deltaX = 0, m_deltaY = 0;
};

// Multiplies the scale the node has when the action starts.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float duration, float scale) { return create(duration, scale, scale); }
    static ScaleBy* create(float duration, float scaleX, float scaleY);
    void startWithTarget(Node* target) override;
    ScaleBy* clone() const override { return create(m_duration, m_endX, m_endY); }
    ScaleBy* reverse() const override;
};

// Turns the shorter way round to an angle in degrees, clockwise.
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateTo* clone() const override { return create(m_duration, m_end); }

private:
    float m_end = 0, m_start = 0, m_delta = 0;
};

class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    RotateBy* clone() const override { return create(m_duration, m_delta); }
    RotateBy* reverse() const override { return create(m_duration, -m_delta); }

private:
    float m_delta = 0, m_start = 0;
};

// From the opacity at the start to `opacity`.
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    FadeTo* clone() const override { return create(m_duration, m_to); }

protected:
    uint8_t m_from = 255, m_to = 255;
};

// From fully transparent to opaque, whatever the opacity at the start.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    void startWithTarget(Node* target) override;
    FadeIn* clone() const override { return create(m_duration); }
    FadeTo* reverse() const override;
};

// From opaque to fully transparent, whatever the opacity at the start.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    void startWithTarget(Node* target) override;
    FadeOut* clone() const override { return create(m_duration); }
    FadeTo* reverse() const override { return FadeIn::create(m_duration); }
};

// Hides and shows the node `times` times; its visibility is restored when the blinking ends.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    bool init(float duration, int times);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Blink* clone() const override { return create(m_duration, m_times); }
    Blink* reverse() const override { return clone(); }

private:
    int m_times = 1;
    bool m_wasVisible = true;
};

class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    DelayTime* clone() const override { return create(m_duration); }
    DelayTime* reverse() const override { return clone(); }
};

}  // namespace engine
