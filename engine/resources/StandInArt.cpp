/*
 * Decides which manifest line stands in for a picture name, and finds the motif files behind those
 * lines. load walks the search roots in order and feeds their manifests to addManifest, which
 * keeps the first line for a name or pattern and files it as exact or as a pattern. lineFor then
 * answers look-ups from these two indexes, and sizeFor and motifFor build on it. Motif texts and
 * pose counts are read on demand and cached until clear.
 */
#include "engine/resources/StandInArt.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/Log.h"
#include "engine/resources/FileUtils.h"

namespace engine {

StandInArt& StandInArt::instance() {
    static StandInArt art;
    return art;
}

void StandInArt::clear() {
    m_lines.clear();
    m_lineRoot.clear();
    m_exact.clear();
    m_patterns.clear();
    // These caches also remember misses, so motif files added later are seen only after a clear or
    // load.
    m_motifTexts.clear();
    m_poseCounts.clear();
    m_root = 0;
}

void StandInArt::load() {
    clear();
    namespace fs = std::filesystem;
    std::error_code ec;
    for (const auto& root : FileUtils::instance().searchRoots()) {
        std::vector<std::string> files;
        for (fs::directory_iterator it(fs::path(root) / "manifests", ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->path().extension() == ".txt") files.push_back(it->path().filename().string());
        }
        ec.clear();
        // Sorted, so that which line wins never depends on the order the disk lists files in.
        std::sort(files.begin(), files.end());
        for (const auto& file : files) {
            // Read by path: each root's manifest counts, even one named like an earlier root's.
            std::ifstream in(fs::path(root) / "manifests" / file, std::ios::binary);
            std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (in.bad()) continue;
            addManifest(text, "manifests/" + file);
        }
        // Counts roots without manifests too. After load it is one past the last root, so a line
        // added by a direct addManifest call that repeats a root's line is dropped without a log
        // line.
        ++m_root;
    }
}

int StandInArt::addManifest(std::string_view text, std::string_view origin) {
    int kept = 0;
    auto lines =
        parseStandInManifest(text, origin, [](std::string_view why) { log("stand-in art: {}", why); });
    for (auto& line : lines) {
        if (!motifExists(line.motif)) {
            log("stand-in art: {}: no motif {}", line.origin, line.motif);
            continue;
        }
        const std::string& key = line.pattern.text();
        // The first line for a pattern text wins. A repeat within the same root is logged; one
        // from a later root is skipped quietly.
        auto same = m_exact.find(key);
        if (same == m_exact.end() && !line.pattern.isExact()) {
            auto it = std::find_if(m_patterns.begin(), m_patterns.end(),
                                   [&](std::size_t i) { return m_lines[i].pattern.text() == key; });
            if (it != m_patterns.end()) {
                if (m_lineRoot[*it] == m_root)
                    log("stand-in art: {}: {} is already drawn by {}", line.origin, key, m_lines[*it].origin);
                continue;
            }
        }
        if (same != m_exact.end()) {
            if (m_lineRoot[same->second] == m_root) {
                log("stand-in art: {}: {} is already drawn by {}", line.origin, key,
                    m_lines[same->second].origin);
            }
            continue;
        }
        // The look-ups hold indexes because m_lines may move its elements as it grows. m_lineRoot
        // is pushed in step with it, so one index serves both.
        std::size_t index = m_lines.size();
        if (line.pattern.isExact()) {
            m_exact.emplace(key, index);
        } else {
            m_patterns.push_back(index);
        }
        m_lines.push_back(std::move(line));
        m_lineRoot.push_back(m_root);
        ++kept;
    }
    // Longest literal part first, so lineFor can stop at the first match. New entries stand at the
    // end and the sort is stable, so among equal lengths the earlier line stays ahead, also when
    // further manifests are added.
    std::stable_sort(m_patterns.begin(), m_patterns.end(), [&](std::size_t a, std::size_t b) {
        return m_lines[a].pattern.literalLength() > m_lines[b].pattern.literalLength();
    });
    return kept;
}

// The result points into m_lines and holds until the next load, clear or addManifest. An exact
// match leaves `frame` at -1.
const StandInLine* StandInArt::lineFor(std::string_view name, int* frame) const {
    if (frame) *frame = -1;
    if (!FileUtils::isSafeName(name)) return nullptr;
    if (auto it = m_exact.find(name); it != m_exact.end()) return &m_lines[it->second];
    for (std::size_t index : m_patterns) {
        if (m_lines[index].pattern.matches(name, frame)) return &m_lines[index];
    }
    return nullptr;
}

std::optional<Size> StandInArt::sizeFor(std::string_view name) const {
    const StandInLine* line = lineFor(name);
    if (!line) return std::nullopt;
    return Size{static_cast<float>(line->width), static_cast<float>(line->height)};
}

std::optional<std::string> StandInArt::motifFor(std::string_view name) const {
    int frame = -1;
    const StandInLine* line = lineFor(name, &frame);
    if (!line) return std::nullopt;
    return poseFor(line->motif, frame);
}

bool StandInArt::motifExists(std::string_view motif) const {
    auto& files = FileUtils::instance();
    // A motif with poses needs no plain file; its first numbered one is enough.
    return files.exists(fmt::format("motifs/{}.svg", motif)) ||
           files.exists(fmt::format("motifs/{}_1.svg", motif));
}

// Poses are the motif's numbered variants; frames past the last pose cycle through them again,
// so that an animation of any length keeps moving.
std::string StandInArt::poseFor(const std::string& motif, int frame) const {
    auto counted = m_poseCounts.find(motif);
    if (counted == m_poseCounts.end()) {
        int count = 0;
        constexpr int kMostPoses = 64;
        // Counts up to the first gap: variants 1, 2 and 4 give 2 poses.
        while (count < kMostPoses &&
               FileUtils::instance().exists(fmt::format("motifs/{}_{}.svg", motif, count + 1)))
            ++count;
        counted = m_poseCounts.emplace(motif, count).first;
    }
    int poses = counted->second;
    if (poses == 0) return motif;
    // With 3 poses, frame 5 gives (5 - 1) % 3 + 1 = 2. Frames below 1, such as the -1 of an exact
    // name, take pose 1.
    int pose = frame >= 1 ? (frame - 1) % poses + 1 : 1;
    return fmt::format("{}_{}", motif, pose);
}

const std::string* StandInArt::motifText(const std::string& motif) const {
    auto it = m_motifTexts.find(motif);
    if (it == m_motifTexts.end()) {
        auto text = FileUtils::instance().readText(fmt::format("motifs/{}.svg", motif));
        if (!text) log("stand-in art: no motif {}", motif);
        // A miss is stored as an empty optional, so it is looked up and logged once. Map entries
        // do not move, so the returned pointer holds until clear.
        it = m_motifTexts.emplace(motif, std::move(text)).first;
    }
    return it->second ? &*it->second : nullptr;
}

std::vector<std::string> StandInArt::motifNames() const {
    namespace fs = std::filesystem;
    // The set merges a motif found under several roots and gives the sorted order. Numbered poses
    // appear as names of their own.
    std::set<std::string> names;
    std::error_code ec;
    for (const auto& root : FileUtils::instance().searchRoots()) {
        for (fs::directory_iterator it(fs::path(root) / "motifs", ec), end; !ec && it != end;
             it.increment(ec)) {
            if (it->path().extension() == ".svg") names.insert(it->path().stem().string());
        }
        ec.clear();
    }
    return {names.begin(), names.end()};
}

Image StandInArt::neutralTile(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    // The cast comes first so that the whole product is computed as size_t, not int.
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 128;
        image.rgba[i + 3] = 255;
    }
    return image;
}

std::optional<std::string> StandInArt::fontPath() {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<std::string> candidates;
    // Candidates are tried in the order added: the environment variable, the search roots, then
    // the system folders. A variable that names no regular file falls through to the next one.
    if (const char* env = std::getenv("WUXIA_FONT"); env && *env) candidates.emplace_back(env);
    for (const auto& root : FileUtils::instance().searchRoots())
        candidates.push_back(root + "/fonts/wqy-microhei.ttc");
    candidates.emplace_back("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc");
    candidates.emplace_back("/usr/share/fonts/wqy-microhei/wqy-microhei.ttc");
    for (const auto& path : candidates) {
        if (fs::is_regular_file(path, ec)) return path;
    }
    return std::nullopt;
}

}  // namespace engine
