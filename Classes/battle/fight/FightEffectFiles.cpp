/*
 * Keeps one entry per loaded path and calls the animation packer only when a path's count leaves
 * zero or returns to it. Lookup is a linear search by path.
 */
#include "battle/fight/FightEffectFiles.h"

#include <algorithm>

#include "base/AnimatePacker.h"

namespace {
AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}
}  // namespace

void FightEffectFiles::acquire(std::string_view path) {
    auto it = std::find_if(m_files.begin(), m_files.end(), [&](const Entry& e) { return e.path == path; });
    if (it != m_files.end()) {
        ++it->users;
        return;
    }
    m_files.push_back({std::string(path), 1});
    packer().loadAnimations(path);
}

void FightEffectFiles::release(std::string_view path) {
    auto it = std::find_if(m_files.begin(), m_files.end(), [&](const Entry& e) { return e.path == path; });
    // With two users the count falls to 1 and the file stays; the next release brings it to 0 and
    // goes on to free it.
    if (it == m_files.end() || --it->users > 0) return;
    // The path is taken out first because erase() destroys the entry, and the packer still needs
    // the name.
    std::string gone = std::move(it->path);
    m_files.erase(it);
    packer().freeAnimations(gone);
}

void FightEffectFiles::freeAll() {
    std::vector<Entry> files = std::move(m_files);
    m_files.clear();
    for (const Entry& e : files) packer().freeAnimations(e.path);
}

int FightEffectFiles::users(std::string_view path) const {
    auto it = std::find_if(m_files.begin(), m_files.end(), [&](const Entry& e) { return e.path == path; });
    return it == m_files.end() ? 0 : it->users;
}
