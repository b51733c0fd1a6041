/*
 * Turns the server's replies about tasks into plain records. Fields carry no names in the message,
 * so each reader must take them in exactly the order they were sent; one read too many or too few
 * shifts everything after it. The list readers build on the entry reader and, for daily and loop
 * lists, on a shared reader of the counts.
 */
#include "activity/task/TaskMessages.h"

#include <utility>

#include "base/CountedList.h"

namespace {

void readCounts(TaskCounts& counts, InputMessage* message) {
    counts.m_doneToday = message->getInt32();
    counts.m_dailyTotal = message->getInt32();
    counts.m_refreshCost = message->getInt32();
    counts.m_quickFinishCost = message->getInt32();
}

// An amount of zero or less adds nothing, so the panel gives no slot to a resource that is not
// awarded.
void addResource(std::vector<SimplePropDto>& rewardItems, const char* name, const char* icon, int amount) {
    if (amount > 0) rewardItems.push_back({name, icon, kResourceQuality, amount});
}

}  // namespace

void readTaskBaseDto(TaskBaseDto& task, InputMessage* message) {
    task.taskId = message->getInt32();
    task.name = message->getUTF8String();
    task.auxValue = message->getInt32();
    task.status = message->getInt32();
}

void readTaskDto(TaskDto& task, InputMessage* message) {
    // Starts from an empty record because rewardItems is appended to below; a reused record would
    // otherwise keep its old rewards.
    task = TaskDto{};
    task.taskId = message->getInt32();
    task.taskKind = message->getInt32();
    task.name = message->getUTF8String();
    task.stars = message->getInt32();
    task.objective = message->getUTF8String();
    task.description = message->getUTF8String();
    task.progressDone = message->getInt32();
    task.progressTotal = message->getInt32();
    task.state = message->getInt32();
    task.coins = message->getInt32();
    task.cultivation = message->getInt32();
    task.prestige = message->getInt32();
    task.points = message->getInt32();
    task.restorePills = message->getInt32();
    addResource(task.rewardItems, "铜钱", "tongqian", task.coins);
    addResource(task.rewardItems, "修为", "xiuwei", task.cultivation);
    addResource(task.rewardItems, "声望", "shengwang", task.prestige);
    // Points have no picture of their own and borrow the coins'.
    addResource(task.rewardItems, "积分", "tongqian", task.points);
    addResource(task.rewardItems, "还原丹", "huanhunzhu", task.restorePills);
    // Items follow the resources: 500 coins, no other resource and two items make three entries,
    // coins first.
    std::vector<SimplePropDto> items = readCountedList<SimplePropDto>(message, readSimplePropDto);
    task.rewardItems.insert(task.rewardItems.end(), items.begin(), items.end());
}

void readMainTaskList(MainTaskList& list, InputMessage* message) {
    readCountedList(list.tasks, message, readTaskBaseDto);
    list.dailyUnlocked = message->getbool();
}

void readDailyTaskList(DailyTaskList& list, InputMessage* message) {
    readCountedList(list.tasks, message, readTaskBaseDto);
    readCounts(list.counts, message);
    list.extra1 = message->getInt32();
    list.extra2 = message->getInt32();
    list.starRuleText = message->getUTF8String();
}

void readLoopTaskList(LoopTaskList& list, InputMessage* message) {
    list = LoopTaskList{};
    int count = message->getInt32();
    if (count <= 0) {
        // An empty list counts as exhausted only if the count itself was really read; a message
        // cut short must not look like a finished day. The counts stay zero from the reset above.
        list.exhausted = !message->overrun();
        return;
    }
    // The same bounds as every counted list: a record running past the end stops the reading.
    for (int i = 0; i < count && !message->overrun(); ++i) {
        TaskBaseDto task;
        readTaskBaseDto(task, message);
        // Drops the entry that was cut off: if the second of three runs past the end, one task is
        // kept.
        if (message->overrun()) break;
        list.tasks.push_back(std::move(task));
    }
    readCounts(list.counts, message);
}
