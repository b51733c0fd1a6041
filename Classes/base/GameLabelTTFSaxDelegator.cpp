#include "base/GameLabelTTFSaxDelegator.h"

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Where the next emoticon code ("/@01" to "/@20") starts at or after `from`, or npos.
std::size_t findEmoticon(std::string_view text, std::size_t from) {
    for (std::size_t i = text.find("/@", from); i != std::string_view::npos; i = text.find("/@", i + 1)) {
        if (i + 3 >= text.size()) return std::string_view::npos;
        if (!isDigit(text[i + 2]) || !isDigit(text[i + 3])) continue;
        int number = (text[i + 2] - '0') * 10 + (text[i + 3] - '0');
        if (number >= GameLabelTTFSaxDelegator::kFirstEmoticon &&
            number <= GameLabelTTFSaxDelegator::kLastEmoticon)
            return i;
    }
    return std::string_view::npos;
}

}  // namespace

std::vector<sDataStr> GameLabelTTFSaxDelegator::parse(std::string_view markup) {
    GameLabelTTFSaxDelegator delegator;
    std::string document = "<text>";
    document.append(markup);
    document.append("</text>");
    // A parse error is no error here: whatever was read before it is shown.
    engine::SaxParser::parseMemory(document, delegator, "rich text");
    return std::move(delegator.m_runs);
}

engine::Color3B GameLabelTTFSaxDelegator::parseColor(std::string_view text) {
    // Unsigned, so that odd characters and over-long values wrap instead of overflowing.
    uint32_t value = 0;
    for (std::size_t i = 1; i < text.size(); ++i) {
        auto c = static_cast<unsigned char>(text[i]);
        uint32_t digit = isDigit(static_cast<char>(c)) ? c - '0' : static_cast<uint32_t>((c | 0x20) - 87);
        value = value * 16 + digit;
    }
    return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value)};
}

void GameLabelTTFSaxDelegator::startElement(std::string_view name, const engine::XmlAttributes& attributes) {
    if (name == "text") {
        m_flags = 0;
    } else if (name == "font") {
        m_flags |= sDataStr::kFont;
        if (attributes.empty() || attributes.front().name != "color") return;
        m_color = parseColor(attributes.front().value);
        if ((m_flags & sDataStr::kLink) && !m_runs.empty()) {
            m_runs.back().m_flags |= static_cast<uint8_t>(m_flags);
            m_runs.back().m_color = m_color;
        } else {
            startRun({});
        }
    } else if (name == "a") {
        m_flags |= sDataStr::kLink;
        startRun(attributes.empty() ? std::string_view{} : attributes.front().value);
    }
}

void GameLabelTTFSaxDelegator::endElement(std::string_view name) {
    if (name == "text" || name == "font" || name == "a") m_flags = 0;
}

void GameLabelTTFSaxDelegator::text(std::string_view chars) {
    for (std::size_t a = 0;;) {
        std::size_t code = findEmoticon(chars, a);
        std::size_t end = code == std::string_view::npos ? chars.size() : code;
        if (end > a) addText(chars.substr(a, end - a), a == 0);
        if (code == std::string_view::npos) return;
        sDataStr emoticon;
        emoticon.m_text = chars.substr(code + 2, 2);
        emoticon.m_color = m_color;
        emoticon.m_flags = sDataStr::kEmoticon;
        m_runs.push_back(std::move(emoticon));
        a = code + 4;
    }
}

void GameLabelTTFSaxDelegator::startRun(std::string_view link) {
    sDataStr run;
    run.m_link = link;
    run.m_color = m_color;
    run.m_flags = static_cast<uint8_t>(m_flags);
    m_runs.push_back(std::move(run));
}

void GameLabelTTFSaxDelegator::addText(std::string_view text, bool first) {
    // The first text inside a "font" or "a" element belongs to the run that element started. An
    // emoticon is never extended: its text must stay its two digits.
    if (first && m_flags != 0) {
        if (m_runs.empty()) {
            m_runs.push_back(sDataStr{});
            m_runs.back().m_text = text;
            return;
        }
        if (!(m_runs.back().m_flags & sDataStr::kEmoticon)) {
            m_runs.back().m_text.append(text);
            return;
        }
    }
    startRun({});
    m_runs.back().m_text = text;
}
