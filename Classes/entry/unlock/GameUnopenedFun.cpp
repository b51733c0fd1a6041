#include "entry/unlock/GameUnopenedFun.h"

// TODO(GameUnopenedFun): the screen is not built yet; nothing opens.
GameUnopenedFun* GameUnopenedFun::Instance() {
    return nullptr;
}
void GameUnopenedFun::requestOpenFunWithId(int) {}
void GameUnopenedFun::purgeInstance() {}
void GameUnopenedFun::requestOpenFunData() {}
