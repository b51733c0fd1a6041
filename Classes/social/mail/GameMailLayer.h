// The mail window: the inbox, reading, writing and answering mail.
#pragma once

#include <string_view>

#include "common/GameLayer.h"

class GameMailLayer : public GameLayer {
public:
    // With a recipient the window opens on a new letter to that player; without, on the inbox.
    static GameMailLayer* create(const char* recipient);
};
