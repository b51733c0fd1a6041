// An event's announcement: its title and a scrolling text.
#pragma once

#include "activity/pages/ActivityPage.h"

class AnnouncementLayer : public ActivityPage {
public:
    static AnnouncementLayer* create(int activityId, engine::Size size);
};
