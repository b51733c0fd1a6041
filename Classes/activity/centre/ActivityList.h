// One running event of the activity centre's list.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"

// Which page shows an event.
enum ActivityPageKind : int {
    kAnnouncementPage = 0,  // a title and a scrolling text
    kActionPage = 1,        // a text and one button that claims or opens an event screen
    kGoodsPage = 2,         // goods pages in a vertical paged view
    kGoodsClaimPage = 3,    // the same, with claims confirmed
};

struct ActivityList {
    int activityId = 0;
    std::string name;
    int pageKind = 0;
};

void readActivityContent(ActivityList& entry, InputMessage* message);
std::vector<ActivityList> readActivityList(InputMessage* message);
