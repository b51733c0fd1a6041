// The help window "帮助": frequently asked questions, a new question, and the player's work orders.
#pragma once

#include "common/GameDialogBaseLayer.h"

class GameHelpLayer : public GameDialogBaseLayer {
public:
    static constexpr int kFaqTab = 0, kCommitTab = 1, kOrdersTab = 2;
    // The question form, built anew each time its tab is shown.
    static constexpr int kCommitFormTag = 1;

    static GameHelpLayer* create();
    bool init() override;
    virtual void onMenuSelect(int index);

protected:
    void onEnter() override;
};
