#include "activity/specialgeneral/SpecialGeneralLayer.h"

// TODO(SpecialGeneralLayer): the screen is not built yet; the action page that opens it gets nothing to show.
SpecialGeneralLayer* SpecialGeneralLayer::create(std::string_view) {
    return nullptr;
}
