// A plain countdown text, "hh:mm:ss" once a second: it shows the seconds left before counting
// them down (N at once, 1 during the last second) and, at the end, its over text in white and
// one call to its owner.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "base/BindWeak.h"
#include "engine/text/Label.h"

class UITimeLabel : public engine::Label {
public:
    static constexpr std::string_view kFont = "Helvetica";
    static constexpr float kFontSize = 31.8f;
    static constexpr engine::Color3B kOverColor{255, 255, 255};
    static constexpr float kTickInterval = 1.0f;

    using Callback = std::function<void()>;

    // A start of 0 or less ends at once, inside this call.
    static UITimeLabel* create(long long seconds, std::string_view overText, Callback callback = {}) {
        return engine::create<UITimeLabel>(seconds, overText, std::move(callback));
    }
    // The owner is told only while it lives.
    template <class T>
    static UITimeLabel* create(long long seconds, std::string_view overText, T* target,
                               void (T::*callback)()) {
        return create(seconds, overText, bindWeak(target, callback));
    }

    using engine::Label::init;
    bool init(long long seconds, std::string_view overText, Callback callback) {
        return initTimeLabel(seconds, overText, std::move(callback));
    }
    virtual bool initTimeLabel(long long seconds, std::string_view overText, Callback callback);

    // Counts again from `seconds`, from this moment on; the text keeps its colour.
    void setTimeValue(long long seconds);
    // Stops counting where it stands: the text stays and the callback never comes.
    void stop();
    double timeValue() const { return m_remaining; }
    void setTimeOverCallback(Callback callback) { m_callback = std::move(callback); }
    template <class T>
    void setTimeOverCallback(T* target, void (T::*callback)()) {
        setTimeOverCallback(bindWeak(target, callback));
    }

private:
    void tick(float dt);

    double m_remaining = 0;
    Callback m_callback;
    std::string m_overText;
};
