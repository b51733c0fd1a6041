/*
 * Runs the grey sprite helpers, saveFile and getConvertToWorldSpace on the engine's real objects.
 * The sprite test works in the shared TextureCache, where the grey texture lies under the
 * picture's key with "grayscale" appended, and takes both entries out at its end. The file test
 * points the shared writable path at a folder of its own and puts the old path back before it
 * deletes that folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "base/util/GrayscaleSprite.h"
#include "common/util/PlatformFunctions.h"
#include "engine/render/TextureCache.h"
#include "engine/resources/FileUtils.h"

namespace {

TEST(GrayscaleSprites, GreyIsWeightedLightnessAndAlphaStays) {
    engine::Image image{2, 1, {200, 100, 50, 128, 255, 255, 255, 255}};
    engine::Image grey = convertToGrayscale(image);
    // With weights of 0.30, 0.59 and 0.11 the first pixel gives 60 + 59 + 5.5 = 124.5, and 124 is
    // expected, so the fraction is dropped. White stays 255.
    EXPECT_EQ(grey.rgba, (std::vector<uint8_t>{124, 124, 124, 128, 255, 255, 255, 255}));
}

TEST(GrayscaleSprites, TheGreyTextureOfAFileIsMadeOnceAndCached) {
    auto& cache = engine::TextureCache::instance();
    cache.addImage(engine::Image{1, 1, {10, 20, 30, 255}}, "records_test/coloured.png");
    engine::Sprite* first = getGrayscaleSprite("records_test/coloured.png");
    ASSERT_NE(first, nullptr);
    engine::Texture2D* grey = cache.textureForKey("records_test/coloured.pnggrayscale");
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(first->texture(), grey);
    EXPECT_EQ(grey->pixels()->rgba[0], 18);  // 3 + 11.8 + 3.3
    // A later change to the coloured picture does not make a new grey one.
    cache.addImage(engine::Image{1, 1, {250, 250, 250, 255}}, "records_test/coloured.png");
    EXPECT_EQ(getGrayscaleSprite("records_test/coloured.png")->texture(), grey);
    // With false as its second argument this call gives a texture other than the cached grey one.
    EXPECT_NE(createGrayscaleSprite("records_test/coloured.png", false)->texture(), grey);
    EXPECT_EQ(getGrayscaleSprite("records_test/no such picture.png"), nullptr);
    // The pool lets go of its objects before the two cache entries are removed.
    engine::AutoreleasePool::current().drain();
    cache.removeTextureForKey("records_test/coloured.png");
    cache.removeTextureForKey("records_test/coloured.pnggrayscale");
}

TEST(SavedFiles, WriteIntoTheWritableFolderOnly) {
    namespace fs = std::filesystem;
    auto& files = engine::FileUtils::instance();
    std::string before = files.writablePath();
    // The process id in the name keeps test runs at the same time out of each other's folder.
    fs::path folder = fs::temp_directory_path() / fs::path("records_save_" + std::to_string(::getpid()));
    fs::create_directories(folder);
    files.setWritablePath(folder.string());
    // The data has a zero byte in the middle, so the length must be passed along; a reading that
    // stopped at the zero would keep only "ab".
    saveFile("note.bin", "ab\0c", 4);
    std::ifstream in(folder / "note.bin", std::ios::binary);
    std::string read((std::istreambuf_iterator<char>(in)), {});
    EXPECT_EQ(read, std::string("ab\0c", 4));
    saveFile("../escaped.bin", "x", 1);
    EXPECT_FALSE(fs::exists(folder.parent_path() / "escaped.bin"));
    saveFile("/tmp/absolute.bin", "x", 1);
    EXPECT_FALSE(fs::exists("/tmp/absolute.bin"));
    files.setWritablePath(before);
    fs::remove_all(folder);
}

TEST(NodePositions, ShiftedByAnchorInTheParentsSpace) {
    engine::RefPtr<engine::Node> parent(engine::Node::create());
    engine::Node* child = engine::Node::create();
    parent->setPosition({100, 50});
    parent->addChild(child);
    child->setContentSize({20, 10});
    child->setAnchorPoint({0, 0});
    child->setPosition({5, 5});
    // The child's position is moved by its size times (anchor - 0.5): x is 5 - 10 = -5 and y is 5
    // - 5 = 0. The parent at (100, 50) then makes it (95, 50). A node without a parent gives (0,
    // 0).
    EXPECT_EQ(getConvertToWorldSpace(child), engine::Vec2(95, 50));
    EXPECT_EQ(getConvertToWorldSpace(parent.get()), engine::Vec2(0, 0));
    engine::AutoreleasePool::current().drain();
}

}  // namespace
