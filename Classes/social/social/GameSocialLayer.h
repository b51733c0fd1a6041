// The social window: friends, the blacklist, and master and apprentices, one tab each.
#pragma once

#include "common/GameDialogBaseLayer.h"

class GameSocialLayer : public GameDialogBaseLayer {
public:
    static GameSocialLayer* create();
    bool init() override;
    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
};
