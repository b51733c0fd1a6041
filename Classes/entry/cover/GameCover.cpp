#include "entry/cover/GameCover.h"

// TODO(GameCover): the screen is not built yet; nothing opens.
GameCover* GameCover::create() {
    return nullptr;
}

// TODO(GameCover): no cover exists until the screen is built.
GameCover* GameCover::sharedInstance() {
    return nullptr;
}

// TODO(GameCover): the login road starts here once the cover is built.
void GameCover::connectHomeServer() {}

// TODO(GameCover): returns the cover to its login button once the cover is built.
void GameCover::logout() {}

// TODO(GameCover): stores the account and shows the tap-to-enter prompt once the cover is built.
void GameCover::setAccount(std::string_view account, bool known) {}

// TODO(GameCover): reads the stored account once the cover is built.
std::string GameCover::getAccount() {
    return {};
}
