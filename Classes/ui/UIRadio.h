// A radio button with a caption: a tap on an off radio switches it on, switches the other members
// of its group off and tells the target (value changed, 256). A radio that is on ignores taps
// and lets them through, so only the program or the group switches it off.
#pragma once

#include "ui/UILabelSwitch.h"
#include "ui/UIRadioGroup.h"

class UIRadio : public UILabelSwitch {
public:
    static constexpr float kDefaultPadding = 3.0f;

    UIRadio() : UILabelSwitch(kDefaultPadding) {}
    ~UIRadio() override;

    template <class T>
    using Member = void (T::*)(engine::Ref*, uint32_t);

    static UIRadio* create(std::string_view value, engine::SpriteFrame* off, engine::SpriteFrame* on,
                           engine::Ref* target, Selector selector, int groupId, std::string_view label);
    // The UI sheet's standard round box.
    static UIRadio* create(std::string_view value, engine::Ref* target, Selector selector, int groupId,
                           std::string_view label);
    // Pictures from files.
    static UIRadio* create(std::string_view value, std::string_view off, std::string_view on,
                           engine::Ref* target, Selector selector, int groupId, std::string_view label);
    template <class T>
    static UIRadio* create(std::string_view value, engine::SpriteFrame* off, engine::SpriteFrame* on,
                           T* target, Member<T> selector, int groupId, std::string_view label) {
        return create(value, off, on, target, bind(target, selector), groupId, label);
    }
    template <class T>
    static UIRadio* create(std::string_view value, T* target, Member<T> selector, int groupId,
                           std::string_view label) {
        return create(value, target, bind(target, selector), groupId, label);
    }
    template <class T>
    static UIRadio* create(std::string_view value, std::string_view off, std::string_view on, T* target,
                           Member<T> selector, int groupId, std::string_view label) {
        return create(value, off, on, target, bind(target, selector), groupId, label);
    }

    virtual bool initWithSpriteFrameAndTaget(std::string_view value, engine::SpriteFrame* off,
                                             engine::SpriteFrame* on, engine::Ref* target, Selector selector,
                                             int groupId, std::string_view label);

    // Left and right size the control to box and caption; centre shrinks it to the box and puts
    // the caption on it. Other values change nothing.
    void setLabelAlgin(eUIControlSwitchLabel alignment) override;
    // The caption's box for wrapping (nothing without a caption).
    void setLabelDimensions(engine::Size size);
    int getGroupID() const { return m_groupId; }

    // Moves the radio into `group`, leaving its previous one; null only leaves.
    void setGroup(UIRadioGroup* group);
    UIRadioGroup* getGroup() const { return m_group.get(); }

    bool onTouchBegan(engine::Touch* touch) override;

protected:
    // The group's own bookkeeping; it alone sets this.
    friend class UIRadioGroup;
    engine::RefPtr<UIRadioGroup> m_group;

private:
    int m_groupId = 0;
};
