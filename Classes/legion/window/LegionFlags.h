// State the legion tabs share while the window is open.
#pragma once

// Set when the legion's figures changed elsewhere (a badge upgrade, a donation); the information
// tab reloads on entering while it is set, and the member tab clears it as it reloads.
inline bool LegionMember_hasLoadNew = false;
