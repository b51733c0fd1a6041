#include "support/Tour.h"

namespace game::test {

namespace {
std::vector<TourStop>& rows() {
    static std::vector<TourStop> table;
    return table;
}
}  // namespace

TourRow::TourRow(TourStop stop) {
    rows().push_back(std::move(stop));
}

const std::vector<TourStop>& tourStops() {
    return rows();
}

}  // namespace game::test
