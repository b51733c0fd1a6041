// An event's announcement: its title and a scrolling text.
#pragma once

#include "activity/pages/ContentPage.h"

class AnnouncementLayer : public ContentPage {
public:
    static AnnouncementLayer* create(int activityId, engine::Size size);

protected:
    void onExit() override;
    void drawContent(engine::Node* drawing) override;
};
