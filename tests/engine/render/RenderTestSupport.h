// Helpers of the drawing tests: a folder of asset files made on the spot, pictures built from
// rows of colours, and a fixture that draws the director's frames through a real GLES context.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/OffscreenContext.h"
#include "engine/resources/FileUtils.h"
#include "support/EngineTest.h"

namespace engine::test {

// A temporary folder that the asset look-up searches first, for as long as it lives.
class TempAssets {
public:
    TempAssets() {
        static int counter = 0;
        m_root = std::filesystem::temp_directory_path() /
                 ("render-assets-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(m_root);
        m_saved = FileUtils::instance().searchRoots();
        std::vector<std::string> roots{m_root.string()};
        roots.insert(roots.end(), m_saved.begin(), m_saved.end());
        FileUtils::instance().setSearchRoots(roots);
    }
    ~TempAssets() {
        FileUtils::instance().setSearchRoots(m_saved);
        std::error_code ec;
        std::filesystem::remove_all(m_root, ec);
    }
    void write(const std::string& name, const std::string& text) const {
        auto path = m_root / name;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << text;
    }
    void writePng(const std::string& name, const Image& image) const {
        auto path = m_root / name;
        std::filesystem::create_directories(path.parent_path());
        ASSERT_TRUE(OffscreenContext::savePng(image, path.string()));
    }
    std::filesystem::path path(const std::string& name) const { return m_root / name; }

private:
    std::filesystem::path m_root;
    std::vector<std::string> m_saved;
};

// A picture from rows of one-letter colours, top row first: r g b w k (black), y, . (clear).
inline Image pictureOf(std::initializer_list<const char*> rows) {
    Image image;
    image.height = static_cast<int>(rows.size());
    image.width = static_cast<int>(std::strlen(*rows.begin()));
    for (const char* row : rows) {
        for (const char* c = row; *c; ++c) {
            Color4B p{0, 0, 0, 0};
            switch (*c) {
                case 'r':
                    p = {255, 0, 0, 255};
                    break;
                case 'g':
                    p = {0, 255, 0, 255};
                    break;
                case 'b':
                    p = {0, 0, 255, 255};
                    break;
                case 'w':
                    p = {255, 255, 255, 255};
                    break;
                case 'k':
                    p = {0, 0, 0, 255};
                    break;
                case 'y':
                    p = {255, 255, 0, 255};
                    break;
                default:
                    break;
            }
            image.rgba.insert(image.rgba.end(), {p.r, p.g, p.b, p.a});
        }
    }
    return image;
}

inline Image solidPicture(int width, int height, Color4B color) {
    Image image;
    image.width = width;
    image.height = height;
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    return image;
}

// The pixel at (x, y) counted from the bottom left, as the scene places things.
inline Color4B pixelAt(const Image& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width || y >= image.height) return {0, 0, 0, 0};
    std::size_t i = (static_cast<std::size_t>(image.height - 1 - y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

inline ::testing::AssertionResult near(Color4B actual, Color4B expected, int tolerance = 2) {
    auto close = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= tolerance; };
    if (close(actual.r, expected.r) && close(actual.g, expected.g) && close(actual.b, expected.b) &&
        close(actual.a, expected.a))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "got (" << int(actual.r) << ", " << int(actual.g) << ", " << int(actual.b) << ", "
           << int(actual.a) << "), expected (" << int(expected.r) << ", " << int(expected.g) << ", "
           << int(expected.b) << ", " << int(expected.a) << ")";
}

// Frames drawn through GLES into a hidden window of `kWidth` × `kHeight` pixels, the design area
// of the same size unless a test changes it.
class GlTest : public EngineTest {
protected:
    static constexpr int kWidth = 96, kHeight = 64;

    void SetUp() override {
        EngineTest::SetUp();
        context = OffscreenContext::create(kWidth, kHeight);
        ASSERT_TRUE(context) << "no GLES context";
        context->attach();
        Director::instance().setDesignSize({kWidth, kHeight});
        scene->setContentSize(Director::instance().winSize());
    }
    void TearDown() override {
        // The scene's textures go while their context is still there.
        EngineTest::TearDown();
        context.reset();
        Director::instance().setDesignSize({960, 640});
        Director::instance().setFrameSize({960, 640});
    }
    // Draws one frame and reads it back.
    Image draw() {
        frame();
        return context->readFrame();
    }

    std::unique_ptr<OffscreenContext> context;
};

}  // namespace engine::test
