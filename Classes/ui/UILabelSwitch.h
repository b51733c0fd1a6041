// What check boxes and radios share: a switch with a string value, a caption beside (or on) the
// box, and a target told of every tap that changes it (value changed, 256).
#pragma once

#include <string>
#include <string_view>

#include "engine/text/Label.h"
#include "ui/UIControlSwitch.h"

// Where the caption goes.
enum eUIControlSwitchLabel : int {
    kSwitchLabelLeft = 0,    // left of the box
    kSwitchLabelRight = 1,   // right of the box
    kSwitchLabelCenter = 2,  // on the box (radios only)
};

class UILabelSwitch : public UIControlSwitch {
public:
    static constexpr std::string_view kLabelFont = "Helvetica";
    static constexpr float kLabelSize = 35.8f;

    // With a selector, registers it for value changed and reports taps; without, stops reporting
    // (an earlier registration stays but hears nothing).
    virtual void setTarget(engine::Ref* target, Selector selector);
    template <class T>
    void setTarget(T* target, void (T::*method)(engine::Ref*, uint32_t)) {
        setTarget(target, bind(target, method));
    }

    // Sets or makes the caption (an empty text blanks an existing one and makes none), then
    // sizes the control and places the caption.
    virtual void setLabel(std::string_view text, eUIControlSwitchLabel alignment);
    // Places box and caption for the alignment.
    virtual void setLabelAlgin(eUIControlSwitchLabel alignment) = 0;
    // The box's size, widened by padding and caption when there is a caption.
    virtual void fillSetContentSize();
    virtual void setLabelPadding(float padding);
    float getLabelPadding() const { return m_padding; }
    eUIControlSwitchLabel getLabelAlignment() const { return m_alignment; }

    // These change the caption in place, without a new layout.
    virtual void setLabelColor(engine::Color3B color);
    virtual void setLabelFontSize(float size);

    void setValue(std::string_view value) { m_value = value; }
    const std::string& getValue() const { return m_value; }
    engine::Label* getLabel() const { return m_label.get(); }

protected:
    explicit UILabelSwitch(float padding) : m_padding(padding) {}
    // The common start of both kinds.
    bool initLabelSwitch(std::string_view value, engine::SpriteFrame* off, engine::SpriteFrame* on,
                         engine::Ref* target, Selector selector, std::string_view label);
    // Sends value changed when someone listens.
    void reportChange();

    std::string m_value;
    engine::RefPtr<engine::Label> m_label;  // also a child
    eUIControlSwitchLabel m_alignment = kSwitchLabelRight;
    float m_padding;
};
