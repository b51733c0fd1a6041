// A modal notice for faults the player must see (broken data, failed assertions in tools).
#pragma once

#include <string_view>

namespace engine {

// Shows a system message box over the game window when there is one; the text always goes to
// the log as well, so a headless run still records it.
void messageBox(std::string_view text, std::string_view title);

}  // namespace engine
