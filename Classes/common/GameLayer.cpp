#include "common/GameLayer.h"

void GameLayer::setGameLayerTouch(bool on) {
    if (m_layerTouch == on) return;
    m_layerTouch = on;
    setLayerTouchExit(this, on);
}

void GameLayer::onEnter() {
    engine::Layer::onEnter();
    m_layerTouch = true;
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
