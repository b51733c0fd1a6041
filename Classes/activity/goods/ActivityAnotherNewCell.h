// An event's goods whose claims are confirmed: two header texts, a description and goods pages.
#pragma once

#include "activity/pages/ActivityPage.h"

class ActivityAnotherNewCell : public ActivityPage {
public:
    static ActivityAnotherNewCell* create(int activityId, engine::Size size);
};
