// Playing the operations: the attack or skill stage, the projectile, and the hurt stage in which
// the state changes are applied. Whatever animation is missing, the replay goes on after a short
// wait, so every battle reaches its result.
#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "battle/fight/GameFight.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

constexpr float kEffectScale = 2.0f;
// Seconds the replay rests on a finished, already hidden hurt effect before the next operation
// starts.
constexpr float kHurtLinger = 0.5f;
// Seconds the projectile travels, whatever the distance, so a longer way means a faster flight.
constexpr float kFlight = 0.3f;
constexpr int kEndZOrder = 2;
constexpr int kCaptionZOrder = 8;

engine::Vec2 windowCentre() {
    engine::Size win = engine::Director::instance().winSize();
    return {win.width / 2, win.height / 2};
}

// The animation if the packer holds it, else a wait, so a missing picture never stops the replay.
engine::FiniteTimeAction* animationOrWait(std::string_view name) {
    // Both results fit the same place in a sequence, so the callback behind it runs either way.
    if (engine::Animate* animate = packer().getAnimate(name)) return animate;
    return engine::DelayTime::create(GameFight::kMissingEffectDelay);
}

}  // namespace

// Schedules play() on the layer itself, so the replay can go on without a sprite. It only queues
// the step; code after the call still runs within the current operation.
void GameFight::continueAfter(float seconds) {
    runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                       engine::CallFunc::create(this, &GameFight::play)));
}

// Returns a sprite without a parent or running action: the caller adds it and starts its
// animation. The side is read from m_current, so the call belongs to the operation being played.
engine::Sprite* GameFight::effectSprite(std::string_view name) const {
    engine::Sprite* sprite = packer().getAnimateSprite(name);
    if (!sprite) return nullptr;
    if (m_current.m_actorSide == fight::kMirroredSide) sprite->setFlipX(true);
    sprite->setScale(kEffectScale);
    return sprite;
}

// The hub of the replay. If an operation plays, this returns and the operation's last action calls
// play() again. A playing operation must lead back here exactly once: with no call the replay
// stalls, with two, two chains would consume the queue side by side. The effect pack is freed
// first because its path is lost once m_current is overwritten.
void GameFight::play() {
    if (m_current.m_actorSide != 0 && !m_current.m_effectPath.empty())
        packer().freeAnimations(m_current.m_effectPath);
    // State changes on the actor alone, and entries that name no combatant, take no time; the loop
    // runs until an operation that plays, or the end.
    while (!m_operations.empty()) {
        m_current = std::move(m_operations.front());
        m_operations.pop_front();
        if (playOperation()) return;
    }
    endOfBattle();
}

void GameFight::endOfBattle() {
    runEndSequence(m_record.m_resultData, kEndZOrder);
}

// False when the operation was applied at once (or passed over) and the next one may follow.
bool GameFight::playOperation() {
    // Bound to the member, not to a copy: the later stages read m_current too, after this method
    // has returned, so it must stay unchanged until the next play().
    const FightOperation& op = m_current;
    FightRole* actor = roleAt(op.m_actorSide, op.m_actorSlot);
    m_actor = actor;
    m_target = nullptr;
    // A lone state change needs neither target nor effect, so it is settled before the target is
    // looked up.
    if (op.m_type == fight::kStateChange) {
        if (actor) actor->doState(op.m_stateCode, op.m_stateValue);
        return false;
    }
    // Another type falls into the branch below, which applies the states without waiting for an
    // effect.
    bool plays = op.m_type == fight::kAttack || op.m_type == fight::kSkill || op.m_type == fight::kQuietSkill;
    FightRole* target = roleAt(op.m_targetSide, op.m_targetSlot);
    if (!actor || !target || !plays) {
        // Nothing to animate, yet the record's changes stand: watching ends where skipping does.
        applyStatesAtOnce();
        return false;
    }
    m_target = target;
    // The pack has to be loaded before playAttack asks for sprites by name. With kOwnAnimation the
    // picture comes from the actor's model.
    if (op.m_effectKind != fight::kOwnAnimation) packer().loadAnimations(op.m_effectPath);
    playAttack(actor);
    if (op.m_type == fight::kSkill) showCaption(actor);
    return true;
}

void GameFight::applyStatesAtOnce() {
    // Entries whose side and slot give no combatant are passed over; the others take effect in
    // record order.
    for (const FightState& s : m_current.m_states) {
        if (FightRole* role = roleAt(s.m_side, s.m_slot)) role->doState(s.m_stateCode, s.m_value);
    }
}

// Starts the first stage and picks what follows it. A projectile goes from attack to onFlyEffect
// to onHurtEffect; the other kinds go on to onHurtEffect directly. Where a sprite is missing, the
// layer waits kMissingEffectDelay and then runs the hurt stage, so the state changes are still
// applied.
void GameFight::playAttack(FightRole* actor) {
    const FightOperation& op = m_current;
    auto* hurt = engine::CallFunc::create(this, &GameFight::onHurtEffect);
    switch (op.m_effectKind) {
        case fight::kAttackAndHurt:
        case fight::kProjectile: {
            engine::Sprite* attack = effectSprite(op.m_effectName + "_attack");
            if (!attack) {
                runAction(engine::Sequence::create(engine::DelayTime::create(kMissingEffectDelay), hurt));
                return;
            }
            auto* next = op.m_effectKind == fight::kProjectile
                             ? engine::CallFunc::create(this, &GameFight::onFlyEffect)
                             : hurt;
            attack->runAction(engine::Sequence::create(packer().getAnimate(op.m_effectName + "_attack"),
                                                       engine::RemoveSelf::create(true), next));
            actor->addChild(attack);
            return;
        }
        case fight::kWholeWindow: {
            // Taken directly from the packer, as effectSprite would set the fixed scale; the
            // mirroring is therefore repeated below.
            engine::Sprite* sweep = packer().getAnimateSprite(op.m_effectName);
            if (!sweep) {
                runAction(engine::Sequence::create(engine::DelayTime::create(kMissingEffectDelay), hurt));
                return;
            }
            engine::Size win = engine::Director::instance().winSize();
            engine::Size size = sweep->contentSize();
            sweep->setPosition(windowCentre());
            // Width and height are stretched separately to cover the window: in 960 x 640 a 320 x
            // 320 picture gets 3 and 2. An empty picture is left unscaled, which avoids a division
            // by zero.
            if (size.width > 0 && size.height > 0) {
                sweep->setScaleX(win.width / size.width);
                sweep->setScaleY(win.height / size.height);
            }
            if (op.m_actorSide == fight::kMirroredSide) sweep->setFlipX(true);
            sweep->runAction(engine::Sequence::create(packer().getAnimate(op.m_effectName),
                                                      engine::RemoveSelf::create(true), hurt));
            addChild(sweep, 0);
            return;
        }
        default: {
            // The name is the model key plus a suffix: for the key "a1" an attack plays
            // "a1_gongji", a skill or quiet skill "a1_jineng".
            std::string name = actor->modelKey() + (op.m_type == fight::kAttack ? "_gongji" : "_jineng");
            // The callback holds weak references because the actor or the layer may be gone when
            // the animation ends.
            auto* back = engine::CallFunc::create(
                [weakActor = engine::WeakRef<FightRole>(actor), weakSelf = engine::WeakRef<GameFight>(this)] {
                    if (auto a = weakActor.lock()) a->changeAtionDaiji();
                    if (auto self = weakSelf.lock()) self->onHurtEffect();
                });
            // Without a sprite there is nothing to animate on the actor, so the layer carries the
            // wait and the same callback.
            if (actor->getSprite()) {
                actor->stopAndRunAction(engine::Sequence::create(animationOrWait(name), back));
            } else {
                runAction(engine::Sequence::create(engine::DelayTime::create(kMissingEffectDelay), back));
            }
            return;
        }
    }
}

// The caption runs beside the skill and nothing waits for it. It stands fully visible for one
// second, fades during the next, rises 40 units over the two together, and then removes itself.
void GameFight::showCaption(FightRole* actor) {
    auto* caption = engine::Label::create(m_current.m_caption, "Helvetica-Bold", 47.8f);
    caption->setColor({255, 255, 0});
    caption->setAnchorPoint({0.5f, 0.5f});
    if (m_current.m_effectKind == fight::kWholeWindow) {
        caption->setPosition(windowCentre());
    } else {
        caption->setPosition(actor->positionX(), actor->positionY() - 50);
    }
    caption->runAction(engine::Sequence::create(
        engine::Spawn::create(
            engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeOut::create(1.0f)),
            engine::MoveBy::create(2.0f, {0, 40})),
        engine::RemoveSelf::create(true)));
    addChild(caption, kCaptionZOrder);
}

void GameFight::onFlyEffect() {
    // The references are weak and an animation has run since they were set, so both are looked up
    // again before use.
    FightRole* actor = m_actor.get();
    FightRole* target = m_target.get();
    if (!actor || !target) {
        continueAfter(kMissingEffectDelay);
        return;
    }
    // The actor's animation and the projectile start together. Only the projectile's sequence
    // leads on to the hurt stage, so this one must not call it too.
    actor->stopAndRunAction(
        engine::Sequence::create(animationOrWait(actor->modelKey() + "_jineng"),
                                 engine::CallFunc::create(actor, &FightRole::changeAtionDaiji)));
    auto* hurt = engine::CallFunc::create(this, &GameFight::onHurtEffect);
    engine::Sprite* fly = effectSprite(m_current.m_effectName + "_fly");
    if (!fly) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kMissingEffectDelay), hurt));
        return;
    }
    // The sprite is a child of the target, so its position counts from the target's origin. An
    // actor at (200, 300) and a target at (700, 400) give way (500, 100): the sprite starts at
    // (-500, -100) and the move ends at (0, 0).
    engine::Vec2 way = target->position() - actor->position();
    fly->setPosition(-way);
    fly->runAction(engine::Sequence::create(packer().getAnimate(m_current.m_effectName + "_fly"),
                                            engine::MoveBy::create(kFlight, way),
                                            engine::RemoveSelf::create(true), hurt));
    target->addChild(fly);
}

void GameFight::onHurtEffect() {
    FightRole* actor = m_actor.get();
    if (!actor || !m_target) {
        continueAfter(kMissingEffectDelay);
        return;
    }
    int type = m_current.m_type;
    // Attack type 2 and both skill types share one effect, however many entries there are; the
    // rest are plain attacks handled entry by entry.
    if (actor->getAttType() == 2 || type == fight::kSkill || type == fight::kQuietSkill) {
        hurtOnHost();
    } else {
        hurtEachEntry();
    }
}

namespace {
std::string hurtName(const FightOperation& op) {
    // Kinds 1 and 4 and the whole-window kind use the bare name. For another kind, "fire" becomes
    // "fire_hurt".
    bool plain = op.m_effectKind == 1 || op.m_effectKind == 4 || op.m_effectKind == fight::kWholeWindow;
    return plain ? op.m_effectName : op.m_effectName + "_hurt";
}
}  // namespace

// Skills and area attacks: one hurt effect, then every state change at once.
void GameFight::hurtOnHost() {
    const FightOperation& op = m_current;
    FightRole* actor = m_actor.get();
    FightRole* target = m_target.get();
    engine::Sprite* effect = nullptr;
    // For these two kinds no hurt sprite is looked up, so a short wait leads on instead.
    if (op.m_effectKind != fight::kOwnAnimation && op.m_effectKind != fight::kWholeWindow)
        effect = effectSprite(hurtName(op));
    if (!effect) {
        continueAfter(kMissingEffectDelay);
    } else {
        FightRole* host = target;
        // An attacker of type 2 with several entries shows the effect over the centre slot of the
        // target's side, provided a visible combatant with a sprite stands there. With a single
        // entry, or for a quiet skill, it stays on the target.
        if (actor->getAttType() == 2 && op.m_states.size() > 1 && op.m_type != fight::kQuietSkill) {
            FightRole* centre = roleAt(op.m_targetSide, fight::kCentreSlot);
            if (centre && centre->isVisible() && centre->getSprite()) host = centre;
        }
        engine::Size size = host->contentSize();
        effect->setPosition(size.width / 2 + 10, size.height / 2 - 50);
        // This sequence carries the replay onward. The sprite is hidden rather than removed at
        // first, because its own actions still have to time the rest and call play().
        effect->runAction(engine::Sequence::create(
            packer().getAnimate(hurtName(op)), engine::Hide::create(), engine::DelayTime::create(kHurtLinger),
            engine::RemoveSelf::create(true), engine::CallFunc::create(this, &GameFight::play)));
        host->addChild(effect);
    }
    // A skill costs the actor all the MP he has: with 80 MP the loss is 80. It is taken before the
    // record's entries are applied, and not for the whole-window kind.
    if (op.m_type == fight::kSkill && op.m_effectKind != fight::kWholeWindow)
        actor->doState(fight::kMpLoss, actor->getMp());
    // Applied now, while the effect is only starting, and also when no effect was found.
    for (const FightState& s : op.m_states) {
        if (FightRole* role = roleAt(s.m_side, s.m_slot)) role->doState(s.m_stateCode, s.m_value);
    }
}

// A plain attack: each state change with its own hurt effect; the first one leads on.
void GameFight::hurtEachEntry() {
    const FightOperation& op = m_current;
    FightRole* target = m_target.get();
    // With no entry there is no first effect to call play(), so the wait has to do it.
    if (op.m_states.empty()) {
        continueAfter(kMissingEffectDelay);
        return;
    }
    std::string name = hurtName(op);
    engine::Size size = target->contentSize();
    for (std::size_t i = 0; i < op.m_states.size(); ++i) {
        const FightState& s = op.m_states[i];
        // Only entry 0 schedules play(). With three entries, the first leads on through its effect
        // or through continueAfter, while entries 1 and 2 just show and vanish. If each led on,
        // one operation would call play() three times.
        bool first = i == 0;
        FightRole* role = roleAt(s.m_side, s.m_slot);
        if (!role) {
            if (first) continueAfter(kMissingEffectDelay);
            continue;
        }
        role->doState(s.m_stateCode, s.m_value);
        // Only HP changes get a hurt picture; other state codes are applied without one.
        bool shows = op.m_effectKind != fight::kOwnAnimation &&
                     (s.m_stateCode == fight::kHpLoss || s.m_stateCode == fight::kHpGain);
        engine::Sprite* effect = shows ? effectSprite(name) : nullptr;
        if (!effect) {
            if (first) continueAfter(kMissingEffectDelay);
            continue;
        }
        effect->setPosition(size.width / 2 + 10, size.height / 2 - 50);
        if (first) {
            effect->runAction(engine::Sequence::create(
                packer().getAnimate(name), engine::Hide::create(), engine::DelayTime::create(kHurtLinger),
                engine::RemoveSelf::create(true), engine::CallFunc::create(this, &GameFight::play)));
        } else {
            effect->runAction(
                engine::Sequence::create(packer().getAnimate(name), engine::RemoveSelf::create(true)));
        }
        role->addChild(effect);
    }
}
