#include "engine/core/Scheduler.h"

#include <algorithm>
#include <utility>

namespace engine {

Scheduler::Timer* Scheduler::find(Ref* target, const ScheduleKey& key) const {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return nullptr;
    for (Timer* t : it->second) {
        if (t->key == key) return t;
    }
    return nullptr;
}

void Scheduler::unindex(const Timer& timer) {
    auto it = m_byTarget.find(timer.raw);
    if (it == m_byTarget.end()) return;
    std::erase(it->second, &timer);
    if (it->second.empty()) m_byTarget.erase(it);
}

void Scheduler::schedule(Ref* target, ScheduleKey key, Callback callback, float interval, unsigned repeat,
                         float delay, bool paused) {
    if (!target || !callback) return;
    if (Timer* existing = find(target, key)) {
        existing->interval = interval;
        return;
    }
    auto timer =
        std::make_unique<Timer>(Timer{target, WeakRef<Ref>(target), std::move(key), std::move(callback),
                                      std::max(0.f, interval), repeat, delay, 0, 0, delay > 0, paused});
    m_byTarget[target].push_back(timer.get());
    (m_updating ? m_added : m_timers).push_back(std::move(timer));
}

// Outside an update a removed callback is destroyed at once (it may own a node that should die
// now), once the lists are no longer walked; the entry itself is swept by the next update, so that
// removing many is not quadratic. During an update everything waits for the sweep.
void Scheduler::end(Timer& timer, std::vector<Callback>& released) {
    timer.dead = true;
    m_dirty = true;
    if (!m_updating) released.push_back(std::move(timer.callback));
}

void Scheduler::unschedule(Ref* target, const ScheduleKey& key) {
    std::vector<Callback> released;
    if (Timer* t = find(target, key)) {
        unindex(*t);
        end(*t, released);
    }
}

void Scheduler::unscheduleAll(Ref* target) {
    auto it = m_byTarget.find(target);
    if (it == m_byTarget.end()) return;
    std::vector<Timer*> own = std::move(it->second);
    m_byTarget.erase(it);
    std::vector<Callback> released;
    for (Timer* t : own) end(*t, released);
}

bool Scheduler::isScheduled(Ref* target, const ScheduleKey& key) const {
    return find(target, key) != nullptr;
}

void Scheduler::pauseTarget(Ref* target) {
    if (auto it = m_byTarget.find(target); it != m_byTarget.end()) {
        for (Timer* t : it->second) t->paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    if (auto it = m_byTarget.find(target); it != m_byTarget.end()) {
        for (Timer* t : it->second) t->paused = false;
    }
}

void Scheduler::update(float dt) {
    m_updating = true;
    // Index loop: callbacks may schedule (into m_added) or mark timers dead, never erase.
    for (std::size_t i = 0; i < m_timers.size(); ++i) {
        Timer& t = *m_timers[i];
        if (t.dead || t.paused) continue;
        RefPtr<Ref> alive = t.target.lock();
        if (!alive) {
            unindex(t);
            t.dead = m_dirty = true;
            continue;
        }
        t.elapsed += dt;
        t.sinceRun += dt;
        float due = t.useDelay ? t.delay : t.interval;
        if (t.elapsed < due) continue;
        // Keep the pace of the schedule, but never fire a burst to catch up after a long frame.
        t.elapsed = due > 0 ? std::min(t.elapsed - due, t.interval) : 0;
        if (t.interval > 0 && t.elapsed >= t.interval) t.elapsed = 0;
        t.useDelay = false;
        bool last = t.repeatsLeft == 0;
        if (!last && t.repeatsLeft != kRepeatForever) --t.repeatsLeft;
        if (last) {
            unindex(t);
            t.dead = m_dirty = true;
        }
        float sinceRun = std::exchange(t.sinceRun, 0.f);
        // Called in place: during the update timers are only marked dead and new ones wait in
        // m_added, so the entry outlives the call. Copying would allocate for every call.
        t.callback(sinceRun);
    }
    m_updating = false;
    if (m_dirty) prune();
    for (auto& t : m_added) m_timers.push_back(std::move(t));
    m_added.clear();
}

void Scheduler::prune() {
    // Destroy the callbacks only once the lists are whole again: one may hold the last
    // reference to a node, whose destructor comes back here.
    m_dirty = false;
    std::vector<Callback> released;
    for (auto* list : {&m_timers, &m_added}) {
        for (auto& t : *list) {
            if (t->dead && t->callback) released.push_back(std::move(t->callback));
        }
    }
    std::erase_if(m_timers, [](const auto& t) { return t->dead; });
    std::erase_if(m_added, [](const auto& t) { return t->dead; });
}

std::size_t Scheduler::size() const {
    std::size_t n = 0;
    for (const auto& [target, own] : m_byTarget) n += own.size();
    return n;
}

}  // namespace engine
