// Message ids of the activity centre and its pages.
#pragma once

namespace msg {
constexpr int kOpenHotActivities = 681001;  // the events running now
constexpr int kActivityInfo = 681002;       // one event's page content
}  // namespace msg
