// The game's cool-down box: a framed time text with a small clear button beside it. It counts
// before it shows (N - 1 at once, 0 during the last second), keeps the clear button enabled only
// while time remains, and at the end shows its title again and tells its owner once.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "base/BindWeak.h"
#include "engine/scene/Node.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

class UITimeController : public engine::Node {
public:
    static constexpr std::string_view kBackgroundImage = "ui/UI_16.png";
    static constexpr engine::Size kBackgroundSize{141, 27};
    static constexpr std::string_view kClearIcon = "UI_71.png";
    static constexpr std::string_view kFont = "Helvetica";
    static constexpr float kFontSize = 23;
    static constexpr int kMenuTag = 2;
    // The clear button comes before the other controls of the window it sits on.
    static constexpr int kClearTouchPriority = -129;
    static constexpr engine::Color3B kCountingColor{255, 0, 0};
    static constexpr engine::Color3B kOverColor{255, 255, 255};
    static constexpr float kTickInterval = 1.0f;

    // A tap on the time text; the sender is the text's menu item.
    using TextSelector = std::function<void(engine::Ref*)>;
    using Callback = std::function<void()>;

    // Without a text selector the time text cannot be tapped. The clear button's selector hears
    // up inside with the button as sender, the box being its parent. The last text is not used.
    static UITimeController* create(std::string_view title, engine::Ref* target, TextSelector text,
                                    UIControl::Selector clear, std::string_view unused = {});
    template <class T>
    static UITimeController* create(std::string_view title, T* target,
                                    std::type_identity_t<void (T::*)(engine::Ref*)> text,
                                    std::type_identity_t<void (T::*)(engine::Ref*, uint32_t)> clear,
                                    std::string_view unused = {}) {
        return create(title, target, bindWeak(target, text), UIControl::bind(target, clear), unused);
    }

    using engine::Node::init;
    bool init(std::string_view title, engine::Ref* target, TextSelector text, UIControl::Selector clear,
              std::string_view unused) {
        return initTimeController(title, target, std::move(text), std::move(clear), unused);
    }
    virtual bool initTimeController(std::string_view title, engine::Ref* target, TextSelector text,
                                    UIControl::Selector clear, std::string_view unused);

    // Counts down from `seconds`, from this moment, whatever it was doing; negative is ignored.
    // A start of 0 ends inside this call.
    void instanceTimeController(long long seconds);
    // Whether the clear button can be pressed; its look follows.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    void setTimeLabel(std::string_view text);
    void setTimeLabelColor(engine::Color3B color);
    // The colour for the counting (true) or the over (false) state, from the next change on.
    void setTimeLabelColorByState(bool counting, engine::Color3B color);
    // Shown before counting starts and after it ends.
    void setTempTitle(std::string_view title) { m_title = title; }
    void setTimeOverCallback(Callback callback) { m_callback = std::move(callback); }
    template <class T>
    void setTimeOverCallback(T* target, void (T::*callback)()) {
        setTimeOverCallback(bindWeak(target, callback));
    }

    long long getTimeValue() const { return m_remaining; }
    long long getInitialValue() const { return m_initial; }
    bool isTimeOver() const { return m_remaining <= 0; }
    // With true, the next tick ends the countdown.
    void callThisInstance(bool now);

    engine::MenuItemFont* getTimeItem() const { return m_timeItem; }
    UIButtonObject* getClearButton() const { return m_clearButton; }
    engine::Scale9Sprite* getBackground() const { return m_background; }

private:
    void tick(float dt);

    engine::Color3B m_countingColor = kCountingColor;
    engine::Color3B m_overColor = kOverColor;
    engine::Scale9Sprite* m_background = nullptr;  // child
    engine::MenuItemFont* m_timeItem = nullptr;    // in a child menu
    UIButtonObject* m_clearButton = nullptr;       // child
    Callback m_callback;
    std::string m_title;
    long long m_initial = 0;
    long long m_remaining = 0;
    bool m_enabled = false;
};
