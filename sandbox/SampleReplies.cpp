/*
 * Reads sample lines into frames and finds those that answer a request. loadFolder passes each
 * file to loadText, which has parseSampleLine walk a Cursor over each line while value encodes the
 * typed values into a Body, and stores the result through add. m_replies and m_when run in
 * parallel: entry i of one belongs to entry i of the other. setOwnPort must come before loading,
 * because the port is written into the bodies during parsing.
 */
#include "sandbox/SampleReplies.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace sandbox {

namespace {

// A position in a line it does not own, so the text must outlive it. Copies are cheap and
// independent, which parseSampleLine uses to look ahead.
class Cursor {
public:
    explicit Cursor(std::string_view text) : m_text(text) {}
    void skipBlanks() {
        while (m_at < m_text.size() && (m_text[m_at] == ' ' || m_text[m_at] == '\t' || m_text[m_at] == '\r'))
            ++m_at;
    }
    bool atEnd() {
        skipBlanks();
        return m_at >= m_text.size();
    }
    bool peek(char c) {
        skipBlanks();
        return m_at < m_text.size() && m_text[m_at] == c;
    }
    bool take(char c) {
        if (!peek(c)) return false;
        ++m_at;
        return true;
    }
    // Stops at ':' as well as at blanks, so "5:" and "5 :" read alike. The result is empty at a
    // colon or at the end of the line.
    std::string_view word() {
        skipBlanks();
        std::size_t start = m_at;
        while (m_at < m_text.size() && m_text[m_at] != ' ' && m_text[m_at] != '\t' && m_text[m_at] != ':' &&
               m_text[m_at] != '\r')
            ++m_at;
        return m_text.substr(start, m_at - start);
    }
    // Fails without an opening or a closing quote. After a backslash, n gives a newline and any
    // other character stands for itself.
    bool quoted(std::string& out) {
        if (!take('"')) return false;
        while (m_at < m_text.size()) {
            char c = m_text[m_at++];
            if (c == '"') return true;
            if (c == '\\' && m_at < m_text.size()) {
                char e = m_text[m_at++];
                out.push_back(e == 'n' ? '\n' : e);
            } else {
                out.push_back(c);
            }
        }
        return false;
    }

private:
    std::string_view m_text;
    std::size_t m_at = 0;
};

template <class T>
bool number(std::string_view word, T& out) {
    // The whole word must be used up and fit T: "12x" fails, as does a number too large for T.
    if (word.empty()) return false;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), out);
    return error == std::errc() && end == word.data() + word.size();
}

bool hexBytes(std::string_view word, Bytes& out) {
    if (word.size() % 2 != 0) return false;
    for (std::size_t i = 0; i < word.size(); i += 2) {
        unsigned value = 0;
        auto [end, error] = std::from_chars(word.data() + i, word.data() + i + 2, value, 16);
        // The end check catches pairs such as "1g", where from_chars stops after one digit without
        // an error.
        if (error != std::errc() || end != word.data() + i + 2) return false;
        out.push_back(static_cast<uint8_t>(value));
    }
    return true;
}

// The value of "i32 port" while a file of samples is read.
thread_local int t_ownPort = 0;

bool value(Cursor& cursor, Body& body) {
    std::string_view type = cursor.word();
    // Handled before the next word is read, because quoted text may hold blanks and colons that
    // word would stop at.
    if (type == "str") {
        std::string text;
        if (!cursor.quoted(text)) return false;
        body.str(text);
        return true;
    }
    std::string_view word = cursor.word();
    if (type == "hex") {
        Bytes bytes;
        if (!hexBytes(word, bytes)) return false;
        body.raw(bytes);
        return true;
    }
    if (type == "f32") {
        // stof throws on text that is no number or is out of range; caught here, it costs one bad
        // line instead of ending the load.
        try {
            body.f32(std::stof(std::string(word)));
        } catch (...) {
            return false;
        }
        return true;
    }
    int64_t n = 0;
    if (type == "i32" && word == "port") {
        n = t_ownPort;
    } else if (!number(word, n)) {
        return false;
    }
    if (type == "bool") {
        body.boolean(n != 0);
    } else if (type == "i8") {
        body.i8(static_cast<int>(n));
    } else if (type == "i16") {
        body.i16(static_cast<int>(n));
    } else if (type == "i32") {
        body.i32(static_cast<int32_t>(n));
    } else if (type == "i64") {
        body.i64(n);
    } else {
        return false;
    }
    return true;
}

}  // namespace

bool parseSampleLine(std::string_view line, int& requestId, Frame& reply) {
    Bytes ignored;
    return parseSampleLine(line, requestId, reply, ignored);
}

bool parseSampleLine(std::string_view line, int& requestId, Frame& reply, Bytes& when) {
    Cursor cursor(line);
    if (!number(cursor.word(), requestId)) return false;
    reply = Frame{requestId, Body(), 0};
    when.clear();
    // "5 > 9 : i8 1" answers request 5 with a frame whose id is 9.
    if (cursor.take('>') && !number(cursor.word(), reply.id)) return false;
    std::string_view next = cursor.word();
    if (next == "when") {
        Body prefix;
        while (!cursor.peek(':')) {
            // Looks ahead on a copy, so that "error" is still there for the main cursor. In
            // "820000 when i32 12 error 1 : ..." the prefix becomes 00 00 00 0c and the loop stops
            // at "error".
            Cursor probe = cursor;
            if (probe.word() == "error") break;
            if (cursor.atEnd() || !value(cursor, prefix)) return false;
        }
        when = prefix.bytes();
        next = cursor.word();
    }
    if (!next.empty()) {
        if (next != "error") return false;
        int code = 0;
        // The code has to fit one byte, and 0 is refused because it marks a normal reply.
        if (!number(cursor.word(), code) || code < 1 || code > 255) return false;
        reply.code = static_cast<uint8_t>(code);
    }
    if (!cursor.take(':')) return false;
    while (!cursor.atEnd()) {
        if (!value(cursor, reply.body)) return false;
    }
    return true;
}

int SampleReplies::loadText(std::string_view text, std::string_view name) {
    // value is a free function and cannot see m_ownPort, so the port is handed over through the
    // thread's variable before any line is parsed.
    t_ownPort = m_ownPort;
    int bad = 0;
    int lineNumber = 0;
    std::size_t at = 0;
    // With <=, a last line without a newline is still read; at then becomes size + 1 and the loop
    // ends.
    while (at <= text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++lineNumber;
        std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') continue;
        int requestId = 0;
        Frame reply;
        Bytes when;
        if (parseSampleLine(line, requestId, reply, when)) {
            add(requestId, std::move(reply), std::move(when));
        } else {
            ++bad;
            std::fprintf(stderr, "sandbox: %.*s:%d: unreadable sample reply\n", static_cast<int>(name.size()),
                         name.data(), lineNumber);
        }
    }
    return bad;
}

int SampleReplies::loadFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    std::vector<fs::path> files;
    // A folder that cannot be opened gives no entries, so the result is 0, as for a folder without
    // bad lines.
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (entry.is_regular_file() && entry.path().extension() == ".txt") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting fixes the order of replies when several files answer
    // the same request id.
    std::sort(files.begin(), files.end());
    int bad = 0;
    for (const auto& path : files) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        bad += loadText(text.str(), path.filename().string());
    }
    return bad;
}

void SampleReplies::add(int requestId, Frame reply, Bytes when) {
    m_replies[requestId].push_back(std::move(reply));
    m_when[requestId].push_back(std::move(when));
}

std::vector<int> SampleReplies::ids() const {
    std::vector<int> ids;
    ids.reserve(m_replies.size());
    for (const auto& [id, replies] : m_replies) ids.push_back(id);
    return ids;
}

bool SampleReplies::answersByRequest(int requestId) const {
    auto found = m_when.find(requestId);
    if (found == m_when.end()) return false;
    return std::any_of(found->second.begin(), found->second.end(),
                       [](const Bytes& when) { return !when.empty(); });
}

// An unknown id gets a shared empty list, static because a reference is returned.
const std::vector<Frame>& SampleReplies::repliesTo(int requestId) const {
    static const std::vector<Frame> kNone;
    auto found = m_replies.find(requestId);
    return found == m_replies.end() ? kNone : found->second;
}

// With a "when" of 00 00 00 0c, a body 00 00 00 0c 01 gets that line's reply, and 00 00 00 0d gets
// the general ones. All matching lines are returned, in load order. The size test keeps the
// comparison from reading past a shorter body.
std::vector<Frame> SampleReplies::repliesTo(int requestId, const Bytes& requestBody) const {
    std::vector<Frame> matching, general;
    auto found = m_replies.find(requestId);
    if (found == m_replies.end()) return matching;
    // at cannot throw here, since add fills both maps for an id.
    const std::vector<Bytes>& whens = m_when.at(requestId);
    for (std::size_t i = 0; i < found->second.size(); ++i) {
        const Bytes& when = whens[i];
        if (when.empty()) {
            general.push_back(found->second[i]);
        } else if (requestBody.size() >= when.size() &&
                   std::equal(when.begin(), when.end(), requestBody.begin())) {
            matching.push_back(found->second[i]);
        }
    }
    return matching.empty() ? general : matching;
}

}  // namespace sandbox
