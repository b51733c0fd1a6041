#include "base/GamePasteboard.h"

#include <fmt/format.h>

#include "base/JavaPart.h"
#include "base/util/TextFunctions.h"

std::string GamePasteboard::m_key;
std::string GamePasteboard::m_value;
int GamePasteboard::m_id = 0;

void GamePasteboard::setPastebordString(const std::string& text) {
    m_key = fmt::format("[{}]", m_id);
    m_value = text;
    ++m_id;
    javapart::call("setClipboardTest", "(Ljava/lang/String;)V", {m_key});
}

std::string GamePasteboard::getPastebordString() {
    return javapart::text("getClipboardTest");
}

void GamePasteboard::formatString(std::string& text) {
    if (!m_key.empty()) StringReplace(text, m_key, m_value);
}
