// Message ids of the activity centre and its pages.
#pragma once

namespace msg {
constexpr int kOpenHotActivities = 681001;  // {} -> the events running now
constexpr int kActivityInfo = 681002;       // {activity id} -> one event's page content
constexpr int kNewPlayerReward = 680002;    // {} -> reward block of the newcomer's gift
}  // namespace msg
