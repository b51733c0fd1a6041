// The platform facade the rest of the game calls: publisher login, logout, update check,
// sharing, payment orders and the Java part's picture functions.
#pragma once

#include "engine/core/Ref.h"

class PlatformHelper : public engine::Ref {
public:
    // Made on the first call.
    static PlatformHelper* SharedInstance();
    static void Destroy();
    bool init() { return true; }

    // The application goes to the background.
    void Pause();
    // The player quits from the back key's dialog.
    void ExitSDK();
};
