// Whether a layer entering the scene must leave its touches off for now: a screen covered by
// another switches its layers' input off, and a layer its content adds while covered (a list
// built from a late reply, a page rebuilt on entering again) must not take touches through the
// cover. The game says which nodes are held; the layers ask when they enter or are switched on.
#pragma once

#include <functional>

namespace engine {

class Node;

// A touch delegate that is not a layer (a text field, a text link) but must follow the switch of
// the layers around it: it stays off when it enters held, and the game's switch that walks a
// covered screen's layers turns it off and on with them.
class SwitchedTouch {
public:
    virtual void switchTouch(bool on) = 0;

protected:
    ~SwitchedTouch() = default;
};

using TouchHoldQuery = std::function<bool(const Node*)>;
// Replaces the query; an empty one holds nothing.
void setTouchHoldQuery(TouchHoldQuery query);
bool touchHeld(const Node* node);

}  // namespace engine
