#include "activity/milestones/ReputationCompetitionLayer.h"

// TODO(ReputationCompetitionLayer): the screen is not built yet; the action page that opens it gets nothing
// to show.
ReputationCompetitionLayer* ReputationCompetitionLayer::create(std::string_view) {
    return nullptr;
}
