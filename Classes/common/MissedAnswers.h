// For a page that hears its answers only while it is in the scene (a tab of a window) and keeps
// its state between visits: an action whose answer is still on its way when the player switches
// away is answered to nobody, so the state kept no longer holds. The page tells this, as it
// leaves, which requests its actions are kept in; on its next entry it asks for its state again
// instead of drawing the kept one.
//
//     void onExit() override { m_missed.leaving(m_upgrades, m_clear); ... }
//     void onEnter() override { ... if (m_missed.take() || !m_loaded) requestState(); }
#pragma once

#include <utility>

class MissedAnswers {
public:
    // Anything with `awaiting()`: a `RequestBook`, a `CoolDown`.
    template <class... Requests>
    void leaving(const Requests&... requests) {
        m_missed = m_missed || (requests.awaiting() || ...);
    }
    // Whether the page left with an answer on its way since it last asked (read once).
    bool take() { return std::exchange(m_missed, false); }

private:
    bool m_missed = false;
};
