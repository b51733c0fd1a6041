// What a tap on a rich-text link produces, the interface through which screens receive such taps,
// and a screen's scoped registration of the link keys it handles.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

// One tapped link. The target "event:item|42" gives key "event:item", value "42", number 42.
struct TextEvent {
    // Splits `target` at its first "|"; with none, or with "|" first, key, value and number stay
    // empty and 0.
    static TextEvent fromTarget(std::string_view target);

    std::string m_target;
    std::string m_key;
    int64_t m_number = 0;  // the value read as a decimal integer: blanks, a sign, the leading digits
    std::string m_value;
    engine::Vec2 m_point;  // world location of the touch; set only for registered callbacks
};

// The value's leading decimal integer (0 when there is none), held at the int64 limits.
int64_t leadingInteger(std::string_view text);

// A screen that handles taps on links of some keys derives from this next to its screen base.
class GameLabelTTFEventCallBack {
public:
    virtual ~GameLabelTTFEventCallBack() = default;
    virtual void onEvenCallBack(TextEvent& event) = 0;
};

// The link keys of one screen. Keys are class-wide: the last screen to register a key receives
// the taps on it in every label, and `off` removes each of its keys altogether, even when another
// screen registered the same key since, so that screen hears nothing of it until it registers
// again. Screens call `on` when they enter the scene and `off` when they leave.
//
//     LinkKeys m_links{this};
//     void onEnter() override { GameLayer::onEnter(); m_links.on({"event:win", "event:scene"}); }
//     void onExit() override { m_links.off(); GameLayer::onExit(); }
class LinkKeys {
public:
    explicit LinkKeys(GameLabelTTFEventCallBack* callback) : m_callback(callback) {}
    // A set dropped without `off` removes only the keys that are still its own.
    ~LinkKeys();
    LinkKeys(const LinkKeys&) = delete;
    LinkKeys& operator=(const LinkKeys&) = delete;

    void on(std::initializer_list<std::string_view> keys);
    void on(std::string_view key);
    void off();
    const std::vector<std::string>& keys() const { return m_keys; }

private:
    GameLabelTTFEventCallBack* m_callback;
    std::vector<std::string> m_keys;
};
