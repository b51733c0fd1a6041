// The quiz event: one timed question with its answers.
#pragma once

#include <string_view>

#include "common/GameDialogBase.h"

class QuesAndAnswLayer : public GameDialogBase {
public:
    static QuesAndAnswLayer* create(std::string_view title);
};
