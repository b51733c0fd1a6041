// An empty framed dialog of a given size, centred on the screen.
#pragma once

#include <string_view>

#include "common/GameDialogBase.h"

class GameContentDialog : public GameDialogBase {
public:
    static GameContentDialog* create(std::string_view title, engine::Size size);
    using GameDialogBase::init;
    bool init(std::string_view title, engine::Size size) {
        return initWithConfig(title, size.width, size.height, true);
    }
    bool isFull() override { return false; }
};
