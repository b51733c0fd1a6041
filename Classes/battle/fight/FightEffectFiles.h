// The effect animation files a battle has loaded, each with a count of its users: two figures
// showing the same aura share one loaded file, and the file is freed when its last user goes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class FightEffectFiles {
public:
    // Counts one more user of `path`, loading the file for the first.
    void acquire(std::string_view path);
    // Counts one user less; the last frees the file. Unknown paths are ignored.
    void release(std::string_view path);
    // Frees every file, whatever its count.
    void freeAll();
    int users(std::string_view path) const;
    bool empty() const { return m_files.empty(); }

private:
    struct Entry {
        std::string path;
        int users = 0;
    };
    std::vector<Entry> m_files;
};
