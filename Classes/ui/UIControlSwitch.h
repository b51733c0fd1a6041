// A picture that flips between an off and an on look the moment a finger touches it (not on the
// release), so a switch answers as fast as the finger. The plain switch tells no one; the check
// box and radio built on it report value changed (256).
#pragma once

#include "engine/render/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "ui/UIControl.h"

class UIControlSwitch : public UIControl {
public:
    static constexpr uint8_t kDisabledOpacity = 128;

    static UIControlSwitch* create(engine::SpriteFrame* off, engine::SpriteFrame* on) {
        return engine::create<UIControlSwitch>(off, on);
    }
    using UIControl::init;
    // Starts off, showing the off frame; a switch without an off frame is refused.
    virtual bool initWithSpriteFrame(engine::SpriteFrame* off, engine::SpriteFrame* on);
    bool init(engine::SpriteFrame* off, engine::SpriteFrame* on) { return initWithSpriteFrame(off, on); }

    // Shows the state; sends nothing (only taps report a change).
    virtual void setOn(bool on);
    virtual bool isOn() const { return m_on; }
    // Shows the look of the current state.
    virtual void changeSelect();

    engine::SpriteFrame* getOnSpriteFrame() const { return m_onFrame.get(); }
    engine::SpriteFrame* getOffSpriteFrame() const { return m_offFrame.get(); }
    engine::SpriteFrame* getDisSpriteFrame() const { return m_disabledFrame.get(); }
    void setDisSpriteFrame(engine::SpriteFrame* frame) { m_disabledFrame = frame; }
    engine::Sprite* getSwitchSprite() const { return m_sprite; }

    // With a disabled frame a disabled switch shows it; without one it shows its look at half
    // opacity.
    void setEnabled(bool enabled) override;

    // Down inside while enabled flips the switch and claims the touch; nothing else reacts.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch*) override {}
    void onTouchCancelled(engine::Touch*) override {}

protected:
    // For controls that place their own picture: takes the frames, makes the sprite (not added).
    bool initSwitch(engine::SpriteFrame* off, engine::SpriteFrame* on);
    // Whether a tap may act on the switch now.
    bool acceptsTouch(engine::Touch* touch) const { return m_enabled && isTouchInside(touch); }

    engine::Sprite* m_sprite = nullptr;  // child
    bool m_on = false;
    bool m_hasTarget = false;
    engine::RefPtr<engine::SpriteFrame> m_onFrame, m_offFrame, m_disabledFrame;
};
