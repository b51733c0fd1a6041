#include "legion/members/LegionMemberPanel.h"

LegionMemberPanel* LegionMemberPanel::create(bool isLeader, engine::Size size) {
    return engine::create<LegionMemberPanel>(isLeader, size);
}

// TODO(LegionMemberPanel): the tab is not built yet; it shows as an empty panel of its size.
bool LegionMemberPanel::init(bool, engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    return true;
}
