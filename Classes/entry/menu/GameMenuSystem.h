// The system dialog of the main menu: sound on or off, change of server and logging out.
#pragma once

#include "common/GameDialogBase.h"
#include "ui/UIButtonObject.h"

class GameMenuSystem : public GameDialogBase {
public:
    enum Button {
        kAudioButton = 1,
        kChangeServerButton = 2,
        kBindButton = 3,
        kLogoutButton = 4,
        kPlatformButton = 5
    };
    static constexpr float kWidth = 454;
    static constexpr float kHeight = 218;

    static GameMenuSystem* create();
    bool init() override;
    virtual bool initLayer();
    bool isFull() override { return false; }

    void onButton(engine::Ref* sender, uint32_t event);
    void closeButtonEvent(engine::Ref* sender, uint32_t event) override;

private:
    void updateAudioCaption();
    UIButtonObject* m_audioButton = nullptr;  // child
};
