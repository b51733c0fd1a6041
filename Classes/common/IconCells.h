// Cells drawn by hand on a panel: the "1_52.png" cell with one icon at its middle, the one
// "r_c.png" frame that marks the chosen cell, and the hit test by a cell's own rectangle that
// such screens use for taps instead of a menu.
#pragma once

#include <string_view>

#include "common/Place.h"
#include "engine/render/Sprite.h"

namespace iconcells {

constexpr const char* kCell = "1_52.png";
constexpr const char* kSelectionFrame = "r_c.png";
constexpr int kIconTag = 1;

// An empty cell added to `parent` as `at` says.
engine::Sprite* addCell(engine::Node* parent, const place::At& at);
// Replaces the cell's picture carrying `tag` by `picture` at the cell's middle; an empty name only
// removes it. Returns the new picture, or null.
engine::Sprite* setIcon(engine::Node* cell, std::string_view picture, int tag = kIconTag);
// True when the world point falls on the node's rectangle and the node is shown.
bool contains(engine::Node* node, engine::Vec2 world);
// Lays the selection frame (wherever its parent is) over the middle of `cell` and shows it.
void markCell(engine::Node* frame, engine::Node* cell);

}  // namespace iconcells
