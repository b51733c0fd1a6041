// Pictures drawn for names that the asset folders do not hold.
//
// Manifests (one per folder of the project, `assets/**/manifest.txt`) list lines of
// `name pattern, width x height, motif, tint, optional caption`; a picture is drawn from the
// motif's SVG at that size, tinted, with its caption. A name that matches no line is missing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "engine/resources/Image.h"

namespace engine {

class StandInArt {
public:
    static StandInArt& instance();
    // Reads every manifest under the search roots' files (again, replacing what was read).
    void load();
    // The size of the stand-in picture for `name`, or nothing when no line matches.
    std::optional<Size> sizeFor(std::string_view name) const;
    // Draws the stand-in picture for `name`.
    std::optional<Image> render(std::string_view name) const;
    // A plain neutral tile, the picture of a name that nothing provides.
    static Image neutralTile(int width = 32, int height = 32);
};

}  // namespace engine
