/*
 * Resolves relative names against the search roots and reads whole files. readText() goes through
 * readFile(), and that through fullPathFor(), so each read passes the name check first. Nothing is
 * cached: a lookup sees the roots and the disk as they are at that moment.
 */
#include "engine/resources/FileUtils.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace engine {

FileUtils& FileUtils::instance() {
    static FileUtils files;
    return files;
}

void FileUtils::setSearchRoots(std::vector<std::string> roots) {
    m_roots = std::move(roots);
}

bool FileUtils::isSafeName(std::string_view name) {
    if (name.empty() || name.front() == '/' || name.find('\\') != std::string_view::npos) return false;
    if (name.find('\0') != std::string_view::npos) return false;
    std::size_t start = 0;
    // Checks the name step by step between slashes. "ui//a.png" fails on the empty second step,
    // while "a..b" passes since only a whole step of ".." is refused. The empty last step of "ui/"
    // gets through the loop and is caught by the final return.
    while (start <= name.size()) {
        std::size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view step = name.substr(start, end - start);
        if (step == "..") return false;
        if (step.empty() && end != name.size()) return false;
        start = end + 1;
    }
    return name.back() != '/';
}

std::optional<std::string> FileUtils::fullPathFor(std::string_view name) const {
    if (!isSafeName(name)) return std::nullopt;
    std::error_code ec;
    for (const auto& root : m_roots) {
        std::filesystem::path path = std::filesystem::path(root) / std::string(name);
        // With the error code overload a root that can't be examined counts as not holding the
        // file, and the next one is tried.
        if (std::filesystem::is_regular_file(path, ec)) return path.string();
    }
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> FileUtils::readFile(std::string_view name) const {
    auto path = fullPathFor(name);
    if (!path) return std::nullopt;
    std::ifstream in(*path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::optional<std::string> FileUtils::readText(std::string_view name) const {
    auto bytes = readFile(name);
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

std::string FileUtils::directoryOf(std::string_view name) {
    auto slash = name.rfind('/');
    return slash == std::string_view::npos ? std::string() : std::string(name.substr(0, slash + 1));
}

}  // namespace engine
