#include "engine/resources/StandInArt.h"

namespace engine {

StandInArt& StandInArt::instance() {
    static StandInArt art;
    return art;
}

// TODO(stand-in art): read the manifests and draw the motifs.
void StandInArt::load() {}
std::optional<Size> StandInArt::sizeFor(std::string_view) const {
    return std::nullopt;
}
std::optional<Image> StandInArt::render(std::string_view) const {
    return std::nullopt;
}

Image StandInArt::neutralTile(int width, int height) {
    Image image;
    image.width = width;
    image.height = height;
    image.rgba.assign(static_cast<std::size_t>(width) * height * 4, 0);
    for (std::size_t i = 0; i < image.rgba.size(); i += 4) {
        image.rgba[i] = image.rgba[i + 1] = image.rgba[i + 2] = 128;
        image.rgba[i + 3] = 255;
    }
    return image;
}

}  // namespace engine
