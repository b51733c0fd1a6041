// Per-frame, interval and one-shot schedules of any engine object.
//
// A schedule is found by its target and a key: member-function schedules use the function pointer,
// others a name. A schedule never runs once its target has died, and a target stays alive for the
// length of its own callback even if that callback removes it.
//
// Schedules run in the order they were made, whatever their target; each target's own schedules
// are also reachable from the target, so that finding, pausing, resuming or ending them costs as
// much as the target has, not as much as every target has.
#pragma once

#include <climits>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

constexpr unsigned kRepeatForever = UINT_MAX - 1;

// Identifies one schedule of a target.
class ScheduleKey {
public:
    explicit ScheduleKey(std::string_view name) : m_bytes("n") { m_bytes.append(name); }
    template <class T>
    explicit ScheduleKey(void (T::*method)(float)) : m_bytes("m") {
        char raw[sizeof(method)];
        std::memcpy(raw, &method, sizeof(method));
        m_bytes.append(raw, sizeof(method));
    }
    bool operator==(const ScheduleKey&) const = default;

private:
    std::string m_bytes;
};

class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // Runs `callback` every `interval` seconds (0: every frame), first after `delay` if given, else
    // after one interval; `repeat` further times after the first (kRepeatForever: until removed).
    // The callback receives the time since it last ran (or since it was scheduled). Scheduling a
    // key that exists only updates its interval.
    void schedule(Ref* target, ScheduleKey key, Callback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    void unschedule(Ref* target, const ScheduleKey& key);
    void unscheduleAll(Ref* target);
    bool isScheduled(Ref* target, const ScheduleKey& key) const;

    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);

    // Advances every schedule by `dt` seconds. Schedules added during the update first run on
    // the next one.
    void update(float dt);

    std::size_t size() const;

private:
    struct Timer {
        Ref* raw;  // for look-up only; never dereferenced
        WeakRef<Ref> target;
        ScheduleKey key;
        Callback callback;
        float interval;
        unsigned repeatsLeft;
        float delay;
        float elapsed = 0;
        float sinceRun = 0;
        bool useDelay;
        bool paused;
        bool dead = false;
    };
    // Timers live on the heap, so that the per-target index can point at them while the lists
    // grow and are swept.
    using Timers = std::vector<std::unique_ptr<Timer>>;

    Timer* find(Ref* target, const ScheduleKey& key) const;
    // Marks the timer dead; outside an update its callback goes to `released`.
    void end(Timer& timer, std::vector<Callback>& released);
    // Takes a dead timer out of its target's index.
    void unindex(const Timer& timer);
    void prune();

    Timers m_timers;
    Timers m_added;
    // The live timers of each target, in the order they were made.
    std::unordered_map<Ref*, std::vector<Timer*>> m_byTarget;
    bool m_updating = false;
    bool m_dirty = false;  // some timer is dead and waits for the sweep
};

}  // namespace engine
