// One legion's details, shown in the legion window in place of the list, with a back button.
#pragma once

#include <functional>

#include "common/records/LegionRecords.h"
#include "engine/scene/Layer.h"

class LegionDetailInfo : public engine::Layer {
public:
    static LegionDetailInfo* create(const LegionDto& legion, engine::Size size, std::function<void()> onBack);
    using engine::Layer::init;
    bool init(const LegionDto& legion, engine::Size size, std::function<void()> onBack);

    const LegionDto& legion() const { return m_legion; }
    // What the back button does.
    void back();

private:
    void drawFacts();
    void drawSign();

    LegionDto m_legion;
    std::function<void()> m_onBack;
};
