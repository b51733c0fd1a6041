// One line of a stand-in art manifest: the names it answers and how their picture is drawn.
//
//     name pattern, width x height, motif, tint, optional caption
//
// In a pattern `*` stands for any run of characters within one folder step, `%d` for any
// decimal number and `{A..B}` for a number from A to B (a leading zero in A asks for that many
// digits). The number is the frame of an animation, which picks the motif's pose.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct StandInTint {
    bool recolour = false;  // the motif's accent colours become `colour`
    Color3B colour;
    bool grey = false;  // the whole picture greyed and dimmed (disabled controls)
    bool operator==(const StandInTint&) const = default;

    // "-", a colour "#rgb" / "#rrggbb", a colour name, "grey", or two of them joined by "+".
    static std::optional<StandInTint> parse(std::string_view text);
};

class StandInPattern {
public:
    // Nothing when the text is not a safe relative name pattern.
    static std::optional<StandInPattern> parse(std::string_view text);

    // Whether `name` matches; `frame` receives the last number matched (or -1 when none).
    bool matches(std::string_view name, int* frame = nullptr) const;
    bool isExact() const { return m_exact; }
    bool hasFrames() const { return m_frames; }
    // How many characters the pattern fixes: more fixed characters make a better match.
    int literalLength() const { return m_literal; }
    const std::string& text() const { return m_text; }

private:
    struct Token {
        enum Kind { Literal, Star, Number } kind = Literal;
        std::string text;
        long low = 0, high = 0;
        int digits = 0;  // exact digit count, 0 for any
    };
    bool match(std::size_t token, std::string_view rest, int* frame) const;

    std::string m_text;
    std::vector<Token> m_tokens;
    bool m_exact = true;
    bool m_frames = false;
    int m_literal = 0;
};

struct StandInLine {
    StandInPattern pattern;
    int width = 0, height = 0;
    std::string motif;
    StandInTint tint;
    std::string caption;
    std::string origin;  // "manifests/item.txt:12", for log lines
};

// Reads the lines of one manifest; a bad line is reported through `error` and skipped.
std::vector<StandInLine> parseStandInManifest(std::string_view text, std::string_view origin,
                                              const std::function<void(std::string_view)>& error);

}  // namespace engine
