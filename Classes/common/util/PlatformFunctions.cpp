/*
 * Thin helpers over the engine's file look-up, log and node geometry, plus a file writer that
 * swaps the finished file into place.
 */
#include "common/util/PlatformFunctions.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"

bool fileExists(std::string_view path) {
    return engine::FileUtils::instance().exists(path);
}

void saveFile(std::string_view name, const char* bytes, int count) {
    namespace fs = std::filesystem;
    fs::path relative(name);
    // A null pointer is accepted with a count of 0, which writes an empty file.
    if (name.empty() || relative.is_absolute() || count < 0 || (!bytes && count > 0)) return;
    // Whole path parts are compared, so "a..b" passes while "a/../b" is refused.
    for (const fs::path& part : relative)
        if (part == "..") return;
    fs::path target = fs::path(engine::FileUtils::instance().writablePath()) / relative;
    fs::path temporary = target;
    temporary += ".tmp";
    {
        // The stream lives in its own block so that it is closed before the rename below puts the
        // temporary file in the target's place.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) return;
        out.write(bytes, count);
        if (!out) return;
    }
    std::error_code error;
    fs::rename(temporary, target, error);
    if (error) fs::remove(temporary, error);
}

void showZorpLog(const std::string& text) {
    engine::logLine(text);
}

engine::Vec2 getConvertToWorldSpace(const engine::Node* node) {
    if (!node || !node->parent()) return {0, 0};
    engine::Size size = node->contentSize();
    engine::Vec2 offset =
        (engine::Vec2(0.5f, 0.5f) - node->anchorPoint()) * engine::Vec2(size.width, size.height);
    return node->parent()->convertToWorldSpace(node->position() - offset);
}
