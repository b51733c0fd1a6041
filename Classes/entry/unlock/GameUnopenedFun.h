// Feature unlocking: which features the server has opened, and the way into them.
#pragma once

#include "engine/core/Ref.h"

class GameUnopenedFun : public engine::Ref {
public:
    static GameUnopenedFun* Instance();
    // Asks the server to open a feature (81005); the answer opens its screen.
    void requestOpenFunWithId(int fun);
};
