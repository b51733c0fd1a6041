// The modes of a paid re-roll of a general (rebirth, marrow washing): radios in two columns, one
// group, each with its price beside it.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "ui/UIControl.h"

namespace engine {
class Node;
class Ref;
}  // namespace engine

namespace moderadios {

struct Mode {
    int id = 0;
    std::string name;
    std::string price;
    engine::Color3B priceColour;
};

struct Layout {
    float top = 0;      // rows are lowered from here
    float rowStep = 0;  // by this much before each new row
    float priceFont = 0;
};

// Adds the radios to `panel`, `width` wide. The radio of `selected` is switched on, the first one
// when no mode has that id. Returns the id of the mode switched on (0 when there is none).
int lay(engine::Node* panel, float width, const std::vector<Mode>& modes, const Layout& layout, int selected,
        engine::Ref* target, const UIControl::Selector& selector);

// The number a radio carries as its value; 0 for anything else.
int valueOf(engine::Ref* radio);

}  // namespace moderadios
