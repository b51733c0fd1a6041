// The meditation overlay ("打坐"): the player's figure meditating at the screen's lower right.
// Building it starts a meditation; any touch asks how long it lasted and whether to end it, and
// the end reports the qi gained.
#pragma once

#include <string>

#include "base/MessageHandlers.h"
#include "common/GameLayer.h"
#include "common/RequestBook.h"
#include "engine/core/Ref.h"
#include "general/realair/RealAirMessages.h"

class GameDialog;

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
    bool questionUp() const;

    MessageHandlers m_handlers{this};
    std::string m_animationFile;
    // One question at a time: every touch asks, and every answer would put up one more, leaving
    // questions over the overlay after the meditation has ended.
    RequestBook<bool> m_asks{msg::kRepairAsk};
    engine::WeakRef<GameDialog> m_question;
};
