// Pictures drawn for names that the asset folders do not hold.
//
// Manifests (`manifests/*.txt` under every search root, one file a feature) list lines of
// `name pattern, width x height, motif, tint, optional caption`; a picture is drawn from the
// motif's SVG (`motifs/NAME.svg`) at that size, tinted, with its caption. A name that matches no
// line is missing. Sizes are known without drawing anything; pixels are made only on request.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/resources/Image.h"
#include "engine/resources/StandInArtManifest.h"

namespace engine {

class StandInArt {
public:
    static StandInArt& instance();

    // Reads every manifest under the search roots (again, replacing what was read). A root
    // never overrides a name pattern that an earlier root already gave.
    void load();
    void clear();
    // Adds the lines of one manifest text; `origin` names it in log lines. Returns the lines kept.
    int addManifest(std::string_view text, std::string_view origin);

    // The size of the stand-in picture for `name`, or nothing when no line matches.
    std::optional<Size> sizeFor(std::string_view name) const;
    // The line that draws `name`: an exact name first, then the pattern fixing most characters,
    // then the earliest line.
    const StandInLine* lineFor(std::string_view name, int* frame = nullptr) const;
    // The motif drawn for `name`; for an animation frame, the pose that the frame number picks
    // among the motif's numbered variants (`figure_attack_1`, `figure_attack_2`, ...).
    std::optional<std::string> motifFor(std::string_view name) const;
    // Draws the stand-in picture for `name`.
    std::optional<Image> render(std::string_view name) const;
    // Draws a motif directly (contact sheets, demos).
    std::optional<Image> renderMotif(std::string_view motif, int width, int height,
                                     const StandInTint& tint = {}, std::string_view caption = {}) const;
    // How many pictures have been drawn so far (sizes alone never draw).
    int renderCount() const { return m_renders; }
    // The motifs found under the search roots, sorted.
    std::vector<std::string> motifNames() const;

    // A plain neutral tile, the picture of a name that nothing provides.
    static Image neutralTile(int width = 32, int height = 32);
    // The bundled CJK font that captions are drawn in, or nothing when it cannot be found.
    static std::optional<std::string> fontPath();

private:
    bool motifExists(std::string_view motif) const;
    std::string poseFor(const std::string& motif, int frame) const;
    const std::string* motifText(const std::string& motif) const;

    std::vector<StandInLine> m_lines;
    std::vector<int> m_lineRoot;
    std::map<std::string, std::size_t, std::less<>> m_exact;
    std::vector<std::size_t> m_patterns;  // best match first
    int m_root = 0;
    mutable std::map<std::string, std::optional<std::string>, std::less<>> m_motifTexts;
    mutable std::map<std::string, int, std::less<>> m_poseCounts;
    mutable int m_renders = 0;
};

}  // namespace engine
