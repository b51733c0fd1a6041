// A tick box with a caption; each tap flips it and tells the target (value changed, 256). The
// group is the caller's own number for telling boxes apart; boxes never switch each other off.
#pragma once

#include "ui/UILabelSwitch.h"

class UICheckBox : public UILabelSwitch {
public:
    static constexpr float kDefaultPadding = 1.5f;

    UICheckBox() : UILabelSwitch(kDefaultPadding) {}

    static UICheckBox* create(std::string_view value, engine::SpriteFrame* off, engine::SpriteFrame* on,
                              engine::Ref* target, Selector selector, int group, std::string_view label);
    template <class T>
    static UICheckBox* create(std::string_view value, engine::SpriteFrame* off, engine::SpriteFrame* on,
                              T* target, void (T::*selector)(engine::Ref*, uint32_t), int group,
                              std::string_view label) {
        return create(value, off, on, target, bind(target, selector), group, label);
    }
    // The UI sheet's standard box.
    static UICheckBox* createDefault(std::string_view value, engine::Ref* target, Selector selector,
                                     int group, std::string_view label);
    template <class T>
    static UICheckBox* createDefault(std::string_view value, T* target,
                                     void (T::*selector)(engine::Ref*, uint32_t), int group,
                                     std::string_view label) {
        return createDefault(value, target, bind(target, selector), group, label);
    }

    virtual bool initWithSpriteFrameAndTaget(std::string_view value, engine::SpriteFrame* off,
                                             engine::SpriteFrame* on, engine::Ref* target, Selector selector,
                                             int group, std::string_view label);

    // Left puts the caption before the box; anything else after it. The size stays as it is.
    void setLabelAlgin(eUIControlSwitchLabel alignment) override;
    int getGroup() const { return m_group; }

    bool onTouchBegan(engine::Touch* touch) override;

private:
    int m_group = 0;
};
