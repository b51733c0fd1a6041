#include "common/GameLayer.h"

#include "engine/scene/TouchHold.h"

void GameLayer::setGameLayerTouch(bool on) {
    if (m_layerTouch == on) return;
    m_layerTouch = on;
    setLayerTouchExit(this, on);
}

namespace {
// A layer inside a screen whose input is switched off stays off when it enters; the screen's
// switch turns it on with the rest.
[[maybe_unused]] const bool kHoldInstalled = [] {
    engine::setTouchHoldQuery([](const engine::Node* node) {
        for (const engine::Node* above = node->parent(); above; above = above->parent()) {
            auto* screen = dynamic_cast<const GameLayer*>(above);
            if (screen && !screen->gameLayerTouch()) return true;
        }
        return false;
    });
    return true;
}();
}  // namespace

void GameLayer::onEnter() {
    // Entering switches the input on: its child layers register as they enter after it.
    m_layerTouch = true;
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
