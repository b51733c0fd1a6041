#include "activity/tower/QJGMainLayer.h"

// TODO(QJGMainLayer): the screen is not built yet; the action page that opens it gets nothing to show.
QJGMainLayer* QJGMainLayer::create(std::string_view) {
    return nullptr;
}
