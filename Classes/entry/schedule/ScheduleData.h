// What the schedule window shows: the day's state as the server last reported it (100601), the
// cool-down queues among it timed from the moment their reply was read.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "common/CoolDown.h"
#include "common/TimeLeft.h"

namespace msg {
constexpr int kScheduleData = 100601;  // {} -> ScheduleData
}  // namespace msg

// A queue and what is left of its time now.
struct ScheduleQueue {
    QueueDto queue;
    TimeLeft left;

    static ScheduleQueue received(const QueueDto& queue) {
        return {queue, TimeLeft::received(queue.remaining)};
    }
    // Whole seconds still to wait; the last second's fraction counts as free.
    long long secondsLeft() const { return left.secondsLeft(); }
    // Waiting, and not opened early by the server.
    bool counting() const { return secondsLeft() > 0 && !queue.open; }
};

struct ScheduleData {
    // The four fixed queues, in reply order.
    enum Fixed { kMoneyTree, kMeridians, kTraining, kForging, kFixedCount };

    int forgeRate = 0;  // percent
    int escortState = 0;
    int seatsUsed = 0;
    int seatsTotal = 0;
    bool canBuyTalentQueue = false;
    std::array<ScheduleQueue, kFixedCount> fixed{};
    std::vector<ScheduleQueue> talents;
    bool vipClearAll = false;  // the VIP level allows clearing every queue at once
    int shakesLeft = 0;        // money tree, today
    int arenaLeft = 0;         // arena challenges
    int teaTotal = 0;
    int teaUsed = 0;
    int minesTotal = 0;
    int minesUsed = 0;
};

// Replaces `data` with a 100601 reply.
void readScheduleData(ScheduleData& data, InputMessage* message);
// Replaces the talent queues with a counted list of queues.
void readTalentQueues(std::vector<ScheduleQueue>& talents, InputMessage* message);
// The escort state as a caption; a state the client does not know reads as "not open".
std::string_view escortStateText(int state);
