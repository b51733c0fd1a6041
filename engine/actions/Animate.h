// Shows an animation's frames one after another on a sprite.
//
// The action holds the animation, and the animation its frames, so a running animation outlives
// the unloading of its sheet. Other nodes than sprites are left alone.
#pragma once

#include "engine/actions/Action.h"
#include "engine/render/Animation.h"

namespace engine {

class Sprite;

class Animate : public ActionInterval {
public:
    // Null without an animation.
    static Animate* create(Animation* animation);
    ~Animate() override;
    bool init(Animation* animation);

    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Animate* clone() const override;
    // The frames backwards, with the same delay, loops and restoring.
    Animate* reverse() const override;
    Animation* animation() const { return m_animation.get(); }

private:
    RefPtr<Animation> m_animation;
    RefPtr<SpriteFrame> m_originalFrame;
    Sprite* m_sprite = nullptr;
    int m_shown = -1;
};

}  // namespace engine
