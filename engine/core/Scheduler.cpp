#include "engine/core/Scheduler.h"

#include <algorithm>

namespace engine {

Scheduler::Timer* Scheduler::find(Ref* target, const ScheduleKey& key) {
    for (auto* list : {&m_timers, &m_added}) {
        for (auto& t : *list) {
            if (!t.dead && t.raw == target && t.key == key) return &t;
        }
    }
    return nullptr;
}

const Scheduler::Timer* Scheduler::find(Ref* target, const ScheduleKey& key) const {
    return const_cast<Scheduler*>(this)->find(target, key);
}

void Scheduler::schedule(Ref* target, ScheduleKey key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!target || !callback) return;
    if (Timer* existing = find(target, key)) {
        existing->interval = interval;
        return;
    }
    Timer timer{target,
                WeakRef<Ref>(target),
                std::move(key),
                std::move(callback),
                std::max(0.f, interval),
                repeat,
                delay,
                0,
                delay > 0,
                paused};
    (m_updating ? m_added : m_timers).push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, const ScheduleKey& key) {
    if (Timer* t = find(target, key)) t->dead = true;
    if (!m_updating) prune();
}

void Scheduler::unscheduleAll(Ref* target) {
    for (auto* list : {&m_timers, &m_added}) {
        for (auto& t : *list) {
            if (t.raw == target) t.dead = true;
        }
    }
    if (!m_updating) prune();
}

bool Scheduler::isScheduled(Ref* target, const ScheduleKey& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::pauseTarget(Ref* target) {
    for (auto* list : {&m_timers, &m_added}) {
        for (auto& t : *list) {
            if (t.raw == target) t.paused = true;
        }
    }
}

void Scheduler::resumeTarget(Ref* target) {
    for (auto* list : {&m_timers, &m_added}) {
        for (auto& t : *list) {
            if (t.raw == target) t.paused = false;
        }
    }
}

void Scheduler::update(float dt) {
    m_updating = true;
    // Index loop: callbacks may schedule (into m_added) or mark timers dead, never erase.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer& t = m_timers[i];
        if (t.dead || t.paused) continue;
        RefPtr<Ref> alive = t.target.lock();
        if (!alive) {
            t.dead = true;
            continue;
        }
        t.elapsed += dt;
        t.sinceCall += dt;
        float due = t.useDelay ? t.delay : t.interval;
        if (t.elapsed < due) continue;
        // Keep the pace of the schedule, but never fire a burst to catch up after a long frame.
        t.elapsed = due > 0 ? std::min(t.elapsed - due, t.interval) : 0;
        if (t.interval > 0 && t.elapsed >= t.interval) t.elapsed = 0;
        t.useDelay = false;
        bool last = t.repeatsLeft == 0;
        if (!last && t.repeatsLeft != kRepeatForever) --t.repeatsLeft;
        if (last) t.dead = true;
        // Copy: the callback may unschedule itself, and the vector entry must not be used after.
        Callback callback = t.callback;
        float since = std::exchange(t.sinceCall, 0.f);
        callback(since);
    }
    m_updating = false;
    prune();
    for (auto& t : m_added) m_timers.push_back(std::move(t));
    m_added.clear();
}

void Scheduler::prune() {
    std::erase_if(m_timers, [](const Timer& t) { return t.dead; });
    std::erase_if(m_added, [](const Timer& t) { return t.dead; });
}

std::size_t Scheduler::size() const {
    std::size_t n = 0;
    for (auto* list : {&m_timers, &m_added}) {
        for (auto& t : *list) n += t.dead ? 0 : 1;
    }
    return n;
}

}  // namespace engine
