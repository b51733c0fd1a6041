// The divine-skill window (神功): wearing divine skills on a general, intensifying them and
// breaking them down, one tab each; every tab asks the server for its own data when shown.
#pragma once

#include "common/GameDialogBaseLayer.h"

class GameDestroySkillLayer : public GameDialogBaseLayer {
public:
    enum Tab { kEquipTab = 0, kIntensifyTab = 1, kDecomposeTab = 2 };

    static GameDestroySkillLayer* create();
    bool init() override;

    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent) override;
    void radioSelectCallback(engine::Ref* sender, uint32_t controlEvent) override;
};
