// Screenshots for `./test --screenshots DIR`: when WUXIA_SCREENSHOTS names a folder, a test draws
// through a real GLES context and writes its frames there as PNG files.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/OffscreenContext.h"

namespace game::test {

// The folder asked for, made when it is missing; empty when no screenshots are wanted.
inline std::string screenshotFolder() {
    const char* folder = std::getenv("WUXIA_SCREENSHOTS");
    if (!folder || !*folder) return "";
    std::error_code ignored;  // a folder that cannot be made fails where the picture is written
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

// A context the director draws into, attached; null when no screenshots are wanted or no GL
// context can be had (`wanted` then tells the two apart).
inline std::unique_ptr<engine::OffscreenContext> screenshotContext(bool* wanted = nullptr) {
    bool want = !screenshotFolder().empty();
    if (wanted) *wanted = want;
    if (!want) return nullptr;
    auto gl = engine::OffscreenContext::create(960, 640);
    if (gl) gl->attach();
    return gl;
}

}  // namespace game::test
