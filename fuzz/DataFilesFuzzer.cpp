// The XML and plist readers with every kind of data file the game reads, fuzzed: the first byte
// chooses the kind, the rest is the file. The file is put where the asset look-up finds it first,
// under the name the reader is handed, and what the reader made of it is then used the way the
// game uses it.
//
//   0 a property list: parsed, then loaded as a sprite sheet and dropped again
//   1 an animation description: loaded, its animations made into sprites and actions, freed
//   2 the newbie guide          3 the VIP table          4 the martial world's record
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "base/AnimatePacker.h"
#include "base/GameVipCache.h"
#include "base/Singleton.h"
#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/Plist.h"
#include "engine/resources/StandInArt.h"
#include "entry/guide/GameGuideCache.h"
#include "fuzz/support/ByteReader.h"
#include "fuzz/support/FuzzRig.h"
#include "world/wuling/WulingRecord.h"

namespace {

constexpr const char* kFolder = "fuzzed";

// A search root of the process's own ahead of the project's assets, which stay behind it.
std::filesystem::path ownRoot() {
    static const std::filesystem::path root = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "wuxia-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::filesystem::create_directories(std::filesystem::path(pattern) / kFolder);
        auto& files = engine::FileUtils::instance();
        files.setWritablePath(pattern + "/");
        files.setSearchRoots({pattern, std::string(std::getenv("WUXIA_SOURCE_DIR")) + "/assets"});
        engine::StandInArt::instance().load();
        return std::filesystem::path(pattern);
    }();
    return root;
}

// The file under a name no earlier input used: the readers remember the files they read, and the
// ones they could not.
class Placed {
public:
    Placed(std::string_view name, const std::string& contents) {
        static int count = 0;
        m_asset = std::string(kFolder) + "/" + std::to_string(++count) + "-" + std::string(name);
        std::ofstream(ownRoot() / m_asset, std::ios::binary | std::ios::trunc) << contents;
    }
    ~Placed() {
        std::error_code ignored;
        std::filesystem::remove(ownRoot() / m_asset, ignored);
    }
    Placed(const Placed&) = delete;
    Placed& operator=(const Placed&) = delete;
    const std::string& asset() const { return m_asset; }

private:
    std::string m_asset;
};

// Every <name> of the text: the animations a description may hold.
std::vector<std::string> namesIn(const std::string& text) {
    std::vector<std::string> names;
    for (std::size_t at = text.find("<name>"); at != std::string::npos && names.size() < 16;
         at = text.find("<name>", at + 1)) {
        std::size_t end = text.find("</name>", at);
        if (end == std::string::npos) break;
        names.push_back(text.substr(at + 6, end - at - 6));
    }
    return names;
}

void propertyList(const std::string& text) {
    engine::parsePlist(text);
    Placed sheet("sheet.plist", text);
    auto& frames = engine::SpriteFrameCache::instance();
    frames.addSpriteFramesWithFile(sheet.asset());
    frames.removeSpriteFramesFromFile(sheet.asset());
}

void animations(const std::string& text) {
    Placed file("animation.xml", text);
    AnimatePacker& packer = *Singleton<AnimatePacker>::getInstance();
    packer.loadAnimations(file.asset());
    for (const std::string& name : namesIn(text)) {
        packer.getAnimateSprite(name);
        packer.getSequence(name);
        if (engine::Sprite* sprite = packer.getAnimateSpriteLoop(name, true)) {
            sprite->update(0.5f);
        }
    }
    packer.freeAnimations(file.asset());
}

void guide(const std::string& text) {
    GameGuideCache* cache = GameGuideCache::sharedGuideCache();
    cache->readFile(Placed("guide.xml", text).asset());
    for (int step = -1; step < 40; ++step) cache->getGuideStepByStep(step);
    GameGuideCache::purgeSharedGuideCache();
}

void vipTable(const std::string& text) {
    GameVipCache* cache = GameVipCache::sharedVipCache();
    cache->readFile(Placed("vip.xml", text).asset());
    for (int level = -1; level < 20; ++level) cache->getVipCacheDataModeByVipLevel(level);
    GameVipCache::purgeSharedVipCache();
}

void worldRecord(const std::string& text) {
    std::vector<WulingRecord> records;
    readWulingRecords(Placed("lianEvent.xml", text).asset(), records);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::ByteReader in(data, size);
    uint8_t kind = in.u8();
    std::string text = in.restText();
    switch (kind % 5) {
        case 0:
            propertyList(text);
            break;
        case 1:
            animations(text);
            break;
        case 2:
            guide(text);
            break;
        case 3:
            vipTable(text);
            break;
        default:
            worldRecord(text);
            break;
    }
    fuzz::endOfFrame();
    return 0;
}
