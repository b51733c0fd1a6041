// A claim button's state in one call: its caption, and whether it reacts and looks it. A button
// that cannot be pressed now rests in its disabled look.
#pragma once

#include <string_view>

#include "ui/UIButtonObject.h"

inline void setClaimState(UIButtonObject* button, bool usable) {
    if (!button) return;
    button->setEnabled(usable);
    button->setHighlight(usable);
}

inline void setClaimState(UIButtonObject* button, std::string_view caption, bool usable) {
    if (!button) return;
    button->setButtonLabel(caption);
    setClaimState(button, usable);
}
