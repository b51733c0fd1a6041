#include "activity/quiz/QuesAndAnswLayer.h"

// TODO(QuesAndAnswLayer): the screen is not built yet; the action page that opens it gets nothing to show.
QuesAndAnswLayer* QuesAndAnswLayer::create(std::string_view) {
    return nullptr;
}
