#include "common/GameLayer.h"

#include "engine/scene/TouchHold.h"

namespace {
// Whether a screen above `node` has its input switched off: what it holds stays off until the
// screen's switch turns it on with the rest.
bool heldByScreenAbove(const engine::Node* node) {
    for (const engine::Node* above = node->parent(); above; above = above->parent()) {
        auto* screen = dynamic_cast<const GameLayer*>(above);
        if (screen && !screen->gameLayerTouch()) return true;
    }
    return false;
}

// A layer whose own switch is off, or that lies inside a screen whose switch is off, stays off
// when it enters or is switched on.
[[maybe_unused]] const bool kHoldInstalled = [] {
    engine::setTouchHoldQuery([](const engine::Node* node) {
        auto* self = dynamic_cast<const GameLayer*>(node);
        return (self && !self->gameLayerTouch()) || heldByScreenAbove(node);
    });
    return true;
}();
}  // namespace

void GameLayer::setGameLayerTouch(bool on) {
    // Inside a screen whose input is off the switch stays off: that screen's switch turns this
    // one on when it comes on itself, and a switch that read on while nothing is registered would
    // stop that walk here.
    if (on && heldByScreenAbove(this)) on = false;
    if (m_layerTouch == on) return;
    m_layerTouch = on;
    setLayerTouchExit(this, on);
}

void GameLayer::onEnter() {
    // Entering switches the input on, unless a screen above has its own off: then the layer
    // enters off, as if it had been there when that screen's switch went off.
    m_layerTouch = !heldByScreenAbove(this);
    engine::Layer::onEnter();
}

void setLayerTouchExit(engine::Node* node, bool on) {
    if (auto* layer = dynamic_cast<engine::Layer*>(node)) {
        // A layer off the scene registers when it enters; registering it now would let it take
        // touches while it is not shown.
        if (on && layer->isRunning()) {
            if (layer->isTouchEnabled()) layer->registerWithTouchDispatcher();
            if (layer->isKeypadEnabled()) layer->registerKeypad();
        } else if (!on) {
            if (layer->isTouchEnabled()) layer->unregisterWithTouchDispatcher();
            if (layer->isKeypadEnabled()) layer->unregisterKeypad();
        }
    } else if (auto* control = dynamic_cast<engine::SwitchedTouch*>(node)) {
        control->switchTouch(on);
    }
    // Copy: a layer's switch may not change the tree, but be safe against hooks that do.
    std::vector<engine::RefPtr<engine::Node>> children = node->children();
    for (auto& child : children) {
        if (auto* game = dynamic_cast<GameLayer*>(child.get())) {
            game->setGameLayerTouch(on);
        } else {
            setLayerTouchExit(child.get(), on);
        }
    }
}
