#include "engine/render/SpriteFrameCache.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Plist.h"
#include "engine/resources/StandInArt.h"

namespace engine {

namespace {

// The numbers of a "{{x,y},{w,h}}" or "{x,y}" text, exactly `count` of them.
template <std::size_t N>
std::optional<std::array<float, N>> numbers(std::string_view text) {
    // Braces, commas and blanks all count as separators and nesting is not checked, so
    // "{{2,3},{40,50}}" yields 2, 3, 40, 50.
    std::array<float, N> out{};
    std::size_t n = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        char c = text[i];
        if (c == '{' || c == '}' || c == ',' || c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++i;
            continue;
        }
        // A further number after the last expected one rejects the text; too few are caught after
        // the loop.
        if (n == N) return std::nullopt;
        float value = 0;
        auto [end, ec] = std::from_chars(text.data() + i, text.data() + text.size(), value);
        // from_chars accepts "inf" and "nan" as numbers, hence the separate check for finite
        // values.
        if (ec != std::errc() || !std::isfinite(value)) return std::nullopt;
        out[n++] = value;
        // A successful parse consumes at least one character, so the loop always moves forward.
        i = static_cast<std::size_t>(end - text.data());
    }
    if (n != N) return std::nullopt;
    return out;
}

std::optional<Rect> rectOf(const PlistValue& v) {
    auto n = numbers<4>(v.asString());
    if (!n) return std::nullopt;
    return Rect((*n)[0], (*n)[1], (*n)[2], (*n)[3]);
}

std::optional<Vec2> pointOf(const PlistValue& v) {
    auto n = numbers<2>(v.asString());
    if (!n) return std::nullopt;
    return Vec2((*n)[0], (*n)[1]);
}

struct FrameGeometry {
    Rect rect;
    bool rotated = false;
    Vec2 offset{0, 0};
    Size original;
};

// One frame's dictionary in the layout of the sheet's format; nothing when it is malformed.
std::optional<FrameGeometry> readFrame(const PlistValue& d, int64_t format) {
    FrameGeometry geometry;
    if (format == 0) {
        // Only the rectangle is required in this format; offset and original size are not checked
        // for.
        for (const char* key : {"x", "y", "width", "height"}) {
            if (!d.has(key)) return std::nullopt;
        }
        geometry.rect =
            Rect(static_cast<float>(d["x"].asReal()), static_cast<float>(d["y"].asReal()),
                 static_cast<float>(d["width"].asReal()), static_cast<float>(d["height"].asReal()));
        geometry.offset = {static_cast<float>(d["offsetX"].asReal()),
                           static_cast<float>(d["offsetY"].asReal())};
        // The sign of an original size is dropped, so -64 is read as 64.
        geometry.original = {std::fabs(static_cast<float>(d["originalWidth"].asReal())),
                             std::fabs(static_cast<float>(d["originalHeight"].asReal()))};
    } else if (format == 1 || format == 2) {
        auto rect = rectOf(d["frame"]);
        if (!rect) return std::nullopt;
        geometry.rect = *rect;
        // Format 1 shares this layout but its frames are never taken as rotated, even if the key
        // is there.
        geometry.rotated = format == 2 && d["rotated"].asBoolean();
        // An absent offset is fine and leaves zero, but one that is present and unreadable rejects
        // the frame.
        if (d.has("offset")) {
            auto offset = pointOf(d["offset"]);
            if (!offset) return std::nullopt;
            geometry.offset = *offset;
        }
        if (d.has("sourceSize")) {
            auto size = pointOf(d["sourceSize"]);
            if (!size) return std::nullopt;
            geometry.original = {size->x, size->y};
        }
    } else if (format == 3) {
        auto rect = rectOf(d["textureRect"]);
        if (!rect) return std::nullopt;
        geometry.rect = *rect;
        geometry.rotated = d["textureRotated"].asBoolean();
        if (d.has("spriteOffset")) {
            auto offset = pointOf(d["spriteOffset"]);
            if (!offset) return std::nullopt;
            geometry.offset = *offset;
        }
        if (d.has("spriteSourceSize")) {
            auto size = pointOf(d["spriteSourceSize"]);
            if (!size) return std::nullopt;
            geometry.original = {size->x, size->y};
        }
    } else {
        return std::nullopt;
    }
    // The comparisons are negated so that NaN fails them too. The far edges are checked as well,
    // since two finite floats can add up to infinity.
    if (!(geometry.rect.size.width > 0) || !(geometry.rect.size.height > 0) || geometry.rect.minX() < 0 ||
        geometry.rect.minY() < 0 || !std::isfinite(geometry.rect.maxX()) ||
        !std::isfinite(geometry.rect.maxY()) || !std::isfinite(geometry.offset.x) ||
        !std::isfinite(geometry.offset.y)) {
        return std::nullopt;
    }
    // Unless both sides are positive the frame is treated as untrimmed, so that Sprite centres it
    // in a content of its own size.
    if (!(geometry.original.width > 0) || !(geometry.original.height > 0))
        geometry.original = geometry.rect.size;
    return geometry;
}

std::string pngNameFor(std::string_view plist) {
    std::string name(plist);
    auto dot = name.rfind('.');
    auto slash = name.rfind('/');
    // A dot counts as an extension only after the last slash: "ui/hero.plist" becomes
    // "ui/hero.png", while "ui.v2/hero" keeps its folder and becomes "ui.v2/hero.png".
    if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) name.erase(dot);
    return name + ".png";
}

}  // namespace

SpriteFrameCache& SpriteFrameCache::instance() {
    // Allocated once and never deleted, so no destructor releases frames and textures while the
    // program shuts down.
    static SpriteFrameCache* cache = new SpriteFrameCache();
    return *cache;
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist) {
    return addSheet(plist, {}, true);
}

bool SpriteFrameCache::addSpriteFramesWithFile(std::string_view plist, std::string_view textureName) {
    return addSheet(plist, textureName, false);
}

bool SpriteFrameCache::addSheet(std::string_view plist, std::string_view textureName, bool textureFromSheet) {
    // For a loaded sheet this succeeds before the texture name is looked at, so asking again with
    // another texture changes nothing until the sheet is removed.
    if (isSheetLoaded(plist)) return true;
    auto root = readPlist(plist);
    if (!root) return false;
    std::string texture(textureName);
    if (textureFromSheet) {
        std::string_view own = (*root)["metadata"]["textureFileName"].asString();
        // The sheet's own texture name is taken relative to the plist's folder; without one, the
        // picture is expected beside the plist under the same name.
        texture = own.empty() ? pngNameFor(plist) : FileUtils::directoryOf(plist) + std::string(own);
    }
    Texture2D* tex = TextureCache::instance().addImage(texture);
    if (!tex) {
        log("sprite sheet {}: no texture {}", plist, texture);
        return false;
    }
    return addSpriteFrames(*root, tex, plist);
}

bool SpriteFrameCache::addSpriteFrames(const PlistValue& root, Texture2D* texture, std::string_view sheet) {
    const PlistValue& frames = root["frames"];
    if (!texture || !frames.isDict()) {
        log("sprite sheet {}: no frames", sheet);
        return false;
    }
    int64_t format = root["metadata"]["format"].asInteger(0);
    // Read every frame before adding any: a sheet is taken whole or not at all.
    struct Named {
        std::string name;
        FrameGeometry geometry;
        std::vector<std::string> aliases;
    };
    std::vector<Named> read;
    read.reserve(frames.size());
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Keys and items run in parallel, so one index gives a frame's name and its dictionary.
        const std::string& name = frames.keys()[i];
        auto geometry = frames.items()[i].isDict() ? readFrame(frames.items()[i], format) : std::nullopt;
        if (!geometry) {
            log("sprite sheet {}: frame {} is malformed (format {})", sheet, name, format);
            return false;
        }
        Named entry{name, *geometry, {}};
        for (const PlistValue& alias : frames.items()[i]["aliases"].items()) {
            if (!alias.asString().empty()) entry.aliases.emplace_back(alias.asString());
        }
        read.push_back(std::move(entry));
    }
    std::string sheetName(sheet);
    for (const Named& entry : read) {
        RefPtr<SpriteFrame> frame = SpriteFrame::create(texture, entry.geometry.rect, entry.geometry.rotated,
                                                        entry.geometry.offset, entry.geometry.original);
        // A name already present is replaced and now belongs to this sheet; whoever still holds a
        // reference to the old frame keeps it.
        m_frames.insert_or_assign(entry.name, Entry{frame, sheetName});
        for (const std::string& alias : entry.aliases)
            m_frames.insert_or_assign(alias, Entry{frame, sheetName});
    }
    // Marked as loaded only here, after every failure exit, so a sheet that failed can be tried
    // again.
    m_sheets.insert(sheetName);
    return true;
}

// The entry gets no sheet name, so removing a sheet leaves it in place; a null frame is ignored.
void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, std::string_view name) {
    if (frame) m_frames.insert_or_assign(std::string(name), Entry{RefPtr<SpriteFrame>(frame), {}});
}

bool SpriteFrameCache::hasSpriteFrame(std::string_view name) {
    return m_frames.count(name) || StandInArt::instance().sizeFor(name).has_value();
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(std::string_view name) {
    if (auto it = m_frames.find(name); it != m_frames.end()) return it->second.frame.get();
    // A frame that no sheet holds may still be drawn by the stand-in art, as a picture of its own.
    if (StandInArt::instance().sizeFor(name)) {
        if (Texture2D* texture = TextureCache::instance().addImage(name)) {
            SpriteFrame* frame = SpriteFrame::create(texture, Rect(Vec2(0, 0), texture->contentSize()));
            // Stored under its name so that the next lookup finds this same frame; the entry's
            // reference keeps it alive for the caller.
            m_frames.emplace(std::string(name), Entry{RefPtr<SpriteFrame>(frame), {}});
            return frame;
        }
    }
    log("sprite frame: missing {}", name);
    return nullptr;
}

void SpriteFrameCache::removeSpriteFramesFromFile(std::string_view plist) {
    auto it = m_sheets.find(plist);
    if (it == m_sheets.end()) return;
    // Names that a later sheet took over belong to that sheet now.
    std::erase_if(m_frames, [&](const auto& entry) { return entry.second.sheet == *it; });
    // Erased last, because the predicate above reads the sheet's name through this iterator.
    m_sheets.erase(it);
}

void SpriteFrameCache::removeSpriteFrameByName(std::string_view name) {
    if (auto it = m_frames.find(name); it != m_frames.end()) m_frames.erase(it);
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    for (auto it = m_frames.begin(); it != m_frames.end();) {
        // A count of one means this entry holds the only reference; a sprite showing the frame
        // holds another through its own RefPtr.
        if (it->second.frame->referenceCount() != 1) {
            ++it;
            continue;
        }
        // A sheet that lost a frame is read again when it is next asked for; otherwise the frame
        // would never come back and its pictures would be missing from then on.
        if (!it->second.sheet.empty()) m_sheets.erase(it->second.sheet);
        // The sheet name has to be read before this, as erasing destroys the entry; erase returns
        // the next one, so the loop does not advance itself.
        it = m_frames.erase(it);
    }
}

// Both are cleared together, or sheets still marked as loaded would not be read again. Sprites
// keep the frames they hold.
void SpriteFrameCache::removeAll() {
    m_frames.clear();
    m_sheets.clear();
}

}  // namespace engine
