// A line of underlined text that acts as a button: it lights up white while pressed and calls its
// selector with (the link, 0) when the touch that began on it ends, wherever the finger is then.
//
// It never swallows, so what lies under the text hears the touch too. Leaving the scene forgets
// the selector: a screen that comes back sets it again. Under a covered screen it takes no touch,
// as the screen's buttons take none.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/input/Touch.h"
#include "engine/scene/TouchHold.h"
#include "engine/text/Label.h"
#include "ui/UIControl.h"

class UILabelButton : public engine::Label, public engine::TouchDelegate, public engine::SwitchedTouch {
public:
    using Selector = UICallback<engine::Ref*, uint32_t>;
    static constexpr int kTouchPriority = 0;

    static UILabelButton* create(std::string_view text, std::string_view font, float size, Selector selector);
    static UILabelButton* create(std::string_view text, std::string_view font, float size,
                                 engine::Ref* target, std::function<void(engine::Ref*, uint32_t)> selector) {
        return create(text, font, size, Selector(target, std::move(selector)));
    }
    template <class T>
    static UILabelButton* create(std::string_view text, std::string_view font, float size, T* target,
                                 void (T::*selector)(engine::Ref*, uint32_t)) {
        return create(text, font, size, Selector(target, selector));
    }
    using engine::Label::init;
    bool init(std::string_view text, std::string_view font, float size, Selector selector);

    void setSelector(Selector selector) { m_selector = std::move(selector); }

    // Registered while in the scene and switched on.
    void switchTouch(bool on) override;
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    void draw(engine::Renderer& renderer, const engine::Affine& transform) override;

protected:
    void onEnter() override;
    void onExit() override;

private:
    Selector m_selector;
    engine::Color3B m_savedColor = engine::colors::kWhite;
    bool m_registered = false;
};
