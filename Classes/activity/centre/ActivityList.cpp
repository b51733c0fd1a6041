/*
 * Reads the running events from a message, each as id, name and page kind in that fixed order.
 */
#include "activity/centre/ActivityList.h"

#include "base/CountedList.h"

void readActivityContent(ActivityList& entry, InputMessage* message) {
    entry.activityId = message->getInt32();
    entry.name = message->getUTF8String();
    entry.pageKind = message->getInt32();
}

std::vector<ActivityList> readActivityList(InputMessage* message) {
    return readCountedList<ActivityList>(message, readActivityContent);
}
