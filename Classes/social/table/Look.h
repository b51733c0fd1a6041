// Pieces the legion and social screens draw alike: a framed box, and a caption with its value.
#pragma once

#include <string_view>

#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/UIPageBox.h"

namespace look {

constexpr engine::Color3B kCaption{220, 220, 150};
constexpr const char* kBoxPicture = "ui/UI_06.png";

// A framed box of `size` with its bottom-left corner at `at`; children go in its own space.
engine::Node* framedBox(engine::Node* parent, engine::Size size, engine::Vec2 at, int z = 0);
// A caption ending at `captionRight` and its value starting just right of it, on the line `y`.
engine::Label* captionValue(engine::Node* parent, std::string_view caption, std::string_view value,
                            float captionRight, float y, float size = 23.8f);
// The bar along the bottom of a paged tab, with the page box at its left: as wide as the tab less
// 20, 60 high, 10 from its corner, over the tab's other children. The tab adds its own figures.
engine::Node* pagerBar(engine::Node* panel, int page, int pageCount, UIPageBox::Selector selector);

}  // namespace look
