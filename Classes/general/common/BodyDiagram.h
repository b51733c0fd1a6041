// What the meridian and acupoint tabs share: the body picture on the page's left half with its
// points as radios, and on the right the panels of the chosen point, whose rows are a caption and
// a value box.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/Geometry.h"
#include "ui/UIControl.h"

namespace engine {
class Node;
class Ref;
class Sprite;
}  // namespace engine
class UIPanelBox;
class UIRadio;

namespace bodydiagram {

constexpr int kBodyTag = 100000;

// How far a 640-high layout sits from the bottom of a taller window.
float heightOffset();

// The body picture, in place of the page's old one.
engine::Sprite* drawBody(engine::Node* page, engine::Size pageSize);

// One point of the body: a radio of the page's group carrying `value`, with `label` (a level) in
// yellow on its box.
UIRadio* addPoint(engine::Sprite* body, std::string_view value, std::string_view label, engine::Vec2 at,
                  engine::Ref* target, UIControl::Selector selector);

// The player chose `chosen`: every other point goes off. Returns the number the point carries.
int choose(engine::Node* page, UIRadio* chosen);

// A panel of the right half: a panel box of `size` whose bottom centre is at `at`, in place of
// the page's child `tag`.
UIPanelBox* panelAt(engine::Node* page, int tag, engine::Size size, engine::Vec2 at, int z = 1);

// A row of a panel `width` wide: the caption right-aligned at x 140, the value in a box from 144.
void valueRow(engine::Node* box, float y, float width, std::string_view caption, const std::string& value,
              engine::Color3B colour = engine::colors::kWhite);

}  // namespace bodydiagram
