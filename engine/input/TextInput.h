// The keyboard and input method, between the host window and the edit box that has the focus.
//
// The host forwards committed text, the text being composed, deletions and Return; an edit box
// attaches to receive them. The host asks `isActive()` to show or hide the platform's soft
// keyboard / IME window and reports its area back with `setKeyboardArea`.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"

namespace engine {

class TextInputClient {
public:
    virtual ~TextInputClient() = default;
    virtual void insertText(std::string_view utf8) = 0;
    virtual void setComposition(std::string_view utf8) {}
    virtual void deleteBackward() = 0;
    virtual void submit() {}
    // Ctrl+V or the platform's paste: the clipboard's text goes in as if typed.
    virtual void paste() {}
    // The keyboard's area in design points (empty when hidden), for screens that shift up.
    virtual void keyboardAreaChanged(Rect area) {}
    // Another client took the keyboard; this one no longer receives anything.
    virtual void inputDetached() {}
    // Where the text being entered is, in design points, for the host's input-method window.
    virtual Rect inputArea() const { return {}; }
};

class TextInput {
public:
    static TextInput& instance();

    // ---- Edit boxes ----
    void attach(TextInputClient* client);
    void detach(TextInputClient* client);
    TextInputClient* client() const { return m_client; }
    bool isActive() const { return m_client != nullptr; }
    // Called with the new state whenever a client attaches or the last one detaches.
    void setActiveObserver(std::function<void(bool)> observer) { m_observer = std::move(observer); }

    // ---- The host ----
    void insertText(std::string_view utf8);
    void setComposition(std::string_view utf8);
    void deleteBackward();
    void submit();
    void paste();
    void setKeyboardArea(Rect area);
    Rect keyboardArea() const { return m_area; }
    // The attached client's input area (empty without one).
    Rect inputArea() const { return m_client ? m_client->inputArea() : Rect(); }

private:
    TextInputClient* m_client = nullptr;
    std::function<void(bool)> m_observer;
    Rect m_area;
};

}  // namespace engine
