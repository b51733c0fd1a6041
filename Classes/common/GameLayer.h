// The base of every screen and dialog: a layer on the screen stack that knows whether it covers
// the whole window, and a touch switch that reaches all of its child layers.
#pragma once

#include "engine/scene/Layer.h"

class GameLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(GameLayer)

    // True for full-screen screens; dialogs return false.
    virtual bool isFull() { return true; }

    // Switches this layer's and its child layers' input on or off; no-op when already so.
    void setGameLayerTouch(bool on);
    bool gameLayerTouch() const { return m_layerTouch; }

protected:
    void onEnter() override;

private:
    bool m_layerTouch = true;
};

// Marker base: a screen that may have a battle replay stacked on top of it without the stack
// being popped to the main screen first.
class GameTempLayer {
public:
    virtual ~GameTempLayer() = default;
};

// Registers (on) or removes (off) the input handlers of `node` if it is a layer, then walks its
// children: a `GameLayer` child gets `setGameLayerTouch`, any other child this same walk.
void setLayerTouchExit(engine::Node* node, bool on);
