// The replay of one battle the server computed.
#pragma once

#include "base/InputMessage.h"
#include "common/GameLayer.h"

class GameFight : public GameLayer {
public:
    static GameFight* create();
    // Starts the replay of a battle record; `isReport` for a stored report.
    void onFightInitMsg(InputMessage* message, bool isReport);
};
