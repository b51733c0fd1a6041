#include "base/GamePasteboard.h"

#include <fmt/format.h>

#include "common/util/TextFunctions.h"
#include "engine/input/Clipboard.h"

std::string GamePasteboard::m_key;
std::string GamePasteboard::m_value;
int GamePasteboard::m_id = 0;

void GamePasteboard::setPastebordString(const std::string& text) {
    m_key = fmt::format("[{}]", m_id);
    m_value = text;
    ++m_id;
    engine::Clipboard::instance().setText(m_key);
}

std::string GamePasteboard::getPastebordString() {
    return engine::Clipboard::instance().text();
}

void GamePasteboard::formatString(std::string& text) {
    if (!m_key.empty()) StringReplace(text, m_key, m_value);
}
