#include "engine/resources/StandInArtManifest.h"

#include <array>
#include <charconv>
#include <utility>

#include <fmt/format.h>

#include "engine/resources/FileUtils.h"

namespace engine {

namespace {

// A carriage return is stripped at the back, so lines with CRLF endings parse like the others. The
// result is still a view into the caller's text.
std::string_view trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r')) s.remove_suffix(1);
    return s;
}

std::optional<long> parseNumber(std::string_view s) {
    long value = 0;
    // At most nine characters keep the value below 2^31, so it fits even where long has 32 bits.
    if (s.empty() || s.size() > 9) return std::nullopt;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Comparing `end` turns down trailing characters, as in "12a". The sign test is needed because
    // from_chars accepts a leading minus.
    if (ec != std::errc() || end != s.data() + s.size() || value < 0) return std::nullopt;
    return value;
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The palette of the ink-and-parchment look, for manifests that name a colour.
constexpr std::array<std::pair<std::string_view, Color3B>, 18> kColourNames{{
    {"cinnabar", {178, 52, 40}},
    {"red", {168, 40, 34}},
    {"lacquer", {142, 42, 32}},
    {"jade", {52, 128, 100}},
    {"green", {58, 140, 62}},
    {"gold", {196, 150, 60}},
    {"yellow", {200, 170, 50}},
    {"bronze", {150, 100, 52}},
    {"orange", {200, 110, 40}},
    {"indigo", {48, 64, 120}},
    {"blue", {44, 92, 160}},
    {"azure", {60, 130, 170}},
    {"purple", {110, 56, 130}},
    {"plum", {120, 40, 80}},
    {"ink", {52, 44, 40}},
    {"silver", {150, 150, 150}},
    {"white", {200, 196, 186}},
    {"parchment", {196, 172, 128}},
}};

std::optional<Color3B> parseColour(std::string_view s) {
    if (!s.empty() && s.front() == '#') {
        s.remove_prefix(1);
        // The length is settled before the loop, which would otherwise write past the six slots of
        // `v`.
        if (s.size() != 3 && s.size() != 6) return std::nullopt;
        int v[6];
        for (std::size_t i = 0; i < s.size(); ++i)
            if ((v[i] = hexDigit(s[i])) < 0) return std::nullopt;
        // A short digit n stands for the pair nn, which is 16n + n = 17n: "#f80" gives 255, 136,
        // 0.
        if (s.size() == 3) {
            return Color3B{static_cast<uint8_t>(v[0] * 17), static_cast<uint8_t>(v[1] * 17),
                           static_cast<uint8_t>(v[2] * 17)};
        }
        return Color3B{static_cast<uint8_t>(v[0] * 16 + v[1]), static_cast<uint8_t>(v[2] * 16 + v[3]),
                       static_cast<uint8_t>(v[4] * 16 + v[5])};
    }
    // Names compare exactly, so "Red" finds nothing.
    for (const auto& [name, colour] : kColourNames)
        if (name == s) return colour;
    return std::nullopt;
}

// Checks the spelling only; whether a motif of that name exists is not tested here.
bool isMotifName(std::string_view s) {
    if (s.empty() || s.size() > 64) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || isDigit(c) || c == '_' || c == '-')) return false;
    return true;
}

std::optional<std::pair<int, int>> parseSize(std::string_view s) {
    std::size_t x = s.find_first_of("xX");
    std::size_t skip = 1;
    // The multiplication sign takes more than one byte in UTF-8, so `skip` becomes its byte
    // length. Skipping a single byte would leave a stray one in front of the height, and
    // parseNumber would reject it.
    if (x == std::string_view::npos) {
        x = s.find("×");
        skip = std::string_view("×").size();
    }
    if (x == std::string_view::npos) return std::nullopt;
    auto w = parseNumber(trim(s.substr(0, x)));
    auto h = parseNumber(trim(s.substr(x + skip)));
    constexpr long kLargest = 4096;
    if (!w || !h || *w < 1 || *h < 1 || *w > kLargest || *h > kLargest) return std::nullopt;
    return std::pair{static_cast<int>(*w), static_cast<int>(*h)};
}

}  // namespace

// Reads the parts between plus signs in any order: "red+grey" and "grey+red" give the same tint.
// The "no tint" spellings count only as the whole text, so "none+grey" is refused. An empty part,
// as in "red+", is refused too.
std::optional<StandInTint> StandInTint::parse(std::string_view text) {
    StandInTint tint;
    text = trim(text);
    if (text.empty() || text == "-" || text == "none") return tint;
    for (;;) {
        std::size_t plus = text.find('+');
        std::string_view part = trim(text.substr(0, plus));
        if (part == "grey" || part == "gray") {
            tint.grey = true;
        } else if (auto colour = parseColour(part); colour && !tint.recolour) {
            // Reached only while no colour is set, so a second colour such as "red+blue" falls
            // through to the failure below.
            tint.recolour = true;
            tint.colour = *colour;
        } else {
            return std::nullopt;
        }
        if (plus == std::string_view::npos) break;
        text = text.substr(plus + 1);
    }
    return tint;
}

// Compiles the text from left to right. Plain characters gather in `literal` until a wildcard or
// the end flushes them as one token, while `probe` collects a sample name for the safety check at
// the end. A '%' without a following 'd' is a plain character, but a '{' must open a complete
// range or the whole pattern fails.
std::optional<StandInPattern> StandInPattern::parse(std::string_view text) {
    StandInPattern pattern;
    pattern.m_text = std::string(text);
    std::string literal;
    auto flush = [&] {
        if (literal.empty()) return;
        // The length is added before the move, which leaves `literal` unspecified until clear()
        // makes it empty again.
        pattern.m_literal += static_cast<int>(literal.size());
        pattern.m_tokens.push_back({Token::Literal, std::move(literal), 0, 0, 0});
        literal.clear();
    };
    // The name with every wildcard replaced by a plain letter must itself be a safe name.
    std::string probe;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '*') {
            flush();
            // Neighbouring stars collapse into one token, since a second star would match nothing
            // new and only multiply the backtracking in match().
            if (pattern.m_tokens.empty() || pattern.m_tokens.back().kind != Token::Star)
                pattern.m_tokens.push_back({Token::Star, {}});
            probe += 'a';
        } else if (c == '%' && i + 1 < text.size() && text[i + 1] == 'd') {
            flush();
            pattern.m_tokens.push_back({Token::Number, {}, 0, 999999, 0});
            ++i;
            probe += '1';
        } else if (c == '{') {
            std::size_t close = text.find('}', i);
            if (close == std::string_view::npos) return std::nullopt;
            std::string_view range = text.substr(i + 1, close - i - 1);
            std::size_t dots = range.find("..");
            if (dots == std::string_view::npos) return std::nullopt;
            std::string_view lowText = range.substr(0, dots);
            auto low = parseNumber(lowText);
            auto high = parseNumber(range.substr(dots + 2));
            if (!low || !high || *low > *high) return std::nullopt;
            flush();
            // "{01..12}" gives low 1, high 12 and two digits, so it takes "07" but not "7". A lone
            // "0" is no leading zero: "{0..9}" leaves the digit count open.
            int digits = lowText.size() > 1 && lowText.front() == '0' ? static_cast<int>(lowText.size()) : 0;
            pattern.m_tokens.push_back({Token::Number, {}, *low, *high, digits});
            // Jumps to the closing brace; the loop's own increment then steps past it.
            i = close;
            probe += '1';
        } else {
            literal += c;
            probe += c;
        }
    }
    flush();
    if (!FileUtils::isSafeName(probe)) return std::nullopt;
    for (const auto& token : pattern.m_tokens) {
        if (token.kind != Token::Literal) pattern.m_exact = false;
        if (token.kind == Token::Number) pattern.m_frames = true;
    }
    return pattern;
}

// The result goes through a local first, so the caller's `frame` stays untouched when the name
// does not match.
bool StandInPattern::matches(std::string_view name, int* frame) const {
    int found = -1;
    if (!match(0, name, &found)) return false;
    if (frame) *frame = found;
    return true;
}

// Matches the tokens from `index` on against all of `rest`; leftover characters after the last
// token are a failure. `frame` is written only on a path that succeeds.
bool StandInPattern::match(std::size_t index, std::string_view rest, int* frame) const {
    if (index == m_tokens.size()) return rest.empty();
    const Token& token = m_tokens[index];
    switch (token.kind) {
        case Token::Literal:
            return rest.starts_with(token.text) && match(index + 1, rest.substr(token.text.size()), frame);
        case Token::Star:
            for (std::size_t n = 0; n <= rest.size(); ++n) {
                if (n > 0 && rest[n - 1] == '/') return false;
                if (match(index + 1, rest.substr(n), frame)) return true;
            }
            return false;
        case Token::Number: {
            std::size_t run = 0;
            while (run < rest.size() && run < 6 && isDigit(rest[run])) ++run;
            // Tries the longest run first and gives digits back when the rest fails. For "%d5" and
            // "125", 125 leaves nothing for the "5", so the number becomes 12.
            for (std::size_t n = run; n >= 1; --n) {
                if (token.digits && static_cast<int>(n) != token.digits) continue;
                // Dereferencing is sound because the slice holds one to six digits, which
                // parseNumber accepts.
                long value = *parseNumber(rest.substr(0, n));
                if (value < token.low || value > token.high) continue;
                int inner = -1;
                // `inner` stays -1 unless a later number token matched, and a later number wins:
                // "%d_%d" on "3_7" reports 7.
                if (match(index + 1, rest.substr(n), &inner)) {
                    *frame = inner >= 0 ? inner : static_cast<int>(value);
                    return true;
                }
            }
            return false;
        }
    }
    return false;
}

// Bad lines do not stop the parsing, and the result keeps the order of the manifest. `error` must
// hold a callable, since calling an empty std::function throws.
std::vector<StandInLine> parseStandInManifest(std::string_view text, std::string_view origin,
                                              const std::function<void(std::string_view)>& error) {
    std::vector<StandInLine> lines;
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // Without the npos case, end + 1 would wrap to 0 and the last line would be read forever.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank and comment lines are skipped, so that `where` gives the line's
        // true place in the file.
        ++number;
        std::string_view line = trim(raw);
        if (line.empty() || line.front() == '#') continue;
        std::string where = fmt::format("{}:{}", origin, number);
        auto bad = [&](std::string_view why) { error(fmt::format("{}: {}", where, why)); };

        std::vector<std::string_view> fields;
        // Stops after four commas, so whatever follows belongs to the caption, commas included:
        // "a, 8x8, m, -, Hello, world" has the caption "Hello, world".
        while (fields.size() < 4) {
            std::size_t comma = line.find(',');
            if (comma == std::string_view::npos) break;
            fields.push_back(trim(line.substr(0, comma)));
            line = line.substr(comma + 1);
        }
        fields.push_back(trim(line));
        if (fields.size() < 4) {
            bad("expected: name pattern, width x height, motif, tint, optional caption");
            continue;
        }
        StandInLine parsed;
        auto pattern = StandInPattern::parse(fields[0]);
        auto size = parseSize(fields[1]);
        auto tint = StandInTint::parse(fields[3]);
        // The first failing field is the one reported, so a bad line gives a single message.
        if (!pattern) {
            bad(fmt::format("not a safe name pattern: {}", fields[0]));
        } else if (!size) {
            bad(fmt::format("size must be WIDTH x HEIGHT (1 to 4096): {}", fields[1]));
        } else if (!isMotifName(fields[2])) {
            bad(fmt::format("not a motif name: {}", fields[2]));
        } else if (!tint) {
            bad(fmt::format("not a tint: {}", fields[3]));
        } else {
            parsed.pattern = std::move(*pattern);
            parsed.width = size->first;
            parsed.height = size->second;
            parsed.motif = std::string(fields[2]);
            parsed.tint = *tint;
            parsed.caption = fields.size() > 4 ? std::string(fields[4]) : std::string();
            parsed.origin = std::move(where);
            lines.push_back(std::move(parsed));
        }
    }
    return lines;
}

}  // namespace engine
