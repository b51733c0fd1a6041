// The special general on offer during an event, and recruiting him.
#pragma once

#include <string_view>

#include "common/GameDialogBase.h"

class SpecialGeneralLayer : public GameDialogBase {
public:
    static SpecialGeneralLayer* create(std::string_view title);
};
