// State the legion tabs share while the window is open.
#pragma once

// Set when the legion's figures changed elsewhere (a badge upgrade, a donation); the information
// tab reloads on entering while it is set; the member tab's reload and the information tab's own
// clear it.
inline bool LegionMember_hasLoadNew = false;

// Set when the legion war screen opens (merit may change there); the exploit store reloads its
// first page on its next entry while it is set, and every store page clears it.
inline bool KLegionExploitStore_HasChange = false;
