// Finds and reads the application's files: first under the folder given with `--assets`, then
// in the project's own assets folder. A name with a ".." step or an absolute path is never looked
// up: to the game it is simply a missing file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileUtils {
public:
    static FileUtils& instance();

    // Folders searched in order; later calls replace the list.
    void setSearchRoots(std::vector<std::string> roots);
    const std::vector<std::string>& searchRoots() const { return m_roots; }
    // The folder where settings and other writable files go.
    void setWritablePath(std::string path) { m_writable = std::move(path); }
    const std::string& writablePath() const { return m_writable; }

    // True for relative names without "..", empty steps or backslashes.
    static bool isSafeName(std::string_view name);
    // The full path of the first root holding `name`, or nothing.
    std::optional<std::string> fullPathFor(std::string_view name) const;
    bool exists(std::string_view name) const { return fullPathFor(name).has_value(); }
    // The whole file, or nothing when it is missing or unreadable.
    std::optional<std::vector<uint8_t>> readFile(std::string_view name) const;
    std::optional<std::string> readText(std::string_view name) const;
    // The folder part of a name ("ui/a.plist" -> "ui/"), for names relative to another file.
    static std::string directoryOf(std::string_view name);

private:
    std::vector<std::string> m_roots;
    std::string m_writable;
};

}  // namespace engine
