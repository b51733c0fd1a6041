#include "legion/list/LegionDetailInfo.h"

LegionDetailInfo* LegionDetailInfo::create(const LegionDto& legion, engine::Size size,
                                           std::function<void()> onBack) {
    return engine::create<LegionDetailInfo>(legion, size, std::move(onBack));
}

// TODO(LegionDetailInfo): the details and the back button are not drawn yet.
bool LegionDetailInfo::init(const LegionDto& legion, engine::Size size, std::function<void()> onBack) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    m_legion = legion;
    m_onBack = std::move(onBack);
    return true;
}

void LegionDetailInfo::back() {
    if (m_onBack) m_onBack();
}
