// An event's goods: header texts, a description and a vertical paged view of goods pages.
#pragma once

#include "activity/pages/ActivityPage.h"

class ActivityAnotherCell : public ActivityPage {
public:
    static ActivityAnotherCell* create(int activityId, engine::Size size);
};
