// The pavilion event's pyramid of tasks, storey by storey.
#pragma once

#include <string_view>

#include "activity/centre/GameActivityBaseLayer.h"

class QJGMainLayer : public GameActivityBaseLayer {
public:
    static QJGMainLayer* create(std::string_view title);
};
