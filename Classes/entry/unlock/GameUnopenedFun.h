// Feature unlocking: which features the server has opened, and the way into them.
#pragma once

#include "engine/core/Ref.h"

class GameUnopenedFun : public engine::Ref {
public:
    static GameUnopenedFun* Instance();
    // Forgets the singleton (a new login starts with a fresh one).
    static void purgeInstance();
    // Asks for the feature-open list (83023); its first answer of a login shows the main screen.
    void requestOpenFunData();
    // Asks the server to open a feature (81005); the answer opens its screen.
    void requestOpenFunWithId(int fun);
};
