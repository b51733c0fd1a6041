// The legion window.
#pragma once

#include "base/InputMessage.h"
#include "common/GameLayer.h"

class GameLegionLayer : public GameLayer {
public:
    static GameLegionLayer* create(int panel);
    // The legion push: kicked, refused, accepted, dissolved and leadership changes.
    static void LegionMsgPush(InputMessage* message);
};
