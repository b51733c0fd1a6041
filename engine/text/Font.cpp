/*
 * Loads one font file into memory and opens it at the sizes asked for, to measure and rasterise
 * single lines of text. FontLibrary loads on first need, rounds a size to quarter pixels and
 * shares one FontFace per weight and rounded size, with the fonts reading from m_bytes. A FontFace
 * measures with the regular font even when it draws bold, and keeps the advances it has looked up.
 * A line becomes a picture by compose(), from the glyph set, or by render(), as a whole through
 * SDL_ttf. When no font loads, face() returns null and the one-call measures give zero.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/text/Utf8.h"

#ifdef ENGINE_HAS_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

namespace engine {

namespace {

// Sizes are opened at quarter-pixel steps: 18 dots per inch makes one "point" a quarter pixel,
// so fractional sizes such as 19.8 keep their proportions.
constexpr unsigned kQuarterDpi = 18;
// The largest face is 1024 pixels, counted in quarters; face() clamps larger sizes to it.
constexpr int kMaxQuarterSize = 4 * 1024;
constexpr std::size_t kMaxFaces = 64;

constexpr const char* kFontFile = "wqy-microhei.ttc";
constexpr const char* kFontFolders[] = {
    "/usr/share/fonts/truetype/wqy/",
    "/usr/share/fonts/wqy-microhei/",
    "/usr/share/fonts/wenquanyi/wqy-microhei/",
    "/usr/local/share/fonts/",
};

// Opening at the end makes tellg() the file's size. An empty file counts as unreadable.
bool readFile(const std::string& path, std::vector<char>& bytes) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return false;
    std::streamoff size = in.tellg();
    if (size <= 0) return false;
    bytes.resize(static_cast<std::size_t>(size));
    in.seekg(0);
    return static_cast<bool>(in.read(bytes.data(), size));
}

std::string findWithFontconfig() {
#ifdef ENGINE_HAS_FONTCONFIG
    std::string found;
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>("WenQuanYi Micro Hei"));
    if (!pattern) return found;
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(nullptr, pattern, &result)) {
        FcChar8* file = nullptr;
        // Fontconfig always answers with something; only the very font has our glyphs.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch &&
            std::string_view(reinterpret_cast<const char*>(file)).ends_with(kFontFile)) {
            // The string belongs to the match, so it is copied before the match is destroyed.
            found = reinterpret_cast<const char*>(file);
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return found;
#else
    return {};
#endif
}

float glyphAdvance(TTF_Font* font, char32_t c) {
    int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &advance) != 0) return 0;
    return static_cast<float>(advance);
}

bool isControl(char32_t c) {
    return c < 0x20 || c == 0x7F;
}

// A rendered line as white with the glyphs' coverage for alpha, all that a text's picture takes
// from it: read straight from the renderer's 32-bit pixels, without converting them first.
Image whiteWithCoverage(SDL_Surface* surface) {
    Image image;
    const SDL_PixelFormat* format = surface->format;
    // Another pixel layout is converted to ARGB8888, which has four bytes and an alpha mask, so
    // the nested call goes no deeper.
    if (format->BytesPerPixel != 4 || format->Amask == 0) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!rgba) return image;
        image = whiteWithCoverage(rgba);
        SDL_FreeSurface(rgba);
        return image;
    }
    image.width = surface->w;
    image.height = surface->h;
    image.rgba.assign(static_cast<std::size_t>(surface->w) * surface->h * 4, 255);
    SDL_LockSurface(surface);
    const auto* pixels = static_cast<const uint8_t*>(surface->pixels);
    // Everything starts as 255, so only the alpha, the fourth byte of each pixel, is left to
    // write.
    uint8_t* out = image.rgba.data() + 3;
    for (int y = 0; y < surface->h; ++y) {
        // Rows are found by the pitch, since a surface may pad them beyond width × 4 bytes.
        const auto* row =
            reinterpret_cast<const Uint32*>(pixels + static_cast<std::size_t>(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x, out += 4)
            *out = static_cast<uint8_t>((row[x] & format->Amask) >> format->Ashift);
    }
    SDL_UnlockSurface(surface);
    return image;
}

}  // namespace

// ---- FontFace ----

FontFace::FontFace(TTF_Font* regular, TTF_Font* bold, float size, std::unique_ptr<GlyphSet> glyphs)
    : m_regular(regular), m_bold(bold), m_size(size), m_glyphs(std::move(glyphs)) {
    // -1 marks an advance not yet looked up; 0 cannot, as it is the real advance of control
    // characters.
    m_ascii.fill(-1);
    m_lineHeight = static_cast<float>(TTF_FontHeight(regular));
    m_ascent = static_cast<float>(TTF_FontAscent(regular));
    // The extra width of bold is taken once, from "M", and added once a line rather than once a
    // character.
    if (bold) m_overhang = std::max(0.f, glyphAdvance(bold, U'M') - glyphAdvance(regular, U'M'));
}

FontFace::~FontFace() {
    TTF_CloseFont(m_regular);
    if (m_bold) TTF_CloseFont(m_bold);
}

float FontFace::advance(char32_t c) {
    // Bold text keeps the regular advances, as the rasteriser places emboldened glyphs on them.
    if (c < 128) {
        float& cached = m_ascii[c];
        if (cached < 0) cached = isControl(c) ? 0 : glyphAdvance(m_regular, c);
        return cached;
    }
    // A single look-up both finds the entry and makes room for a new one, which is then filled in.
    auto [it, added] = m_advances.try_emplace(c, 0.f);
    if (added) it->second = glyphAdvance(m_regular, c);
    return it->second;
}

float FontFace::width(std::string_view utf8) {
    float sum = 0;
    for (std::size_t pos = 0; pos < utf8.size();) sum += advance(text::nextCharacter(utf8, pos));
    // Text without any advance, such as a lone line feed, stays at 0 and gets no overhang.
    return sum > 0 ? sum + m_overhang : 0;
}

// The overhang counts against the limit from the first character. With advances of 10, an overhang
// of 2 and a limit of 31, two characters fit (20 + 2) and the third does not (30 + 2), so the
// width is 22. `pos` moves only past a character that fits, so `bytes` never splits one.
FontFace::Fit FontFace::fit(std::string_view utf8, float maxWidth) {
    Fit fit;
    for (std::size_t pos = 0; pos < utf8.size();) {
        std::size_t next = pos;
        float w = fit.width + advance(text::nextCharacter(utf8, next));
        if (w + m_overhang > maxWidth) break;
        fit.width = w;
        fit.bytes = pos = next;
        ++fit.characters;
    }
    if (fit.characters > 0) fit.width += m_overhang;
    return fit;
}

namespace {

// The characters of a line that the renderer is given; empty when none of them shows.
std::string rendererLine(std::string_view utf8) {
    std::string line;
    bool visible = false;
    for (std::size_t pos = 0; pos < utf8.size();) {
        char32_t c = text::nextCharacter(utf8, pos);
        if (isControl(c)) continue;
        // 0x3000 is the ideographic space, as blank as the ASCII one. Spaces stay in the line,
        // since they move what follows.
        if (c != U' ' && c != 0x3000) visible = true;
        text::appendUtf8(line, c);
    }
    if (!visible) line.clear();
    return line;
}

}  // namespace

std::optional<ComposedLine> FontFace::compose(std::string_view utf8) {
    // This comes before the blank test: without a valid glyph set even a blank line gives nullopt,
    // not an empty line.
    if (!m_glyphs || !m_glyphs->valid()) return std::nullopt;
    std::string line = rendererLine(utf8);
    if (line.empty()) return ComposedLine{};
    return m_glyphs->compose(line);
}

Image FontFace::render(std::string_view utf8) {
    Image image;
    std::string line = rendererLine(utf8);
    if (line.empty()) return image;
    TTF_Font* font = m_bold ? m_bold : m_regular;
    // rendererLine() has dropped the control characters, NUL among them, so c_str() cannot end the
    // line early.
    SDL_Surface* surface = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) return image;
    image = whiteWithCoverage(surface);
    SDL_FreeSurface(surface);
    return image;
}

// ---- FontLibrary ----

FontLibrary& FontLibrary::instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::~FontLibrary() {
    m_faces.clear();
}

bool FontLibrary::available() {
    if (!m_searched) {
        // Set before loading, so a failure is remembered too and is not searched for or logged
        // again until setPath().
        m_searched = true;
        m_loaded = load();
    }
    return m_loaded;
}

const std::string& FontLibrary::path() {
    available();
    return m_path;
}

void FontLibrary::setPath(std::string path) {
    m_faces.clear();
    m_bytes.clear();
    m_path = std::move(path);
    m_searched = false;
    m_loaded = false;
}

bool FontLibrary::load() {
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("text: the TrueType library does not start ({}); labels stay empty", TTF_GetError());
        return false;
    }
    if (m_path.empty()) {
        for (const char* folder : kFontFolders) {
            std::string candidate = std::string(folder) + kFontFile;
            if (readFile(candidate, m_bytes)) {
                m_path = candidate;
                break;
            }
        }
        if (m_path.empty()) {
            m_path = findWithFontconfig();
            if (!m_path.empty() && !readFile(m_path, m_bytes)) m_path.clear();
        }
        if (m_path.empty()) {
            log("text: no font: {} (WenQuanYi Micro Hei) is not installed; labels stay empty", kFontFile);
            return false;
        }
    } else if (!readFile(m_path, m_bytes)) {
        log("text: no font: {} cannot be read; labels stay empty", m_path);
        return false;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
    // A trial opening at 48 quarters, 12 pixels, finds a bad file now rather than in face(). The 1
    // hands `rw` to SDL_ttf, which frees it even when opening fails.
    TTF_Font* probe = rw ? TTF_OpenFontIndexDPIRW(rw, 1, 48, 0, kQuarterDpi, kQuarterDpi) : nullptr;
    if (!probe) {
        log("text: no font: {} is not a TrueType font; labels stay empty", m_path);
        m_bytes.clear();
        return false;
    }
    TTF_CloseFont(probe);
    return true;
}

void FontLibrary::dropUnusedGlyphs() {
    // The faces themselves and their cached advances stay.
    for (auto& [key, face] : m_faces) face->dropUnusedGlyphs();
}

// Case and position both count: "Serif-Bold" is bold, "Serif-bold" and "Serif-Bold-Italic" are
// not.
bool FontLibrary::isBoldName(std::string_view fontName) {
    return fontName.ends_with("-Bold");
}

std::shared_ptr<FontFace> FontLibrary::face(std::string_view fontName, float size) {
    // Written as a negation so that NaN is refused as well.
    if (!(size > 0) || !available()) return nullptr;
    // 19.8 × 4 = 79.2 rounds to 79, a face of 19.75 pixels, whose measures are returned unscaled.
    // A size of 0.1 rounds to 0 and is raised to one quarter.
    int quarters = std::clamp(static_cast<int>(std::lround(size * 4)), 1, kMaxQuarterSize);
    bool bold = isBoldName(fontName);
    auto key = std::make_pair(bold, quarters);
    if (auto it = m_faces.find(key); it != m_faces.end()) return it->second;
    // Windows resized many times leave faces of sizes no longer drawn; starting over is cheap.
    if (m_faces.size() >= kMaxFaces) m_faces.clear();
    // Each font gets a stream of its own over the shared bytes. Bold is opened as a second font,
    // so that the regular one keeps its plain advances for measuring.
    auto open = [&](bool emboldened) -> TTF_Font* {
        SDL_RWops* rw = SDL_RWFromConstMem(m_bytes.data(), static_cast<int>(m_bytes.size()));
        // The glyph set uses the same 18 dots per inch; the two must agree, or composed and
        // rendered lines would differ in size.
        TTF_Font* font = rw ? TTF_OpenFontIndexDPIRW(rw, 1, quarters, 0, kQuarterDpi, kQuarterDpi) : nullptr;
        if (!font) return nullptr;
        TTF_SetFontKerning(font, 0);  // advances alone place glyphs, so measures match the pixels
        // The glyph set loads its glyphs with light hinting too, so both routes give the same
        // shapes.
        TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
        if (emboldened) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        return font;
    };
    TTF_Font* regular = open(false);
    if (!regular) return nullptr;
    TTF_Font* emboldened = bold ? open(true) : nullptr;
    if (bold && !emboldened) {
        // No FontFace owns the regular font yet, so it is closed by hand. Nothing is cached, and
        // the next call tries again.
        TTF_CloseFont(regular);
        return nullptr;
    }
    // The regular font's height is the limit for composing: a line whose glyphs reach outside it
    // is refused by GlyphSet::compose().
    auto glyphs = std::make_unique<GlyphSet>(m_bytes, quarters, bold, TTF_FontHeight(regular));
    auto made =
        std::make_shared<FontFace>(regular, emboldened, static_cast<float>(quarters) / 4, std::move(glyphs));
    m_faces.emplace(key, made);
    return made;
}

float FontLibrary::textWidth(std::string_view utf8, std::string_view fontName, float size) {
    auto f = instance().face(fontName, size);
    return f ? f->width(utf8) : 0;
}

Size FontLibrary::textSize(std::string_view utf8, std::string_view fontName, float size) {
    auto f = instance().face(fontName, size);
    return f ? f->measure(utf8) : Size{};
}

float FontLibrary::lineHeight(std::string_view fontName, float size) {
    auto f = instance().face(fontName, size);
    return f ? f->lineHeight() : 0;
}

FontFace::Fit FontLibrary::fit(std::string_view utf8, std::string_view fontName, float size, float maxWidth) {
    auto f = instance().face(fontName, size);
    return f ? f->fit(utf8, maxWidth) : FontFace::Fit{};
}

}  // namespace engine
