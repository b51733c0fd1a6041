// Per-frame, interval and one-shot schedules of any engine object.
//
// A schedule is found by its target and a key: member-function schedules use the function pointer,
// others a name. A schedule never runs once its target has died, and a target stays alive for the
// length of its own callback even if that callback removes it.
#pragma once

#include <climits>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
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
    Timer* find(Ref* target, const ScheduleKey& key);
    const Timer* find(Ref* target, const ScheduleKey& key) const;
    void end(Timer& timer, std::vector<Callback>& released);
    void prune();

    std::vector<Timer> m_timers;
    std::vector<Timer> m_added;
    bool m_updating = false;
    bool m_dirty = false;  // some timer is dead and waits for the sweep
};

}  // namespace engine
