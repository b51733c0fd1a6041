/*
 * Provides the model, shadow, poses and HP numbers of a battle fighter. setPath has to come before
 * addModel and the poses, since animation names are the model key plus a suffix and their file is
 * loaded there. The model is a child found by its tag, and pose changes go through
 * stopAndRunAction, which replaces what the model was doing.
 */
#include "battle/role/FightFigure.h"

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace {

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

constexpr engine::Vec2 kShadowAt{0, -120};
constexpr float kMissingPoseWait = 1.0f;

}  // namespace

std::string FightFigure::modelFile(std::string_view modelKey) {
    return fmt::format("fight/npc/{}.xml", modelKey);
}

void FightFigure::setPath(std::string_view modelKey) {
    m_modelKey = modelKey;
    packer().loadAnimations(modelFile(m_modelKey));
}

engine::Sprite* FightFigure::getSprite() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kModelTag));
}

void FightFigure::setFlipX(bool flip) {
    if (engine::Sprite* model = getSprite()) model->setFlipX(flip);
}

// Stopping the old actions also discards callbacks waiting at the end of their sequence. A caller
// that needs such a follow-up has to put it into the new action.
void FightFigure::stopAndRunAction(engine::Action* action) {
    engine::Sprite* model = getSprite();
    if (!model || !action) return;
    model->stopAllActions();
    model->runAction(action);
}

// If the idle animation is missing, the model goes on with its present action.
void FightFigure::changeAtionDaiji() {
    if (engine::Animate* idle = packer().getAnimate(m_modelKey + "_daiji"))
        stopAndRunAction(engine::RepeatForever::create(idle));
}

// The result is never null, so it can go straight into a sequence, and the steps after it still
// run when the pose is missing.
engine::FiniteTimeAction* FightFigure::pose(std::string_view suffix) const {
    if (engine::Animate* animate = packer().getAnimate(m_modelKey + std::string(suffix))) return animate;
    return engine::DelayTime::create(kMissingPoseWait);
}

void FightFigure::addShadow() {
    engine::Sprite* shadow = engine::Sprite::create("ui/shadow.png");
    shadow->setPosition(kShadowAt);
    shadow->setScale(1.5f);
    shadow->setOpacity(150);
    addChild(shadow, -1);
}

engine::Sprite* FightFigure::addModel() {
    // The figure hangs from the fighter's origin and stands above its shadow; frames of any size
    // keep the feet in place.
    engine::Sprite* model = packer().getAnimateSpriteLoop(m_modelKey + "_daiji", false);
    if (!model) return nullptr;
    model->setAnchorPoint({0.5f, 1});
    addChild(model, 0, kModelTag);
    return model;
}

// The number is a child of the fighter's parent, so it stays visible when the fighter is hidden.
// Without a parent nothing is shown.
void FightFigure::showNumber(int value, bool heal) {
    engine::Node* parent = this->parent();
    if (!parent) return;
    const char* digits = heal ? "fight/zd_hp_n1.png" : "fight/zd_hp_n2.png";
    engine::LabelAtlas* number = engine::LabelAtlas::create(fmt::format("{}", value), digits, 26, 27, '0');
    number->setAnchorPoint({0.5f, 0.5f});
    number->setScale(0.1f);
    number->setPosition(position());
    number->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.2f),
                                               engine::ScaleTo::create(1.0f, 1.0f),
                                               engine::RemoveSelf::create(true)));
    parent->addChild(number, kNumberZOrder);
}
