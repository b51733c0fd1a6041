#include "base/GameFadebox.h"
#include "base/GameScene.h"
#include "engine/actions/Actions.h"

namespace {
constexpr float kMoveUpSeconds = 0.5f;
constexpr const char* kToastFont = "Helvetica";
}  // namespace

void GameScene::popMessage(std::string_view text, float size) {
    GameScene* scene = current();
    if (!scene) return;
    // Each older toast makes room by its own height, so a tall one never hides a short one.
    for (const auto& child : scene->children()) {
        auto* box = dynamic_cast<GameFadebox*>(child.get());
        if (!box) continue;
        box->runAction(engine::MoveBy::create(kMoveUpSeconds, {0, box->contentSize().height}));
    }
    if (GameFadebox* box = GameFadebox::create(text, kToastFont, size)) scene->addChild(box, kToastZOrder);
}

void GameScene::popMessageWithGameLabel(GameLabelTTF* label) {
    GameScene* scene = current();
    if (!scene || !label) return;
    if (GameFadebox* box = GameFadebox::create(label)) scene->addChild(box, kToastZOrder);
}
