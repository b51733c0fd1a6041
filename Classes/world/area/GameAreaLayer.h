// A world area of cities and mines, a body of the main screen.
#pragma once

#include "engine/scene/Layer.h"

class GameAreaLayer : public engine::Layer {
public:
    // -2 asks for the player's current area.
    static GameAreaLayer* create(int area) { return engine::create<GameAreaLayer>(area); }
    using engine::Layer::init;
    bool init(int area);
    // The number the area was asked for with.
    int requestedArea() const { return m_requestedArea; }

private:
    int m_requestedArea = 0;
};
