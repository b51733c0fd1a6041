// The content of an announcement or action page, as the server sends it for one event.
#pragma once

#include <string>

#include "base/InputMessage.h"

// What an action page's button does.
enum ActivityAction : int {
    kNoAction = 0,
    kSendAction = 1,  // sends the event's own message id and shows the reward
    kOpenAction = 2,  // opens the screen that the jump value or the event type names
};

struct ActivityContent {
    int type = 0;             // the event's kind; names the screen when the jump value does not
    std::string title;        // also the title of the screen the button opens
    std::string infoText;     // beside the caption picture (action pages only)
    std::string description;  // mark-up
    bool buttonUsable = false;
    bool received = false;  // the reward of a sending button was taken already
    int action = kNoAction;
    std::string buttonText;
    int msgId = 0;     // the request a sending button makes
    std::string jump;  // comma-separated; its first field may name a screen
};

ActivityContent readActivityInfo(InputMessage* message);
