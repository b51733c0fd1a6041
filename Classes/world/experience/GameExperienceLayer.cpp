#include "world/experience/GameExperienceLayer.h"

#include "base/GameScene.h"

namespace {
constexpr int kLastOpenMap = 18;
}

GameExperienceLayer* GameExperienceLayer::create(int map) {
    if (map > kLastOpenMap) {
        GameScene::popMessage("此版本暂未开放该势力,敬请期待", 19.8f);
        return nullptr;
    }
    // TODO(GameExperienceLayer): the map itself is not built yet; nothing opens.
    return nullptr;
}
