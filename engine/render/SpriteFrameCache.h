// Sprite frames by name, from plist sheets (trimmed and rotated frames too) or added by hand.
// A name that no sheet provides falls back on the stand-in art; one that nothing provides is
// reported missing and yields null.
#pragma once

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/SpriteFrame.h"

namespace engine {

class PlistValue;

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Reads a sheet once; its texture is the plist's own "textureFileName" (relative to the
    // plist's folder) or the plist's name with ".png". A missing or corrupt sheet, or one whose
    // texture is missing, logs a line and adds nothing.
    bool addSpriteFramesWithFile(std::string_view plist);
    // The same with the texture named by the caller (looked up as it stands).
    bool addSpriteFramesWithFile(std::string_view plist, std::string_view textureName);
    // Frames of an already parsed sheet over `texture`, remembered under `sheet`.
    bool addSpriteFrames(const PlistValue& root, Texture2D* texture, std::string_view sheet);
    bool isSheetLoaded(std::string_view plist) const { return m_sheets.count(plist) > 0; }

    void addSpriteFrame(SpriteFrame* frame, std::string_view name);
    SpriteFrame* spriteFrameByName(std::string_view name);
    // Whether a sheet or the stand-in art provides the name (no log line).
    bool hasSpriteFrame(std::string_view name);
    // Forgets the frames that came from a sheet; sprites and animations that use them keep them.
    void removeSpriteFramesFromFile(std::string_view plist);
    void removeSpriteFrameByName(std::string_view name);
    void removeUnusedSpriteFrames();
    void removeAll();

private:
    struct Entry {
        RefPtr<SpriteFrame> frame;
        std::string sheet;  // empty for frames added by hand or drawn by the stand-in art
    };
    bool addSheet(std::string_view plist, std::string_view textureName, bool textureFromSheet);

    std::map<std::string, Entry, std::less<>> m_frames;
    std::set<std::string, std::less<>> m_sheets;
};

}  // namespace engine
