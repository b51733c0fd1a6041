/*
 * Reads the order of screens from the root's child list on each call, so there is no second list
 * to keep in step. The one extra piece of state is the current full-screen layer, held weakly like
 * the root. Pushing quiets the layers below before adding the new one; popping removes first, then
 * wakes what lies beneath.
 */
#include "common/ScreenStack.h"

std::vector<GameLayer*> ScreenStack::layers() const {
    std::vector<GameLayer*> out;
    if (!m_root) return out;
    // The root's children in arrival order: screens are pushed at z 0, so arrival is stack order.
    for (auto& child : m_root->children()) {
        if (auto* layer = dynamic_cast<GameLayer*>(child.get())) out.push_back(layer);
    }
    return out;
}

GameLayer* ScreenStack::top() const {
    if (!m_root || m_root->children().empty()) return nullptr;
    return dynamic_cast<GameLayer*>(m_root->children().back().get());
}

bool ScreenStack::contains(const GameLayer* layer) const {
    for (GameLayer* l : layers()) {
        if (l == layer) return true;
    }
    return false;
}

void ScreenStack::push(GameLayer* layer, bool hideBelow) {
    if (!layer || !m_root) return;
    // Taken before addChild, so the new layer is not among those put to sleep.
    std::vector<GameLayer*> below = layers();
    if (layer->isFull()) {
        // With full A under dialogs B and C, pushing a full D switches off C and B, exits them too
        // if hideBelow is set, then exits A and stops there.
        for (auto it = below.rbegin(); it != below.rend(); ++it) {
            GameLayer* l = *it;
            if (l->isFull()) {
                l->exit();
                break;
            }
            l->setGameLayerTouch(false);
            if (hideBelow) l->exit();
        }
        m_currentFullLayer = layer;
    } else if (GameLayer* t = top()) {
        t->setGameLayerTouch(false);
    }
    m_root->addChild(layer);
}

void ScreenStack::pop(GameLayer* layer, bool showBelow) {
    if (!layer || !m_root) return;
    // Both flags must be read before the removal, which changes what top() returns.
    bool wasTop = top() == layer;
    bool wasCurrent = m_currentFullLayer.get() == layer;
    bool full = layer->isFull();
    engine::RefPtr<GameLayer> keep(layer);
    layer->removeFromParent(true);
    // A layer taken from the middle of the stack uncovers nothing, so sleep and input stay as they
    // are.
    if (!wasTop && !wasCurrent) return;

    std::vector<GameLayer*> below = layers();
    if (full) {
        if (wasCurrent) m_currentFullLayer = nullptr;
        for (auto it = below.rbegin(); it != below.rend(); ++it) {
            GameLayer* l = *it;
            if (l->isFull()) {
                l->enter();
                m_currentFullLayer = l;
                break;
            }
            if (showBelow) l->enter();
        }
    }
    // Only the new top takes input; the layers it covers keep theirs off, whatever happened to
    // them while they were covered.
    for (GameLayer* l : below) {
        if (l != top()) l->setGameLayerTouch(false);
    }
    if (GameLayer* t = top()) t->setGameLayerTouch(true);
}
