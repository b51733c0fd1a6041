// What the player is looking at: the screen on top of the stack and, under the main screen, the
// map view it holds. A slow answer that opens a window is only opened over the view it was asked
// from, once the reply lock has given up and the player may have turned to something else.
#pragma once

#include "common/GameLayer.h"
#include "engine/core/Ref.h"

class ShownScreen {
public:
    static ShownScreen now();

    // Whether the same screen and map view are still shown (none of them closed, none put over).
    bool isShownNow() const;
    bool operator==(const ShownScreen& other) const;

private:
    engine::WeakRef<GameLayer> m_top;
    engine::WeakRef<engine::Node> m_body;
};
