#include "base/GamePasteboard.h"

#include <fmt/format.h>

#include "common/util/TextFunctions.h"
#include "engine/input/Clipboard.h"

std::string GamePasteboard::m_key;
std::string GamePasteboard::m_value;
int GamePasteboard::m_id = 0;

void GamePasteboard::setPastebordString(std::string_view text) {
    m_key = fmt::format("[{}]", m_id);
    m_value = text;
    ++m_id;
    engine::Clipboard::instance().setText(m_key);
}

void GamePasteboard::formatString(std::string& text) {
    if (m_key.empty()) return;
    StringReplace(text, m_key, m_value);
}

std::string GamePasteboard::getPastebordString() {
    return engine::Clipboard::instance().text();
}

void GamePasteboard::reset() {
    m_key.clear();
    m_value.clear();
    m_id = 0;
}
