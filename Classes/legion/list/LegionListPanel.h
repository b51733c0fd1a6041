// The paged list of legions a player without one can apply to; its look button shows a legion's
// details in the legion window.
#pragma once

#include <functional>

#include "common/records/LegionRecords.h"
#include "engine/scene/Layer.h"

class LegionListPanel : public engine::Layer {
public:
    // Told with the panel when the player looks at the selected legion.
    using LookHandler = std::function<void(LegionListPanel*)>;

    static LegionListPanel* create(engine::Size size, LookHandler onLook);
    using engine::Layer::init;
    bool init(engine::Size size, LookHandler onLook);

    LegionDto m_selected;  // the selected legion
    LookHandler m_look;
};
