#include "item/divineskill/GameDestroySkillLayer.h"

// TODO(GameDestroySkillLayer): the screen is not built yet; nothing opens.
GameDestroySkillLayer* GameDestroySkillLayer::create() {
    return nullptr;
}
