/*
 * Passes text through the installed functions, or keeps it in memory.
 */
#include "engine/input/Clipboard.h"

namespace engine {

Clipboard& Clipboard::instance() {
    static Clipboard clipboard;
    return clipboard;
}

void Clipboard::setText(std::string_view text) {
    if (m_set) {
        m_set(text);
    } else {
        m_text = text;
    }
}

std::string Clipboard::text() const {
    // Each direction falls back separately: with only a setter installed, this still returns
    // m_text.
    return m_get ? m_get() : m_text;
}

void Clipboard::setBackend(std::function<void(std::string_view)> set, std::function<std::string()> get) {
    m_set = std::move(set);
    m_get = std::move(get);
}

}  // namespace engine
