#include "activity/milestones/RechargeSupermanLayer.h"

// TODO(RechargeSupermanLayer): the screen is not built yet; the action page that opens it gets nothing to
// show.
RechargeSupermanLayer* RechargeSupermanLayer::create(std::string_view) {
    return nullptr;
}
