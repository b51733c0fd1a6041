// The server's refusal reaches the player as a message box: the one place the session, below the
// screen stack, opens a dialog of it.
#include "base/GameSession.h"
#include "base/InputMessage.h"
#include "common/GameDialog.h"

void GameSession::onErrMessage(InputMessage* message) {
    GameDialog::create(message->getUTF8String(), nullptr, nullptr, false, "提示", false);
}
