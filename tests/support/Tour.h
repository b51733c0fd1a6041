// The tour: one row a screen, saying how a player brings it up from the main screen (or how a
// test opens it directly, where no player path leads there) and how it is put away again. Each
// feature registers its rows from its own test folder:
//
//     static const TourRow bag{{"bag", [](GameTest& t) { t.tap("背包"); t.advance(0.5); },
//                                nullptr, openMainMenu}};
//
// Every row gets, from tests/game/tour: a screenshot (`./test --screenshots DIR`), a check that
// no picture fell through to the neutral tile, a check that opening and closing leaves no node or
// handler behind, replays with each reply it reads cut short or given hostile counts, and a check
// that once each dialog over it closes every control it shows answers a tap.
#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace engine {
class Node;
}
namespace sandbox {
class Server;
}

namespace game::test {

class GameTest;

struct TourStop {
    using Step = std::function<void(GameTest&)>;
    TourStop(std::string label, Step bringUp, Step putAway = {}, Step road = {})
        : name(std::move(label)),
          open(std::move(bringUp)),
          close(std::move(putAway)),
          from(std::move(road)) {}

    std::string name;
    // Brings the screen up from where `from` left the game; leaves it on top.
    std::function<void(GameTest&)> open;
    // Puts it away again; by default the top layer of the stack is popped.
    std::function<void(GameTest&)> close;
    // The road to the place the screen is opened from (e.g. `enterMainScreen`); run once, before
    // anything is measured, and its replies are not part of the screen's hostile replays.
    std::function<void(GameTest&)> from;
};

// Registers a row at start-up.
struct TourRow {
    explicit TourRow(TourStop stop);
};

const std::vector<TourStop>& tourStops();

// A screen's own replies again, unasked, as a late answer or a refresh brings them: the sample
// reply to the last request of each id that carries the request's own id.
void repeatOwnReplies(sandbox::Server& server, const std::vector<int>& requestIds);

// The controls of `screen` a player sees and may use that answer no tap: every visible, enabled
// touch layer under it (a menu counts when it shows an enabled item) and every other touch target
// on it that is not registered with the touch dispatcher. Each is named by its type and the first
// text it shows, after the screen's own type.
std::vector<std::string> controlsTakingNoTap(const engine::Node* screen);

// Test names and failure messages show the row's name.
inline void PrintTo(const TourStop& stop, std::ostream* out) {
    *out << stop.name;
}

}  // namespace game::test
