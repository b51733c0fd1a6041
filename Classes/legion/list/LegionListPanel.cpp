#include "legion/list/LegionListPanel.h"

LegionListPanel* LegionListPanel::create(engine::Size size, LookHandler onLook) {
    return engine::create<LegionListPanel>(size, std::move(onLook));
}

// TODO(LegionListPanel): the list is not built yet; it shows as an empty panel of its size.
bool LegionListPanel::init(engine::Size size, LookHandler onLook) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    m_look = std::move(onLook);
    return true;
}
