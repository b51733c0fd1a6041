/*
 * Shows one player as a node whose picture, shadow, name and marker are children. Walking moves
 * the node, while animations run on the picture child, so the two do not interrupt each other.
 * Damage lowers the HP, plays the hit animation and then leads through checkIsDie to either the
 * idle loop or the death animation. Methods cope with a missing picture, so a model that fails to
 * load still takes damage and disappears.
 */
#include "battle/campwar/ForceFightRole.h"

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "base/Singleton.h"
#include "common/Place.h"
#include "common/util/LabelStroke.h"
#include "engine/actions/Actions.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace {
constexpr engine::Color3B kOutline{0x40, 0x40, 0x40};
constexpr float kNameSize = 16;
constexpr float kMissingAnimation = 1.0f;

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}
}  // namespace

// Must be called before the init that is meant to show the figure, since init looks up the idle
// animation under this path.
void ForceFightRole::setPath(std::string_view path) {
    m_path = path;
    packer().loadAnimations(fmt::format("fight/npc/{}.xml", m_path));
}

bool ForceFightRole::init() {
    if (!engine::Node::init()) return false;
    // Init runs more than once on the same figure, so the parts of the earlier build are removed
    // first.
    removeAllChildren();
    if (engine::Sprite* shadow = place::sprite(this, "ui/shadow.png", {.position = {0, -120}, .z = -1})) {
        shadow->setScale(1.5f);
        shadow->setOpacity(150);
    }
    if (engine::Sprite* picture = packer().getAnimateSpriteLoop(m_path + "_daiji", false)) {
        picture->setFlipX(m_flipX);
        addChild(picture, 0, kPictureTag);
    }
    engine::Color3B colour = m_isSelf ? engine::colors::kYellow : engine::colors::kWhite;
    engine::Label* name =
        place::label(this, fmt::format("{}\n{}级", m_name, m_level), kNameSize,
                     {.position = {0, -10}, .anchor = {0.5f, 0}, .z = 1, .tag = kNameTag}, colour);
    setLabelStroke(name, kOutline);
    if (m_isSelf) {
        if (engine::Sprite* marker =
                place::sprite(this, "area/dt_yqs_dqxz.png",
                              {.position = {0, 30}, .anchor = {0.5f, 0}, .z = 2, .tag = kMarkerTag})) {
            marker->setScale(0.5f);
            // The jump has no displacement, so each round of four hops, 5 high, ends where it
            // began and the endless repeat does not drift.
            marker->runAction(engine::RepeatForever::create(engine::JumpBy::create(2.0f, {0, 0}, 5, 4)));
        }
    }
    return true;
}

// Looked up by tag on each call, so no pointer is left behind when init rebuilds the picture. Null
// when the model gave none.
engine::Sprite* ForceFightRole::getSprite() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kPictureTag));
}

void ForceFightRole::setFlipX(bool flip) {
    // Kept as a field as well, so that a later init builds the new picture facing the same way.
    m_flipX = flip;
    if (engine::Sprite* picture = getSprite()) picture->setFlipX(flip);
}

engine::FiniteTimeAction* ForceFightRole::playOnce(std::string_view suffix) const {
    if (engine::Animate* animate = packer().getAnimate(m_path + std::string(suffix))) return animate;
    // The wait stands in for the missing animation, so a sequence built on it still reaches its
    // next step, such as the death check.
    return engine::DelayTime::create(kMissingAnimation);
}

void ForceFightRole::stopAndRunAction(engine::FiniteTimeAction* action) {
    engine::Sprite* picture = getSprite();
    if (!picture || !action) return;
    // Only the picture's actions stop, and a walk running on the node goes on.
    picture->stopAllActions();
    picture->runAction(action);
}

void ForceFightRole::changeAtionDaiji() {
    engine::Sprite* picture = getSprite();
    if (!picture) return;
    picture->stopAllActions();
    if (engine::Animate* idle = packer().getAnimate(m_path + "_daiji"))
        picture->runAction(engine::RepeatForever::create(idle));
}

// Healing changes the HP without touching the animation. Damage takes effect on the HP at once,
// but death is decided after the hit animation: 500 HP less 600 gives -100, and the figure dies
// when the animation ends. A second hit in between replaces the first sequence, and its own check
// sees the combined loss.
void ForceFightRole::changeHp(int amount, bool heal) {
    if (heal) {
        // Healing may lift HP above its maximum; only 0 or less kills.
        m_hp += static_cast<float>(amount);
    } else {
        m_hp -= static_cast<float>(amount);
        if (getSprite()) {
            stopAndRunAction(engine::Sequence::create(
                playOnce("_shouji"), engine::CallFunc::create(this, &ForceFightRole::checkIsDie)));
        } else {
            checkIsDie();
        }
    }
    showNumber(amount, heal);
}

void ForceFightRole::showNumber(int amount, bool heal) {
    // The number is a child of the road, not of the figure, so it is not shrunk by the figure's
    // scale and stays visible when the figure hides. A figure without a parent shows none.
    engine::Node* road = parent();
    if (!road) return;
    const char* digits = heal ? "fight/zd_hp_n1.png" : "fight/zd_hp_n2.png";
    // The picture strip starts at the character 0 with cells 26 by 27, so the amount is expected
    // to be plain digits without a sign.
    engine::LabelAtlas* number = engine::LabelAtlas::create(fmt::format("{}", amount), digits, 26, 27, '0');
    number->setAnchorPoint({0.5f, 0.5f});
    number->setScale(0.1f);
    number->setPosition(position());
    number->runAction(engine::Sequence::create(engine::ScaleTo::create(0.5f, 1.0f),
                                               engine::ScaleTo::create(1.0f, 0.8f),
                                               engine::RemoveSelf::create(true)));
    road->addChild(number, kNumberZOrder);
}

// After the animation the figure fades and is hidden but stays a child of its road until the road
// is cleared. Without a picture it is hidden at once.
void ForceFightRole::setIsDie() {
    engine::Sprite* picture = getSprite();
    if (!picture) {
        hide();
        return;
    }
    picture->stopAllActions();
    picture->runAction(engine::Sequence::create(playOnce("_siwang"), engine::FadeTo::create(1.0f, 100),
                                                engine::CallFunc::create(this, &ForceFightRole::hide)));
}

void ForceFightRole::checkIsDie() {
    // Exactly 0 counts as dead. A survivor returns to the idle loop, which the hit animation had
    // stopped.
    if (m_hp <= 0) {
        setIsDie();
    } else {
        changeAtionDaiji();
    }
}

void ForceFightRole::hideName() {
    if (engine::Node* name = getChildByTag(kNameTag)) name->setVisible(false);
}
