// The project's own asset folder for tests: the stand-in art, the manifests and the shipped data
// files. `ProjectAssets` points the file look-up at it for as long as it lives and puts back
// what was there before; `ArtTest` is an engine fixture that draws with the project's pictures.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/SpriteFrameCache.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"
#include "engine/resources/StandInArt.h"
#include "support/EngineTest.h"
#include "support/TouchFloor.h"

namespace engine::test {

inline std::string projectAssets() {
    if (const char* dir = std::getenv("WUXIA_SOURCE_DIR")) return std::string(dir) + "/assets";
    return (std::filesystem::path(__FILE__).parent_path() / "../../assets").lexically_normal().string();
}

class ProjectAssets {
public:
    ProjectAssets() : m_roots(FileUtils::instance().searchRoots()) {
        FileUtils::instance().setSearchRoots({projectAssets()});
        StandInArt::instance().load();
    }
    ~ProjectAssets() {
        SpriteFrameCache::instance().removeAll();
        TextureCache::instance().removeAll();
        FileUtils::instance().setSearchRoots(m_roots);
        StandInArt::instance().load();
    }
    ProjectAssets(const ProjectAssets&) = delete;
    ProjectAssets& operator=(const ProjectAssets&) = delete;

private:
    std::vector<std::string> m_roots;
};

// A running scene with the project's pictures and a floor beneath everything that counts the
// touches let through.
class ArtTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        m_assets.emplace();
        floor = Floor::create();
        scene->addChild(floor, -1);
    }
    void TearDown() override {
        EngineTest::TearDown();
        m_assets.reset();
        AutoreleasePool::current().drain();
    }
    // The centre of a node on the screen.
    static Vec2 centreOf(const Node* node) {
        Size size = node->contentSize();
        return node->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // A node's own rectangle on the screen.
    static Rect worldRect(const Node* node) {
        Vec2 low = node->convertToWorldSpace({0, 0});
        Vec2 high = node->convertToWorldSpace({node->contentSize().width, node->contentSize().height});
        return {low, {high.x - low.x, high.y - low.y}};
    }

    Floor* floor = nullptr;

private:
    std::optional<ProjectAssets> m_assets;
};

}  // namespace engine::test
