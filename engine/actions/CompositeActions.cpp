/*
 * Builds timed actions out of other actions by translating the progress of the whole into progress
 * for the parts. Sequence, Spawn, Repeat and TargetedAction drive their parts through
 * startWithTarget, update and stop, never through step, so a part's own elapsed time plays no role
 * there. RepeatForever has no total length, so it steps its inner action and restarts it when
 * done. Each class records which parts are running, so that a part that has already ended is not
 * stopped again when the whole stops.
 */
#include "engine/actions/CompositeActions.h"

#include <algorithm>

#include "engine/scene/Node.h"

namespace engine {

namespace {
// The copies are raw pointers owned by the frame's pool; the new composite takes its own
// references in init.
std::vector<FiniteTimeAction*> clonedParts(const std::vector<RefPtr<FiniteTimeAction>>& parts) {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(parts.size());
    for (auto& p : parts) copies.push_back(p->clone());
    return copies;
}

// Reversed parts in the given order; empty with `ok` false when one part cannot be reversed.
std::vector<FiniteTimeAction*> reversedParts(const std::vector<RefPtr<FiniteTimeAction>>& parts, bool& ok) {
    std::vector<FiniteTimeAction*> reversed;
    ok = true;
    for (auto& p : parts) {
        FiniteTimeAction* r = p->reverse();
        if (!r) {
            // The flag is needed because an empty result is also the proper reverse of a composite
            // without parts.
            ok = false;
            return {};
        }
        reversed.push_back(r);
    }
    return reversed;
}

float progress(float elapsed, float duration) {
    // A part without duration counts as complete at once, which also avoids dividing by zero.
    return duration > 0 ? std::clamp(elapsed / duration, 0.f, 1.f) : 1.f;
}
}  // namespace

// ---- Sequence ----

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> parts) {
    return create(std::vector<FiniteTimeAction*>(parts));
}

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& parts) {
    return engine::create<Sequence>(parts);
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& parts) {
    float total = 0;
    for (FiniteTimeAction* part : parts) {
        if (!part) continue;
        // m_parts and m_ends grow together, so one index serves both; a skipped null adds to
        // neither. Durations 1, 0 and 2 give ends 1, 1 and 3.
        m_parts.emplace_back(part);
        total += part->duration();
        m_ends.push_back(total);
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_current = 0;
    m_currentStarted = false;
}

void Sequence::stop() {
    // Only the current part can be running: earlier ones were stopped in update and later ones
    // have not started.
    if (m_current < m_parts.size() && m_currentStarted) m_parts[m_current]->stop();
    m_currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    float now = t * m_duration;
    // One call may pass several parts. With durations 1, 0 and 2 and t = 0.5, now is 1.5: the
    // first two parts are completed and stopped in turn, then the third starts at 1 and gets
    // progress 0.5 / 2 = 0.25.
    while (m_current < m_parts.size()) {
        FiniteTimeAction* part = m_parts[m_current].get();
        if (!m_currentStarted) {
            part->startWithTarget(m_target);
            m_currentStarted = true;
        }
        // Testing t as well makes the last update finish every remaining part, even if rounding
        // leaves now just short of an end.
        if (t < 1 && now < m_ends[m_current]) {
            float start = m_ends[m_current] - part->duration();
            part->update(progress(now - start, part->duration()));
            return;
        }
        part->update(1);
        part->stop();
        m_currentStarted = false;
        ++m_current;
    }
}

Sequence* Sequence::clone() const {
    return create(clonedParts(m_parts));
}

Sequence* Sequence::reverse() const {
    bool ok = false;
    std::vector<FiniteTimeAction*> reversed = reversedParts(m_parts, ok);
    if (!ok) return nullptr;
    // Undoing runs backwards: the last part's reverse has to come first.
    std::reverse(reversed.begin(), reversed.end());
    return create(reversed);
}

// ---- Spawn ----

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> parts) {
    return create(std::vector<FiniteTimeAction*>(parts));
}

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& parts) {
    return engine::create<Spawn>(parts);
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& parts) {
    float longest = 0;
    for (FiniteTimeAction* part : parts) {
        if (!part) continue;
        m_parts.emplace_back(part);
        longest = std::max(longest, part->duration());
    }
    // One flag per kept part, sized after nulls are dropped so that the indexes match m_parts.
    m_finished.assign(m_parts.size(), 0);
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    std::fill(m_finished.begin(), m_finished.end(), 0);
    for (auto& part : m_parts) part->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (!m_finished[i]) m_parts[i]->stop();
        // Marked finished so that a second stop does not reach the part again.
        m_finished[i] = 1;
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    float now = t * m_duration;
    for (std::size_t i = 0; i < m_parts.size(); ++i) {
        if (m_finished[i]) continue;
        FiniteTimeAction* part = m_parts[i].get();
        // Shorter parts end early: with durations 1 and 4 and t = 0.5, now is 2, so the first gets
        // 1 and is stopped while the second gets 0.5. At t = 1 all get exactly 1, whatever the
        // rounding.
        float local = t >= 1 ? 1 : progress(now, part->duration());
        part->update(local);
        if (local >= 1) {
            m_finished[i] = 1;
            part->stop();
        }
    }
}

Spawn* Spawn::clone() const {
    return create(clonedParts(m_parts));
}

Spawn* Spawn::reverse() const {
    bool ok = false;
    std::vector<FiniteTimeAction*> reversed = reversedParts(m_parts, ok);
    return ok ? create(reversed) : nullptr;
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return engine::create<Repeat>(action, times);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    m_inner = action;
    m_times = times;
    return initWithDuration(action->duration() * static_cast<float>(times));
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    m_done = 0;
    // With zero times the inner action is never started, and update's loop has nothing to do.
    m_innerRunning = m_times > 0;
    if (m_innerRunning) m_inner->startWithTarget(target);
}

void Repeat::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(float t) {
    float now = t * m_duration;
    float each = m_inner->duration();
    while (m_done < m_times) {
        // End of the current pass, measured from the start of the whole. With passes of 2 seconds,
        // 3 times and t = 0.75, now is 4.5: two passes are completed and the third gets (4.5 - 4)
        // / 2 = 0.25. If a pass takes no time, all of them run in one update.
        float end = each * static_cast<float>(m_done + 1);
        if (t < 1 && now < end) {
            m_inner->update(progress(now - (end - each), each));
            return;
        }
        m_inner->update(1);
        m_inner->stop();
        m_innerRunning = false;
        // Restarted only if another pass is due, so after the last one the inner action stays
        // stopped and stop leaves it alone.
        if (++m_done < m_times) {
            m_inner->startWithTarget(m_target);
            m_innerRunning = true;
        }
    }
}

Repeat* Repeat::clone() const {
    return create(m_inner->clone(), m_times);
}

Repeat* Repeat::reverse() const {
    FiniteTimeAction* reversed = m_inner->reverse();
    return reversed ? create(reversed, m_times) : nullptr;
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(FiniteTimeAction* action) {
    return engine::create<RepeatForever>(action);
}

bool RepeatForever::init(FiniteTimeAction* action) {
    if (!action) return false;
    m_inner = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    m_inner->startWithTarget(target);
}

void RepeatForever::stop() {
    // The target is null before a start and after a stop, so the inner action is stopped only
    // while it runs.
    if (m_target) m_inner->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    m_inner->step(dt);
    if (!m_inner->isDone()) return;
    auto* interval = dynamic_cast<ActionInterval*>(m_inner.get());
    // Read before the restart, which resets the elapsed time. A 1-second action at 1.05 leaves
    // 0.05 to carry over; an instant action has nothing to carry.
    float overshoot = interval ? interval->elapsed() - interval->duration() : 0;
    m_inner->stop();
    m_inner->startWithTarget(m_target);
    // Keep the rhythm: the next round already takes the time this frame ran past the end.
    if (m_inner->duration() > 0) {
        // The first step after a start ignores its time and shows progress 0, so this empty step
        // uses it up; otherwise the overshoot would be lost. There is one restart per call: an
        // overshoot longer than a round stays in the elapsed time for the next frame.
        m_inner->step(0);
        m_inner->step(overshoot);
    }
}

RepeatForever* RepeatForever::clone() const {
    return create(m_inner->clone());
}

RepeatForever* RepeatForever::reverse() const {
    FiniteTimeAction* reversed = m_inner->reverse();
    return reversed ? create(reversed) : nullptr;
}

// ---- TargetedAction ----

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* action) {
    return engine::create<TargetedAction>(target, action);
}

TargetedAction::~TargetedAction() = default;

bool TargetedAction::init(Node* target, FiniteTimeAction* action) {
    if (!target || !action) return false;
    m_forced = target;
    m_inner = action;
    return initWithDuration(action->duration());
}

void TargetedAction::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // The base class records the node this action was run on, while the inner action only sees the
    // forced one.
    m_inner->startWithTarget(m_forced.get());
    m_innerRunning = true;
}

void TargetedAction::stop() {
    if (m_innerRunning) m_inner->stop();
    m_innerRunning = false;
    ActionInterval::stop();
}

void TargetedAction::update(float t) {
    // Progress that arrives before a start or after a stop is ignored.
    if (m_innerRunning) m_inner->update(t);
}

TargetedAction* TargetedAction::clone() const {
    // The copy aims at the same node; only the inner action is cloned.
    return create(m_forced.get(), m_inner->clone());
}

TargetedAction* TargetedAction::reverse() const {
    FiniteTimeAction* reversed = m_inner->reverse();
    return reversed ? create(m_forced.get(), reversed) : nullptr;
}

}  // namespace engine
