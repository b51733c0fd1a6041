// A stand-in for the game while it is being written: a contact sheet of the stand-in art that
// answers taps and leaves on the back key.
#pragma once

#include "engine/core/Application.h"

namespace host {

class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override {}
    void applicationWillEnterForeground() override {}
};

}  // namespace host
