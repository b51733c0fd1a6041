// The HUD's round buttons that open and close a strip of feature entries. The button's enabled
// flag is its strip's state: enabled while the strip is closed, disabled while it is open, when
// it shows the "close" picture. It takes touches in both states.
#pragma once

#include <functional>
#include <string_view>

#include "ui/UIButtonObject.h"

class GameMainMenuButton : public UIButtonObject {
public:
    // Every main button wears the same "close" pictures while its strip is open.
    static constexpr const char* kOpenFrame = "ui/menu/mm_12_1.png";
    static constexpr const char* kOpenPressedFrame = "ui/menu/mm_12_2.png";

    using Handler = std::function<void(engine::Ref* sender)>;

    static GameMainMenuButton* create(std::string_view normal, std::string_view selected, engine::Ref* target,
                                      Handler selector, std::string_view caption = {});
    template <class T>
    static GameMainMenuButton* create(std::string_view normal, std::string_view selected, T* target,
                                      void (T::*selector)(engine::Ref*), std::string_view caption = {}) {
        Handler handler;
        if (target && selector)
            handler = [target, selector](engine::Ref* sender) { (target->*selector)(sender); };
        return create(normal, selected, target, std::move(handler), caption);
    }
    bool init(std::string_view normal, std::string_view selected, engine::Ref* target, Handler selector,
              std::string_view caption) {
        return initMainMenuButton(normal, selected, target, std::move(selector), caption);
    }
    using UIButtonObject::init;
    bool initMainMenuButton(std::string_view normal, std::string_view selected, engine::Ref* target,
                            Handler selector, std::string_view caption);

    virtual engine::SpriteFrame* getDisabledSelectFrame() const { return m_disabledSelectFrame.get(); }
    virtual void setDisabledSelectFrame(engine::SpriteFrame* frame) { m_disabledSelectFrame = frame; }
    // Calls the selector with this button as sender, while its target lives.
    virtual void execute();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    using UIButtonObject::setEnabled;
    // Stores the state, shows the caption only while enabled and rests in that state's look.
    void setEnabled(bool enabled) override;
    void selected() override;
    void unselected() override;

private:
    engine::RefPtr<engine::SpriteFrame> m_disabledSelectFrame;
    engine::WeakRef<engine::Ref> m_target;
    bool m_hasTarget = false;
    Handler m_selector;
};
