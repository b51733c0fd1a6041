// A picture that works as a radio: choosing it lays the selection frame over it (the picture
// itself never changes). The selectable portraits build on it.
#pragma once

#include <optional>

#include "ui/UIRadio.h"

class UISelectSprite : public UIRadio {
public:
    static constexpr int kPictureTag = 1;
    static constexpr int kSelectionTag = 99;
    static constexpr std::string_view kSelectionFrame = "r_c.png";

    static UISelectSprite* create(engine::SpriteFrame* frame, engine::Ref* target, Selector selector,
                                  int value);
    template <class T>
    static UISelectSprite* create(engine::SpriteFrame* frame, T* target, Member<T> selector, int value) {
        return create(frame, target, bind(target, selector), value);
    }
    using UIRadio::init;
    virtual bool init(engine::SpriteFrame* frame, engine::Ref* target, Selector selector, int value);

    // The number the picture stands for (a general, an item).
    int getValue() const { return m_number; }
    void setValue(int value) { m_number = value; }
    // The last touch that began on the picture, for pictures that act on where they were touched.
    const engine::Touch* lastTouch() const { return m_touch ? &*m_touch : nullptr; }

    // On lays the one selection frame over the picture; off takes it away.
    void changeSelect() override;
    bool onTouchBegan(engine::Touch* touch) override;

private:
    std::optional<engine::Touch> m_touch;
    int m_number = 0;
};
