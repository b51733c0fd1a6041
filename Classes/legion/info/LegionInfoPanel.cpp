#include "legion/info/LegionInfoPanel.h"

LegionInfoPanel* LegionInfoPanel::create(bool isLeader, engine::Size size) {
    return engine::create<LegionInfoPanel>(isLeader, size);
}

// TODO(LegionInfoPanel): the tab is not built yet; it shows as an empty panel of its size.
bool LegionInfoPanel::init(bool, engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    return true;
}
