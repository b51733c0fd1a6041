// Reads rich-text mark-up into runs: plain, coloured, link and emoticon runs in document order.
//
// The reading is lenient on purpose, because server and chat texts are often ill-formed: there is
// no tag stack (any closing "text", "font" or "a" makes what follows plain), a colour stays in
// force until the next "font" colour, colours are read digit by digit whatever their length
// ("#FF00" is green), and the runs read before a syntax error are kept.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/resources/SaxParser.h"

// One run of the mark-up.
struct sDataStr {
    static constexpr uint8_t kFont = 1;      // inside a "font" element
    static constexpr uint8_t kLink = 2;      // inside an "a" element
    static constexpr uint8_t kEmoticon = 4;  // the text is the emoticon's two digits

    std::string m_link;  // the link target, for link runs
    std::string m_text;
    engine::Color3B m_color = engine::colors::kWhite;
    uint8_t m_flags = 0;
};

class GameLabelTTFSaxDelegator : public engine::SaxDelegate {
public:
    static constexpr int kFirstEmoticon = 1;
    static constexpr int kLastEmoticon = 20;

    // Parses `markup` (line breaks already turned into line feeds) inside a "text" element.
    static std::vector<sDataStr> parse(std::string_view markup);
    // The colour "#RRGGBB", read leniently: every character after the first is a hex digit.
    static engine::Color3B parseColor(std::string_view text);

    void startElement(std::string_view name, const engine::XmlAttributes& attributes) override;
    void endElement(std::string_view name) override;
    void text(std::string_view chars) override;

    const std::vector<sDataStr>& runs() const { return m_runs; }

private:
    void startRun(std::string_view link);
    void addText(std::string_view text, bool first);

    int m_flags = 0;
    std::vector<sDataStr> m_runs;
    engine::Color3B m_color = engine::colors::kWhite;
};
