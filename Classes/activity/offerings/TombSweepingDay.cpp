#include "activity/offerings/TombSweepingDay.h"

// TODO(TombSweepingDay): the screen is not built yet; the action page that opens it gets nothing to show.
TombSweepingDay* TombSweepingDay::create(std::string_view) {
    return nullptr;
}
