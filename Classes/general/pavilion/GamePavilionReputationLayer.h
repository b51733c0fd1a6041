// "声望家将", the pavilion's second tab: pages of retainers that the player's reputation makes
// available, recruited for copper; they cannot be given up here.
#pragma once

#include "general/pavilion/GamePavilionGeneralLayer.h"

class GamePavilionReputationLayer : public GamePavilionGeneralLayer {
public:
    static GamePavilionReputationLayer* create(engine::Size size);
    bool init(engine::Size size);

    void analysisProtocolGeneralData(InputMessage* message) { onMsgGeneralData(message); }
    void analysisProtocolGeneralUp(InputMessage* message) { onMsgGeneralUp(message); }
    void createInterfaceByData() { drawByData(); }
};
