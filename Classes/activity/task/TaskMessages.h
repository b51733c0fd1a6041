// The task window's conversation with the server: message ids and the replies as plain records,
// each with one reader.
#pragma once

#include <string>
#include <vector>

#include "base/InputMessage.h"
#include "common/records/PlayerDto.h"

namespace msg {
constexpr int kMainTasks = 410001;        // {} -> TaskList, bool daily unlocked
constexpr int kTaskDetail = 410002;       // {task id} -> TaskDto
constexpr int kAcceptTask = 410003;       // {task id} -> not read
constexpr int kCancelTask = 410004;       // {task id} -> not read
constexpr int kClaimTask = 410005;        // {task id} -> not read
constexpr int kDailyTasks = 410006;       // {} -> TaskList, DailyTaskTail
constexpr int kRefreshDaily = 410007;     // {} -> not read
constexpr int kQuickFinishTask = 410008;  // {task id} -> not read
constexpr int kLoopTasks = 410011;        // {} -> n, and when n > 0: TaskList, LoopTaskTail
constexpr int kRefreshLoop = 410012;      // {} -> not read
}  // namespace msg

// One entry of a task list.
struct TaskBaseDto {
    int taskId = 0;
    std::string name;  // also the key of its panel and the caption of its list entry
    int auxValue = 0;  // kept, unused
    int status = 0;    // 0 new, 1 accepted, 2 reward to claim; others are shown like 1
};
void readTaskBaseDto(TaskBaseDto& task, InputMessage* message);

enum TaskState { kTaskNew = 0, kTaskAccepted = 1, kTaskDone = 2 };
constexpr int kDailyTaskKind = 2;
constexpr int kMaxStars = 10;
// A reward entry with this quality is a resource: its label shows the amount.
constexpr int kResourceQuality = -1;

// The details of one task (reply 410002).
struct TaskDto {
    int taskId = 0;
    int taskKind = 0;
    std::string name;
    int stars = 0;
    std::string objective;    // mark-up
    std::string description;  // mark-up
    int progressDone = 0;
    int progressTotal = 0;
    int state = 0;
    int coins = 0;
    int cultivation = 0;
    int prestige = 0;
    int points = 0;
    int restorePills = 0;
    // The resources that are given (as quality -1 entries), then the items.
    std::vector<SimplePropDto> rewardItems;
};
void readTaskDto(TaskDto& task, InputMessage* message);

// What the daily and loop lists bring after their entries.
struct TaskCounts {
    int m_doneToday = 0;
    int m_dailyTotal = 0;
    int m_refreshCost = 0;
    int m_quickFinishCost = 0;
};

struct MainTaskList {
    std::vector<TaskBaseDto> tasks;
    bool dailyUnlocked = false;
};
void readMainTaskList(MainTaskList& list, InputMessage* message);

struct DailyTaskList {
    std::vector<TaskBaseDto> tasks;
    TaskCounts counts;
    int extra1 = 0;
    int extra2 = 0;
    std::string starRuleText;
};
void readDailyTaskList(DailyTaskList& list, InputMessage* message);

// An empty loop list carries nothing after its count: the player has run every loop for today.
struct LoopTaskList {
    std::vector<TaskBaseDto> tasks;
    TaskCounts counts;
    bool exhausted = false;
};
void readLoopTaskList(LoopTaskList& list, InputMessage* message);
