// What every page of the activity centre shares: the event it shows and the size of the centre's
// page area it fills.
#pragma once

#include "engine/scene/Layer.h"

class CentrePage : public engine::Layer {
public:
    using engine::Layer::init;
    bool init(int activityId, engine::Size size) {
        if (!engine::Layer::init()) return false;
        setContentSize(size);
        m_activityId = activityId;
        return true;
    }
    int activityId() const { return m_activityId; }

protected:
    int m_activityId = -1;
};
