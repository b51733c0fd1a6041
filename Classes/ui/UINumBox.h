// A quantity between a minus and a plus button. The box never changes its value itself: both
// buttons report to the caller (minus tagged 0, plus 1), which applies its own rules and shows
// the result with `setInitData`. Each button is enabled while a step that way stays in bounds.
#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

class UINumBox : public engine::Node {
public:
    static constexpr int kMinusTag = 0;
    static constexpr int kPlusTag = 1;
    static constexpr int kBackgroundTag = 2;
    static constexpr int kValueTag = 3;
    static constexpr engine::Size kDefaultSize{189, 27};

    static UINumBox* create(int value, engine::Ref* target, UIControl::Selector selector);
    template <class T>
    static UINumBox* create(int value, T* target, void (T::*selector)(engine::Ref*, uint32_t)) {
        return create(value, target, UIControl::bind(target, selector));
    }
    using engine::Node::init;
    virtual bool init(int value, engine::Ref* target, UIControl::Selector selector);

    // Puts the buttons at the ends and stretches the background between them.
    void setContentSize(engine::Size size) override;

    void setInitData(int value);
    // A maximum below 0 means no upper bound.
    void setInitData(int value, int maximum, int minimum);
    void setManAndMin(int maximum, int minimum);

    int getValue() const { return m_value; }
    int getMaximum() const { return m_maximum; }
    int getMinimum() const { return m_minimum; }
    UIButtonObject* getMinusButton() const;
    UIButtonObject* getPlusButton() const;
    engine::Label* getValueLabel() const;

private:
    void showValue();
    void updateButtons();

    int m_maximum = 0;
    int m_minimum = 0;
    int m_value = 0;
};
