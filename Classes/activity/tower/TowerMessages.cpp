/*
 * Unpacks the pyramid reply strictly in wire order, leaving the task count and cut-off records to
 * readCountedList.
 */
#include "activity/tower/TowerMessages.h"

#include "base/CountedList.h"

namespace {
void readTask(QJGTaskDto& task, InputMessage* message) {
    task.state = message->getInt32();
    task.taskId = message->getInt32();
    task.icon = message->getUTF8String();
}
}  // namespace

void readTowerPyramid(TowerPyramid& pyramid, InputMessage* message) {
    // Has to be read all the same, because the task count follows it.
    message->getInt64();  // unused
    readCountedList(pyramid.tasks, message, readTask);
    pyramid.nextRewardStorey = message->getInt32();
}
