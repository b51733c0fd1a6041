#include "social/mail/GameMailLayer.h"

// TODO(GameMailLayer): the mail window is not built yet; nothing opens.
GameMailLayer* GameMailLayer::create(const char*) {
    return nullptr;
}
