// The first-recharge offer: a picture window with a close button, shown once by the recharge
// window to a player who has bought nothing yet.
#pragma once

#include "common/GameImageLayer.h"

class UIButtonObject;

class GameSpreeNewLayer : public GameImageLayer {
public:
    static constexpr const char* kPicture = "firstrecharge/bg.png";

    // Builds the window; the caller pushes it.
    static GameSpreeNewLayer* create();
    bool init() override;
    bool isFull() override { return false; }

    void closeButtonEvent(engine::Ref* sender, uint32_t controlEvent);
    UIButtonObject* closeButton() const { return m_close; }

protected:
    void onEnter() override;

private:
    UIButtonObject* m_close = nullptr;  // child
};
