// The application entry object: sets up the director when the window is ready, runs the one
// scene, and quiets the game while the application is in the background.
#pragma once

#include "engine/core/Application.h"

class AppDelegate : public engine::Application {
public:
    // The design area every layout is written for.
    static constexpr float kDesignWidth = 960;
    static constexpr float kDesignHeight = 640;

    bool applicationDidFinishLaunching() override;
    // The frame loop stops and the sound pauses; the session is left as it is.
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;
};
