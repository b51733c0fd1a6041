/*
 * Decodes the schedule reply into plain data that the window can redraw from at will. Each queue
 * passes through ScheduleQueue::received as it is read, which starts its time running, and
 * readTalentQueues also serves for a list of queues arriving by itself.
 */
#include "entry/schedule/ScheduleData.h"

#include <iterator>

#include "base/CountedList.h"
#include "base/InputMessage.h"

void readTalentQueues(std::vector<ScheduleQueue>& talents, InputMessage* message) {
    std::vector<QueueDto> queues;
    readCountedList(queues, message, readQueueDto);
    talents.clear();
    for (const QueueDto& queue : queues) talents.push_back(ScheduleQueue::received(queue));
}

void readScheduleData(ScheduleData& data, InputMessage* message) {
    // Starts from defaults so nothing of the previous reply survives. The reads below are
    // positional: the talent list of varying length sits in the middle, and one read added,
    // dropped or moved shifts every later field.
    data = ScheduleData{};
    data.forgeRate = message->getInt32();
    data.escortState = message->getInt32();
    data.seatsUsed = message->getInt32();
    data.seatsTotal = message->getInt32();
    data.canBuyTalentQueue = message->getbool();
    for (ScheduleQueue& fixed : data.fixed) {
        QueueDto queue;
        readQueueDto(queue, message);
        fixed = ScheduleQueue::received(queue);
    }
    readTalentQueues(data.talents, message);
    data.vipClearAll = message->getbool();
    data.shakesLeft = message->getInt32();
    data.arenaLeft = message->getInt32();
    data.teaTotal = message->getInt32();
    data.teaUsed = message->getInt32();
    data.minesTotal = message->getInt32();
    data.minesUsed = message->getInt32();
}

std::string_view escortStateText(int state) {
    static constexpr std::string_view kTexts[] = {"没开启运镖",   "可接收镖队",           "运镖中",
                                                  "镖队被打劫过", "今日无可押送的镖队了", "镖队等待押送"};
    if (state < 0 || state >= static_cast<int>(std::size(kTexts))) state = 0;
    return kTexts[state];
}
