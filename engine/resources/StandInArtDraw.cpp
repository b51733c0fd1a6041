// Drawing a stand-in picture: the motif's SVG at the asked size, its accent recoloured, a frame
// motif stretched by nine slices so its corners stay crisp, and the caption in the bundled font.
#include <SDL.h>
#include <SDL_ttf.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <map>
#include <span>

#include "engine/core/Log.h"
#include "engine/resources/StandInArt.h"

namespace engine {

namespace {

// What the root element of a motif tells: its own coordinate box, the slice insets of a frame
// motif (`data-slice`, top right bottom left as in CSS) and where a caption goes (`data-caption`).
struct SvgRoot {
    // A half-open range of offsets into the text given to parseRoot. sized() cuts this range out
    // and writes a new tag in its place, so it must be given that same text.
    std::size_t tagBegin = 0, tagEnd = 0;  // the `<svg ...>` tag, end past '>'
    // Values exactly as written, with entities left undecoded, because sized() copies them back
    // into the new tag.
    std::vector<std::pair<std::string, std::string>> attributes;
    // In the motif's own units. parseRoot returns only sizes above zero.
    float width = 0, height = 0;
    // Also in the motif's units. Its presence makes renderMotif take the nine-slice path.
    std::optional<std::array<float, 4>> slice;
    // Left, top, width and height in the motif's units; renderMotif scales them to pixels.
    std::optional<std::array<float, 4>> captionBox;
};

// A colour or alpha channel, 0 to 255, rounded to its byte.
uint8_t channelByte(float value) {
    // Clamping comes first because the cast to a byte would wrap: 300 gives 255 here, not 44.
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.f, 255.f)));
}

// Characters that cannot start a number are skipped, so commas and units act as separators: "10,
// 20px" gives 10 and 20. The copy is there because strtof needs a terminated string.
std::vector<float> numbers(std::string_view text) {
    std::vector<float> values;
    std::string copy(text);
    const char* p = copy.c_str();
    while (*p) {
        char* end = nullptr;
        float v = std::strtof(p, &end);
        if (end == p) {
            ++p;
            continue;
        }
        values.push_back(v);
        p = end;
    }
    return values;
}

std::optional<SvgRoot> parseRoot(std::string_view svg) {
    SvgRoot root;
    std::size_t at = 0;
    for (;;) {
        at = svg.find("<svg", at);
        if (at == std::string_view::npos || at + 4 >= svg.size()) return std::nullopt;
        char next = svg[at + 4];
        // The tag name must end here, so that a longer name beginning with svg is not taken for
        // the root.
        if (next == ' ' || next == '\n' || next == '\t' || next == '\r' || next == '>') break;
        at += 4;
    }
    root.tagBegin = at;
    std::size_t i = at + 4;
    for (;;) {
        while (i < svg.size() && std::isspace(static_cast<unsigned char>(svg[i]))) ++i;
        if (i >= svg.size()) return std::nullopt;
        if (svg[i] == '>') break;
        // Attributes are read as name, equals sign, quoted value. The name may have spaces before
        // the equals sign, but the quote must follow it directly, otherwise the motif is refused.
        std::size_t eq = svg.find('=', i);
        if (eq == std::string_view::npos || eq + 1 >= svg.size()) return std::nullopt;
        std::string name(svg.substr(i, eq - i));
        while (!name.empty() && std::isspace(static_cast<unsigned char>(name.back()))) name.pop_back();
        char quote = svg[eq + 1];
        if (quote != '"' && quote != '\'') return std::nullopt;
        std::size_t close = svg.find(quote, eq + 2);
        if (close == std::string_view::npos) return std::nullopt;
        root.attributes.emplace_back(std::move(name), std::string(svg.substr(eq + 2, close - eq - 2)));
        i = close + 1;
    }
    root.tagEnd = i + 1;
    for (const auto& [name, value] : root.attributes) {
        auto v = numbers(value);
        // The last two numbers are the size: "0 0 200 100" gives 200 by 100. This overwrites a
        // width read earlier in the tag.
        if (name == "viewBox" && v.size() == 4) {
            root.width = v[2];
            root.height = v[3];
        } else if ((name == "width" || name == "height") && v.size() == 1 && root.width == 0) {
            (name == "width" ? root.width : root.height) = v[0];
        } else if (name == "data-slice" && (v.size() == 1 || v.size() == 4)) {
            // A single number applies to all four sides: "12" gives 12, 12, 12, 12.
            root.slice =
                v.size() == 1 ? std::array{v[0], v[0], v[0], v[0]} : std::array{v[0], v[1], v[2], v[3]};
        } else if (name == "data-caption" && v.size() == 4) {
            root.captionBox = std::array{v[0], v[1], v[2], v[3]};
        }
    }
    // renderMotif divides by both, so a zero or negative size is refused here.
    if (root.width <= 0 || root.height <= 0) return std::nullopt;
    return root;
}

// The same SVG with its own size set to width × height; without an aspect rule of its own it
// stretches to fill, since the rasteriser would otherwise keep its proportions.
std::string sized(std::string_view svg, const SvgRoot& root, int width, int height) {
    std::string tag = "<svg";
    bool aspect = false;
    for (const auto& [name, value] : root.attributes) {
        // The old size is dropped because the new one is added at the end, and a repeated
        // attribute would make the XML malformed.
        if (name == "width" || name == "height") continue;
        aspect = aspect || name == "preserveAspectRatio";
        tag += fmt::format(" {}=\"{}\"", name, value);
    }
    if (!aspect) tag += " preserveAspectRatio=\"none\"";
    tag += fmt::format(" width=\"{}\" height=\"{}\">", width, height);
    std::string out(svg.substr(0, root.tagBegin));
    out += tag;
    out += svg.substr(root.tagEnd);
    return out;
}

// Motifs paint their recolourable parts in three reds: the accent, its shade and its light.
constexpr std::string_view kAccent = "#8e2a20", kAccentDark = "#561510", kAccentLight = "#c4553f";

std::string hex(Color3B c) {
    return fmt::format("#{:02x}{:02x}{:02x}", c.r, c.g, c.b);
}

Color3B mix(Color3B a, Color3B b, float t) {
    // The bytes promote to int, so y - x may be negative. From 100 towards 255 at t = 0.35 gives
    // 154.25, rounded to 154.
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(std::lround(x + (y - x) * t)); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

// Letter case is ignored in `text` only, so `from` must be given in lower case. The scan resumes
// after the inserted text, so a replacement is not itself searched again.
void replaceAll(std::string& text, std::string_view from, std::string_view to) {
    auto lower = [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); };
    for (std::size_t i = 0; i + from.size() <= text.size();) {
        bool same = true;
        for (std::size_t j = 0; j < from.size() && same; ++j) same = lower(text[i + j]) == from[j];
        if (same) {
            text.replace(i, from.size(), to);
            i += to.size();
        } else {
            ++i;
        }
    }
}

std::string recoloured(std::string svg, Color3B colour) {
    // For the colour (200, 100, 0) the accent becomes #c86400, the shade, halfway to black,
    // #643200, and the light, 35% towards white, #db9a59.
    replaceAll(svg, kAccent, hex(colour));
    replaceAll(svg, kAccentDark, hex(mix(colour, {0, 0, 0}, 0.5f)));
    replaceAll(svg, kAccentLight, hex(mix(colour, {255, 255, 255}, 0.35f)));
    return svg;
}

std::optional<Image> rasterize(const std::string& svg, const SvgRoot& root, int width, int height) {
    std::string text = sized(svg, root, width, height);
    // A view into `text`, which therefore has to outlive the decode call.
    auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    auto image = Image::decodeSvg(bytes, width, height);
    // An image of another size counts as a failure, so renderMotif gets exactly the size it asked
    // for or nothing.
    if (image && (image->width != width || image->height != height)) return std::nullopt;
    return image;
}

// Bilinear sampling in premultiplied space, so that transparent edges do not darken.
std::array<float, 4> sample(const Image& src, float x, float y) {
    // Pixel centres lie at half units, so x = 2.0 becomes 1.5 and weighs pixels 1 and 2 equally.
    // The clamp repeats the border pixels and keeps the indexes below inside the image.
    x = std::clamp(x - 0.5f, 0.f, static_cast<float>(src.width - 1));
    y = std::clamp(y - 0.5f, 0.f, static_cast<float>(src.height - 1));
    int x0 = static_cast<int>(x), y0 = static_cast<int>(y);
    int x1 = std::min(x0 + 1, src.width - 1), y1 = std::min(y0 + 1, src.height - 1);
    float fx = x - x0, fy = y - y0;
    std::array<float, 4> out{};
    auto add = [&](int px, int py, float w) {
        const uint8_t* p = &src.rgba[(static_cast<std::size_t>(py) * src.width + px) * 4];
        float a = p[3] / 255.f;
        // Colours are summed as 0 to 255 times alpha, and alpha as 0 to 1. Halfway between opaque
        // red and a clear pixel this gives 127.5 at alpha 0.5, which nineSlice divides back to
        // full red.
        for (int c = 0; c < 3; ++c) out[c] += p[c] * a * w;
        out[3] += a * w;
    };
    add(x0, y0, (1 - fx) * (1 - fy));
    add(x1, y0, fx * (1 - fy));
    add(x0, y1, (1 - fx) * fy);
    add(x1, y1, fx * fy);
    return out;
}

// Where destination coordinate `d` (of `dest`) falls in the source (of `source`), with the
// first `low` and last `high` units kept at their own size.
float sliceMap(float d, float dest, float source, float low, float high) {
    if (d < low) return d;
    // With dest 100, source 40 and both margins 10, d = 95 falls at 35, the same distance from the
    // far edge, while d = 50 lies in the middle part and falls at 10 + 40 * 20 / 80 = 20.
    if (d >= dest - high) return d - (dest - source);
    float middle = dest - low - high;
    return middle <= 0 ? low : low + (d - low) * (source - low - high) / middle;
}

Image nineSlice(const Image& src, std::array<float, 4> inset, int width, int height) {
    Image out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<std::size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Insets run top, right, bottom, left, so rows use 0 and 2 and columns 3 and 1. Adding 0.5
        // maps pixel centres, as sample expects.
        float sy = sliceMap(y + 0.5f, static_cast<float>(height), static_cast<float>(src.height), inset[0],
                            inset[2]);
        for (int x = 0; x < width; ++x) {
            float sx = sliceMap(x + 0.5f, static_cast<float>(width), static_cast<float>(src.width), inset[3],
                                inset[1]);
            auto px = sample(src, sx, sy);
            uint8_t* p = &out.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            float a = px[3];
            // Dividing by alpha returns to straight colours. A fully clear pixel has nothing to
            // divide by and becomes black.
            for (int c = 0; c < 3; ++c) p[c] = a > 0 ? channelByte(px[c] / a) : 0;
            p[3] = channelByte(a * 255.f);
        }
    }
    return out;
}

void greyOut(Image& image) {
    for (std::size_t i = 0; i + 3 < image.rgba.size(); i += 4) {
        uint8_t* p = &image.rgba[i];
        float l = 0.30f * p[0] + 0.59f * p[1] + 0.11f * p[2];
        // Brightness is squeezed into 18 to 196, so black turns dark grey and white light grey and
        // the cast cannot overflow. Alpha is left alone.
        p[0] = p[1] = p[2] = static_cast<uint8_t>(l * 0.7f + 18);
    }
}

// Fonts by point size and outline width, opened once; they live as long as the process.
TTF_Font* captionFont(int points, int outline) {
    // The map owns the fonts, so callers must not close them. The outline is a setting of the font
    // object itself, which is why it is part of the key.
    static auto* fonts = new std::map<std::pair<int, int>, TTF_Font*>();
    auto key = std::pair{points, outline};
    if (auto it = fonts->find(key); it != fonts->end()) return it->second;
    auto path = StandInArt::fontPath();
    TTF_Font* font = nullptr;
    // SDL_ttf is started on first need and left running for the cached fonts.
    if (path && (TTF_WasInit() || TTF_Init() == 0)) {
        font = TTF_OpenFontIndex(path->c_str(), points, 0);
        if (font) TTF_SetFontOutline(font, outline);
    }
    if (!font) log("stand-in art: cannot open the caption font ({})", path ? *path : "not found");
    // A failed open is stored as null, so each size and outline pair is tried and logged once.
    fonts->emplace(key, font);
    return font;
}

// Straight-alpha "over" of a rendered text surface at (left, top).
void blend(Image& image, SDL_Surface* text, int left, int top) {
    // On little-endian machines this format lies in memory as R, G, B, A, the byte order of Image.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(text, SDL_PIXELFORMAT_ABGR8888, 0);
    if (!rgba) return;
    SDL_LockSurface(rgba);
    for (int y = 0; y < rgba->h; ++y) {
        int dy = top + y;
        // Parts of the text outside the image are clipped, so `left` and `top` may be negative.
        if (dy < 0 || dy >= image.height) continue;
        // Rows are stepped by pitch, which may be larger than four bytes a pixel times the width.
        const uint8_t* row =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch;
        for (int x = 0; x < rgba->w; ++x) {
            int dx = left + x;
            if (dx < 0 || dx >= image.width) continue;
            const uint8_t* s = row + static_cast<std::size_t>(x) * 4;
            uint8_t* d = &image.rgba[(static_cast<std::size_t>(dy) * image.width + dx) * 4];
            float sa = s[3] / 255.f, da = d[3] / 255.f;
            // Over a clear pixel (da = 0) the text's colour and alpha come through unchanged; over
            // an opaque one the result stays opaque. Where both are clear, the check below avoids
            // dividing by zero.
            float oa = sa + da * (1 - sa);
            if (oa <= 0) continue;
            for (int c = 0; c < 3; ++c) d[c] = channelByte((s[c] * sa + d[c] * da * (1 - sa)) / oa);
            d[3] = channelByte(oa * 255);
        }
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
}

// Centred in `box` (pixels: x, y from the top, width, height), as large as fits, warm white on a
// dark outline so that it reads on any motif.
void drawCaption(Image& image, const std::string& caption, std::array<float, 4> box) {
    constexpr int kSmallest = 8, kLargest = 48;
    // A box 40 pixels high starts at 24 points. If the caption then measures 300 in a box 150
    // wide, it drops to 24 * 150 / 300 = 12 points; the size does not go below 8, even if the
    // caption is still too wide.
    int points = std::clamp(static_cast<int>(box[3] * 0.62f), kSmallest, kLargest);
    TTF_Font* font = captionFont(points, 0);
    if (!font) return;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, caption.c_str(), &w, &h) != 0 || w <= 0) return;
    if (w > box[2]) {
        points = std::max(kSmallest, static_cast<int>(points * box[2] / w));
        font = captionFont(points, 0);
    }
    // The rim grows with the text: 1 at 12 points, 2 at 24 and 4 at 48.
    int outline = std::max(1, points / 11);
    TTF_Font* rim = captionFont(points, outline);
    if (!font || !rim) return;
    SDL_Surface* fill = TTF_RenderUTF8_Blended(font, caption.c_str(), SDL_Color{255, 246, 222, 255});
    SDL_Surface* edge = TTF_RenderUTF8_Blended(rim, caption.c_str(), SDL_Color{28, 16, 10, 235});
    if (fill && edge) {
        // Centred by the outlined surface, the larger of the two.
        int left = static_cast<int>(box[0] + (box[2] - edge->w) / 2);
        int top = static_cast<int>(box[1] + (box[3] - edge->h) / 2);
        // The rim goes first because its glyphs also cover the area of the fill. It extends
        // `outline` pixels further on each side, hence the offset that lines the fill up with it.
        blend(image, edge, left, top);
        blend(image, fill, left + outline, top + outline);
    }
    // Either surface may be null when rendering failed; SDL_FreeSurface accepts that.
    SDL_FreeSurface(fill);
    SDL_FreeSurface(edge);
}

}  // namespace

std::optional<Image> StandInArt::render(std::string_view name) const {
    int frame = -1;
    const StandInLine* line = lineFor(name, &frame);
    if (!line) return std::nullopt;
    // The line supplies size, tint and caption, while the frame number taken from the name only
    // selects the pose.
    return renderMotif(poseFor(line->motif, frame), line->width, line->height, line->tint, line->caption);
}

std::optional<Image> StandInArt::renderMotif(std::string_view motif, int width, int height,
                                             const StandInTint& tint, std::string_view caption) const {
    constexpr int kLargest = 4096;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return std::nullopt;
    const std::string* text = motifText(std::string(motif));
    if (!text) return std::nullopt;
    // Recolouring precedes parseRoot, so the tag offsets belong to the very string that is
    // rasterised.
    std::string svg = tint.recolour ? recoloured(*text, tint.colour) : *text;
    auto root = parseRoot(svg);
    if (!root) {
        log("stand-in art: motif {} has no readable <svg> size", motif);
        return std::nullopt;
    }
    std::optional<Image> image;
    if (root->slice) {
        // A sliced motif is drawn at its own size at most, and smaller when the target is. A 100
        // by 100 motif for a 300 by 50 picture gets k = 0.5: it is drawn at 50 by 50, an inset of
        // 20 becomes 10, and the slices then stretch to 300 by 50.
        float k = std::min({1.f, width / root->width, height / root->height});
        int sw = std::max(1, static_cast<int>(root->width * k));
        int sh = std::max(1, static_cast<int>(root->height * k));
        if (auto source = rasterize(svg, *root, sw, sh)) {
            auto inset = *root->slice;
            for (float& v : inset) v *= k;
            image = nineSlice(*source, inset, width, height);
        }
    } else {
        image = rasterize(svg, *root, width, height);
    }
    if (!image) {
        log("stand-in art: motif {} could not be drawn", motif);
        return std::nullopt;
    }
    // Counts successful drawings only, whether they come through render or by a direct call.
    ++m_renders;
    // Done before the caption is drawn, so the caption keeps its own colours.
    if (tint.grey) greyOut(*image);
    if (!caption.empty()) {
        float sx = width / root->width, sy = height / root->height;
        // Without a box from the motif, margins of 6% at the sides and 8% above and below apply: a
        // 200 by 100 picture gives left 12, top 8, width 176, height 84.
        std::array<float, 4> box{width * 0.06f, height * 0.08f, width * 0.88f, height * 0.84f};
        if (root->captionBox) {
            auto b = *root->captionBox;
            // Motif units to pixels: in a motif 100 wide drawn 200 wide, a left edge at 10 lands
            // at 20.
            box = {b[0] * sx, b[1] * sy, b[2] * sx, b[3] * sy};
        }
        drawCaption(*image, std::string(caption), box);
    }
    return image;
}

}  // namespace engine
