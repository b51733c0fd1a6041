#include "legion/tech/LegionTechPanel.h"

LegionTechPanel* LegionTechPanel::create(engine::Size size) {
    return engine::create<LegionTechPanel>(size);
}

// TODO(LegionTechPanel): the tab is not built yet; it shows as an empty panel of its size.
bool LegionTechPanel::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    return true;
}
