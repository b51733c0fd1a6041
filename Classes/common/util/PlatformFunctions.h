// Files, the debug log and node positions, as the screens use them.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Node.h"

// Whether the asset look-up finds `path`.
bool fileExists(std::string_view path);
// Writes `count` bytes as the file `name` of the writable folder (replacing it whole); a name that
// would leave that folder, or a failed write, leaves everything as it was.
void saveFile(std::string_view name, const char* bytes, int count);
// One line for the debug log.
void showZorpLog(const std::string& text);
// The world position of the node's position moved by (anchor - 0.5) x size, taken in its parent's
// space; (0, 0) without a parent.
engine::Vec2 getConvertToWorldSpace(const engine::Node* node);
