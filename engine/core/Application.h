// What a game gives the host: start-up and the moves to and from the background.
#pragma once

namespace engine {

class Application {
public:
    virtual ~Application() = default;
    // The window and GL are ready: set up the director and run the first scene. False ends the host.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
};

}  // namespace engine
