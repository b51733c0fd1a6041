#include "legion/list/LegionCreatePanel.h"

LegionCreatePanel* LegionCreatePanel::create(engine::Size size) {
    return engine::create<LegionCreatePanel>(size);
}

// TODO(LegionCreatePanel): the tab is not built yet; it shows as an empty panel of its size.
bool LegionCreatePanel::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    return true;
}
