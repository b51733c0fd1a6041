// The meditation overlay ("打坐"): the player's figure meditating at the screen's lower right.
// Building it starts a meditation; any touch asks how long it lasted and whether to end it, and
// the end reports the qi gained.
#pragma once

#include <string>

#include "base/MessageHandlers.h"
#include "common/GameLayer.h"

class GameRepairLayer : public GameLayer {
public:
    static GameRepairLayer* create();
    ~GameRepairLayer() override;
    bool init() override;
    virtual void onMsg(InputMessage* message);
    bool isFull() override { return false; }

    void dialogSendEndRepairCallback(bool yes);
    void registerWithTouchDispatcher() override;
    bool onTouchBegan(engine::Touch* touch) override;

    const std::string& animationFile() const { return m_animationFile; }

private:
    MessageHandlers m_handlers{this};
    std::string m_animationFile;
};
