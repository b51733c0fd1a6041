#include "base/GameScene.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {
constexpr int kToastZOrder = 99;
constexpr float kToastSeconds = 4;
}  // namespace

// TODO(toasts): this is a plain stand-in until the toast box lands: it shows the text as one
// label in the middle of the window for 4 s, with no box, fading or moving of older toasts.
void GameScene::popMessage(std::string_view text, float size) {
    GameScene* scene = current();
    if (!scene) return;
    engine::Size win = engine::Director::instance().winSize();
    auto* label = engine::Label::create(text, "Helvetica", size);
    label->setColor({255, 255, 0});
    label->setPosition(win.width / 2, win.height / 2);
    scene->addChild(label, kToastZOrder);
    label->scheduleOnce(
        "fade", [label] { label->removeFromParent(); }, kToastSeconds);
}
