// The camp war's small windows (ranking, lottery, comrades): a 354 x 518 framed popup centred on
// the window, with a close button.
#pragma once

#include <string_view>

#include "common/GameDialogBase.h"

class CampWarPopup : public GameDialogBase {
public:
    static constexpr float kWidth = 354;
    static constexpr float kHeight = 518;

    bool initPopup(std::string_view title) { return initWithConfig(title, kWidth, kHeight, true); }
    bool isFull() override { return false; }
};
