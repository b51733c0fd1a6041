// An event's page with a text, a description and one button that claims a reward or opens the event's screen.
#pragma once

#include "activity/pages/ActivityPage.h"

class ActivityCell : public ActivityPage {
public:
    static ActivityCell* create(int activityId, engine::Size size);
};
