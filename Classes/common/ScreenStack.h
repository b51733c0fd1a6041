// The stack of screens: the children of one root layer, the last child on top.
//
// A full-screen layer sends the layers beneath it to sleep down to the previous full-screen
// layer; a dialog only switches off the input of the layer beneath it. Popping reverses this,
// and afterwards the new top takes input while the layers it covers do not.
#pragma once

#include "common/GameLayer.h"
#include "engine/core/Ref.h"

class ScreenStack {
public:
    void setRoot(engine::Layer* root) { m_root = root; }
    engine::Layer* root() const { return m_root.get(); }

    void push(GameLayer* layer, bool hideBelow);
    void pop(GameLayer* layer, bool showBelow);
    // The top `GameLayer`, or null when the stack is empty or the top child is something else.
    GameLayer* top() const;
    bool contains(const GameLayer* layer) const;
    GameLayer* currentFull() const { return m_currentFullLayer.get(); }
    // The stack's layers, bottom first.
    std::vector<GameLayer*> layers() const;

private:
    engine::WeakRef<engine::Layer> m_root;
    engine::WeakRef<GameLayer> m_currentFullLayer;
};
