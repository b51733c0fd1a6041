// What every page of the activity centre shares: the event it shows and the size of the centre's
// page area it fills.
#pragma once

#include <optional>

#include "activity/centre/ActivityMessages.h"
#include "common/RequestBook.h"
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
    // Asks the event's details, and tells whether the details now arriving are this page's: they
    // name no event, and the late details a page of another event asked (the player has since
    // switched events) are not.
    void askInfo() { m_infoAsks.askLocked(m_activityId, m_activityId); }
    bool ownInfo() {
        std::optional<int> asked = m_infoAsks.answerOr(m_activityId);
        return asked && *asked == m_activityId;
    }

    int m_activityId = -1;

private:
    RequestBook<int> m_infoAsks{msg::kActivityInfo};
};
