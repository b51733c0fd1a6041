// The standard message box: a text under a title, with OK and close. It pushes itself on the
// screen stack when created and tells its target which button ended it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/GameLayer.h"

class GameDialog : public GameLayer {
public:
    // true: OK was pressed; false: the box was closed.
    using Callback = std::function<void(bool)>;

    // Builds the box and pushes it. The box keeps `target` alive while it exists; with a null
    // target nobody is told.
    static GameDialog* create(std::string_view text, engine::Ref* target, Callback callback,
                              bool autoHeight = false, std::string_view title = "提示", bool scroll = false);
    template <class T>
    static GameDialog* create(std::string_view text, T* target, void (T::*callback)(bool),
                              bool autoHeight = false, std::string_view title = "提示", bool scroll = false) {
        Callback call;
        if (target && callback) call = [target, callback](bool ok) { (target->*callback)(ok); };
        return create(text, static_cast<engine::Ref*>(target), std::move(call), autoHeight, title, scroll);
    }

    virtual bool initDialog(std::string_view text, engine::Ref* target, Callback callback, bool autoHeight,
                            std::string_view title, bool scroll);
    bool isFull() override { return false; }

    const std::string& text() const { return m_text; }
    const std::string& title() const { return m_title; }

protected:
    engine::RefPtr<engine::Ref> m_target;
    Callback m_callback;
    std::string m_text;
    std::string m_title;
};
