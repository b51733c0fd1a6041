// Sprite frames by name, from plist sheets (trimmed and rotated frames too) or added by hand.
// A name that no sheet provides falls back on the stand-in art; one that nothing provides is
// reported missing and yields null.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteFrame.h"

namespace engine {

class SpriteFrameCache {
public:
    static SpriteFrameCache& instance();

    // Reads a sheet; its texture is the plist's own "textureFileName" (relative to the plist)
    // or the plist's name with ".png". A corrupt sheet logs a line and adds nothing.
    bool addSpriteFramesWithFile(std::string_view plist);
    bool addSpriteFramesWithFile(std::string_view plist, std::string_view textureName);
    void addSpriteFrame(SpriteFrame* frame, std::string_view name);
    SpriteFrame* spriteFrameByName(std::string_view name);
    // Whether a sheet or the stand-in art provides the name (no log line).
    bool hasSpriteFrame(std::string_view name);
    // Forgets the frames of a sheet; sprites and animations that use them keep them.
    void removeSpriteFramesFromFile(std::string_view plist);
    void removeSpriteFrameByName(std::string_view name);
    void removeUnusedSpriteFrames();
    void removeAll();

private:
    std::map<std::string, RefPtr<SpriteFrame>, std::less<>> m_frames;
    std::map<std::string, std::vector<std::string>, std::less<>> m_sheets;
};

}  // namespace engine
