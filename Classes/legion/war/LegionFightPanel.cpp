#include "legion/war/LegionFightPanel.h"

LegionFightPanel* LegionFightPanel::create(engine::Size size) {
    return engine::create<LegionFightPanel>(size);
}

// TODO(LegionFightPanel): the tab is not built yet; it shows as an empty panel of its size.
bool LegionFightPanel::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    return true;
}
