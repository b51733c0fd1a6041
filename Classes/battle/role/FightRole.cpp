/*
 * Shows a fighter's state in battle: bars, stars and name, reactions to hits, status auras and
 * short word pictures. init builds the children from fields set beforehand; afterwards doState
 * routes each state code to the HP, MP, word or aura methods. HP and MP fields change at once,
 * while the bars follow by animation. MP is drawn as three fills of 100 on top of each other,
 * whose movements are queued on the first fill. Aura files are acquired from the battle that owns
 * the fighter and released when the aura goes, so the two calls have to stay paired.
 */
#include "battle/role/FightRole.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "battle/fight/FightEffectFiles.h"
#include "battle/fight/GameFight.h"
#include "common/util/LabelStroke.h"
#include "engine/actions/Actions.h"
#include "engine/text/Label.h"

namespace {

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

constexpr engine::Vec2 kAuraAt{0, -50};
constexpr float kBarStep = 12;
constexpr engine::Color3B kTier2Color{200, 200, 0};
constexpr engine::Color3B kTier3Color{232, 0, 236};
constexpr engine::Color3B kNameOutline{64, 64, 64};

// The name serves both as the stem of the effect file and as the animation inside it; the tag
// finds the aura's sprite again among the fighter's children.
struct Aura {
    int tag;
    const char* name;
};
constexpr const char* kRageAura = "bd_FightPeopleStatus_zf";

// The aura a state code switches, or none.
const Aura* auraOf(int code) {
    static const Aura dizzy{FightRole::kDizzyTag, "bd_FightPeopleStatus_xy"};
    static const Aura shield{FightRole::kShieldTag, "dunpai"};
    static const Aura poison{FightRole::kPoisonTag, "sk_poisoning"};
    static const Aura breaks[4] = {{FightRole::kBreakTags[0], "powufang"},
                                   {FightRole::kBreakTags[1], "pojifang"},
                                   {FightRole::kBreakTags[2], "pofafang"},
                                   {FightRole::kBreakTags[3], "poquanfang"}};
    switch (code) {
        case 5:
            return &dizzy;
        case 11:
        case 12:
            return &shield;
        case 13:
            return &poison;
        case 14:
        case 15:
        case 16:
        case 17:
            // Codes 14 to 17 follow the order of the table: 16 gives breaks[2], "pofafang".
            return &breaks[code - 14];
        default:
            return nullptr;
    }
}

std::string auraFile(std::string_view name) {
    return fmt::format("fight/effects/{}.xml", name);
}

// A step back to full size is instant.
engine::FiniteTimeAction* snapToFullSize() {
    return engine::CallFuncN::create([](engine::Node* node) { node->setScale(1); });
}

}  // namespace

float FightRole::barFraction(double value, double full) {
    // Written as a negation so that a NaN maximum also gives 0, as zero and negative ones do.
    // Otherwise 150 of 200 gives 0.75, and values outside the range are clamped to 0 or 1.
    if (!(full > 0)) return 0;
    return static_cast<float>(std::clamp(value / full, 0.0, 1.0));
}

// Null when there is no owning battle; addBuffEffect then loads through the packer, and nothing is
// released later.
FightEffectFiles* FightRole::effectFiles() const {
    GameFight* owner = m_owner.get();
    return owner ? &owner->effectFiles() : nullptr;
}

engine::Sprite* FightRole::makeBar(std::string_view fill) {
    engine::Sprite* frame = engine::Sprite::create("fight/zd_hp_b.png");
    frame->setAnchorPoint({0.5f, 0.5f});
    engine::Sprite* inside = engine::Sprite::create(fill);
    // The fill is anchored at its left edge, so scaling it in x shortens the bar from the right.
    // The offset of 2 keeps it inside the frame's border.
    inside->setAnchorPoint({0, 0});
    inside->setPosition(2, 2);
    frame->addChild(inside, 1, kFillTag);
    return frame;
}

// The model key, HP, star, type and name fields have to be set before this. Old children are
// removed first, so a repeated call rebuilds the fighter instead of stacking a second set, and MP
// starts again at 0.
void FightRole::init(GameFight* owner) {
    m_owner = owner;
    removeAllChildren(true);

    addShadow();
    m_mp = 0;
    // The bars begin at the origin the figure hangs from.
    addModel();

    // Bars are stacked upward in steps of 12. With stars and an MP bar, MP is at 12, HP at 24 and
    // the name at 30; with neither, HP is at 0 and the name at 6.
    float y = m_star > 0 ? kBarStep : 0;
    if (m_attType == 1) {
        engine::Sprite* mp = makeBar("fight/zd_mp_c.png");
        mp->getChildByTag(kFillTag)->setScaleX(0);
        mp->setPosition(0, y);
        addChild(mp, 0, kMpBarTag);
        y += kBarStep;
    }
    engine::Sprite* hp = makeBar("fight/zd_hp_c.png");
    hp->getChildByTag(kFillTag)->setScaleX(barFraction(m_hp, m_hpMax));
    hp->setPosition(0, y);
    addChild(hp, 0, kHpBarTag);

    engine::Size bar = hp->contentSize();
    for (int i = 0; i < m_star; ++i) {
        engine::Sprite* star = engine::Sprite::createWithSpriteFrameName("1_20.png");
        star->setScale(0.4f);
        star->setAnchorPoint({0, 1});
        // Stars run from the bar's left edge at 0.4 of their width: a 30 wide star under a 120
        // wide bar gives x = -60, -48, -36. Their top is 2 units below the lowest bar.
        star->setPosition(-bar.width / 2 + i * star->contentSize().width * 0.4f,
                          kBarStep - bar.height / 2 - 2);
        addChild(star);
    }

    engine::Label* name = engine::Label::create(fmt::format("{} {}级", m_name, m_level), "Helvetica", 16);
    setLabelStroke(name, kNameOutline);
    name->setColor(m_nameColor);
    name->setAnchorPoint({0.5f, 0});
    name->setPosition(0, y + 6);
    addChild(name);
    if (m_job != 0) {
        engine::Sprite* job = engine::Sprite::create(fmt::format("fight/job{}.png", m_job));
        job->setAnchorPoint({1, 0.5f});
        // As a child of the label, the job picture ends where the text begins, whatever the length
        // of the name.
        job->setPosition(0, name->contentSize().height / 2);
        name->addChild(job);
    }
}

// Decides what follows a hit from the HP at the moment it runs: back to the idle loop, or the
// death pose, a fade and hiding. The fighter is hidden, not removed from its parent.
void FightRole::checkIsDie() {
    if (m_hp > 0) {
        changeAtionDaiji();
        return;
    }
    for (int bar : {kHpBarTag, kMpBarTag}) {
        if (engine::Node* node = getChildByTag(bar)) node->setVisible(false);
    }
    auto* hideSelf = engine::CallFunc::create(this, &FightRole::hide);
    // stopAndRunAction does nothing without a model, so the wait runs on the fighter itself;
    // otherwise it would never be hidden.
    if (!getSprite()) {
        runAction(engine::Sequence::create(engine::DelayTime::create(1.0f), hideSelf));
        return;
    }
    stopAndRunAction(engine::Sequence::create(pose("_siwang"), engine::FadeTo::create(1.0f, 100), hideSelf));
}

// Codes 1 to 4 change numbers and 6 to 10 show a word. The others switch an aura, on for a nonzero
// value and off for 0; a code without an aura is ignored.
void FightRole::doState(int code, int value) {
    switch (code) {
        case 1:
            changeHp(value, false);
            return;
        case 2:
            if (value > 0) addMp(value);
            return;
        case 3:
            subMp(value);
            return;
        case 4:
            changeHp(value, true);
            return;
        case 6:
        case 7:
        case 8:
        case 9:
        case 10:
            showWord(code);
            return;
        default:
            if (auraOf(code)) switchAura(code, value != 0);
            return;
    }
}

// The code must have an aura, because the result of auraOf is used unchecked; doState tests that
// before calling.
void FightRole::switchAura(int code, bool on) {
    const Aura* aura = auraOf(code);
    if (on) {
        addBuffEffect(auraFile(aura->name), aura->name, aura->tag, true);
    } else {
        removeBuffEffect(auraFile(aura->name), aura->tag);
    }
}

void FightRole::showWord(int code) {
    using namespace engine;
    static const char* const pictures[] = {"fight/zd_gjrwtx_05.png", "fight/zd_gjrwtx_04.png",
                                           "fight/zd_gjrwtx_03.png", "fight/zd_gjrwtx_06.png",
                                           "fight/zd_gjrwtx_02.png"};
    // Only codes 6 to 10 fit the table: code 8 takes pictures[2]. A new word needs an entry here
    // as well as a case in doState.
    Sprite* word = Sprite::create(pictures[code - 6]);
    word->setPosition(kAuraAt);
    FiniteTimeAction* steps = nullptr;
    switch (code) {
        case 6:
            word->setScale(0.5f);
            steps = Sequence::create(ScaleTo::create(0.8f, 1.2f), snapToFullSize(), FadeOut::create(1.0f));
            break;
        case 7:
            steps = Sequence::create(FadeIn::create(0.5f), DelayTime::create(0.5f),
                                     ScaleTo::create(0.2f, 0.8f), snapToFullSize(),
                                     ScaleTo::create(0.2f, 0.8f), snapToFullSize(), FadeOut::create(1.0f));
            break;
        case 8:
            steps = Sequence::create(FadeIn::create(0.5f), ScaleTo::create(0.2f, 1.2f), snapToFullSize(),
                                     FadeOut::create(1.0f));
            break;
        case 9:
            steps = Sequence::create(FadeIn::create(0.2f), ScaleTo::create(0.3f, 1.2f), snapToFullSize(),
                                     ScaleTo::create(0.2f, 1.3f), snapToFullSize(), FadeOut::create(1.0f));
            break;
        default:
            steps = Sequence::create(FadeIn::create(0.8f), FadeOut::create(0.5f), FadeIn::create(0.5f),
                                     FadeOut::create(1.0f));
            break;
    }
    // The word removes itself after its last fade, so nothing has to keep track of it.
    word->runAction(Sequence::create(steps, RemoveSelf::create(true)));
    addChild(word, 0);
}

// HP is not clamped here: 30 HP hit for 50 becomes -20, which barFraction shows as an empty bar
// and checkIsDie treats as death. Healing changes the number and the bar but leaves the pose
// alone.
void FightRole::changeHp(int value, bool heal) {
    if (heal) {
        m_hp += static_cast<float>(value);
    } else {
        m_hp -= static_cast<float>(value);
        auto* then = engine::CallFunc::create(this, &FightRole::checkIsDie);
        if (getSprite()) {
            // checkIsDie waits for the end of the hit pose. A second hit in the meantime replaces
            // the sequence together with its callback and brings its own, so the check runs after
            // the last hit with the HP of that time.
            stopAndRunAction(engine::Sequence::create(pose("_shouji"), then));
        } else {
            checkIsDie();
        }
    }
    showNumber(value, heal);
    if (engine::Node* bar = getChildByTag(kHpBarTag)) {
        if (engine::Node* fill = bar->getChildByTag(kFillTag))
            fill->runAction(engine::ScaleTo::create(0.5f, barFraction(m_hp, m_hpMax), 1));
    }
}

// The second and third fills are made when first needed, empty and laid exactly over the first
// one, with the higher tier in front. Null means there is no MP bar, or the tier does not exist
// and `create` is false.
engine::Sprite* FightRole::mpFill(int tag, bool create) {
    engine::Node* bar = getChildByTag(kMpBarTag);
    if (!bar) return nullptr;
    if (auto* fill = dynamic_cast<engine::Sprite*>(bar->getChildByTag(tag))) return fill;
    if (!create) return nullptr;
    engine::Sprite* fill = engine::Sprite::create("fight/zd_mp_c.png");
    fill->setAnchorPoint({0, 0});
    fill->setPosition(2, 2);
    fill->setScaleX(0);
    fill->setColor(tag == kTier2Tag ? kTier2Color : kTier3Color);
    bar->addChild(fill, tag == kTier2Tag ? 2 : 3, tag);
    return fill;
}

// The tiers move one after another on the first tier's fill. A change that comes while one is
// still moving waits for it, so the bars never jump.
void FightRole::runMpSteps(std::vector<engine::FiniteTimeAction*> steps) {
    engine::Sprite* first = mpFill(kFillTag, false);
    if (!first || steps.empty()) return;
    engine::Action* running = first->getActionByTag(kMpActionTag);
    if (running && !running->isDone()) {
        // A stopped action cannot be resumed, so a fresh clone goes in front of the new steps. It
        // starts from its first step again; steps that had already finished scale to the size the
        // fill has and merely take their time.
        auto* again = dynamic_cast<engine::FiniteTimeAction*>(running->clone());
        first->stopAllActions();
        if (again) steps.insert(steps.begin(), again);
    }
    engine::Sequence* sequence = engine::Sequence::create(steps);
    // The tag is how the next change finds the movement still under way.
    sequence->setTag(kMpActionTag);
    first->runAction(sequence);
}

namespace {
engine::FiniteTimeAction* scaleTier(engine::Sprite* fill, double mpInTier) {
    if (!fill) return nullptr;
    // The sequence runs on the first fill, so each step names the fill it really scales. The
    // fraction is clamped, so a tier given more than 100 is simply full.
    return engine::TargetedAction::create(
        fill, engine::ScaleTo::create(0.3f, FightRole::barFraction(mpInTier, 100), 1));
}
}  // namespace

// Fills the touched tiers from the lowest up. From 80, adding 150 gives 230: the first tier goes
// to full, the rage aura appears, the second tier gets 130 and is full, and the third gets 30 and
// stands at 0.3.
void FightRole::addMp(int value) {
    int old = m_mp;
    int now = old + value;
    // Stored before the check for a bar, so fighters without an MP bar still keep their MP count.
    m_mp = now;
    if (!getChildByTag(kMpBarTag)) return;
    std::vector<engine::FiniteTimeAction*> steps;
    if (old <= 99) {
        steps.push_back(scaleTier(mpFill(kFillTag, false), now));
        if (now >= 100) addBuffEffect(auraFile(kRageAura), kRageAura, kRageTag, true);
    }
    if (now >= 101 && old <= 199) steps.push_back(scaleTier(mpFill(kTier2Tag, true), now - 100));
    if (now >= 201 && old <= 299) steps.push_back(scaleTier(mpFill(kTier3Tag, true), now - 200));
    std::erase(steps, nullptr);
    runMpSteps(std::move(steps));
}

// Empties the tiers from the highest down, the reverse of addMp. From 230, taking 150 leaves 80:
// the third tier gets -120 and the second -20, both clamped to empty, then the first shrinks to
// 0.8.
void FightRole::subMp(int value) {
    int old = m_mp;
    int now = old - value;
    m_mp = now;
    if (!getChildByTag(kMpBarTag)) return;
    // The aura goes only when MP falls from 100 or more to below it, matching the crossing at
    // which addMp adds it.
    if (old > 99 && now < 100) removeBuffEffect(auraFile(kRageAura), kRageTag);
    std::vector<engine::FiniteTimeAction*> steps;
    if (old >= 201 && now < 300) steps.push_back(scaleTier(mpFill(kTier3Tag, false), now - 200));
    if (old > 100 && now < 200) steps.push_back(scaleTier(mpFill(kTier2Tag, false), now - 100));
    if (now < 100) steps.push_back(scaleTier(mpFill(kFillTag, false), now));
    // A tier that was never created gives a null step, which must not reach the sequence.
    std::erase(steps, nullptr);
    runMpSteps(std::move(steps));
}

// The file has to be loaded before the sprite is asked for. A looping aura stays until it is
// removed by its tag; a single run removes itself and releases its file when the animation ends.
void FightRole::addBuffEffect(std::string_view path, std::string_view animation, int tag, bool loop) {
    FightEffectFiles* files = effectFiles();
    if (files) {
        files->acquire(path);
    } else {
        packer().loadAnimations(path);
    }
    engine::Sprite* aura = nullptr;
    if (loop) {
        aura = packer().getAnimateSpriteLoop(animation, false);
    } else {
        // The callback runs long after this call, so it keeps its own copy of the path rather than
        // the view, and a weak reference in case the fighter is gone by then.
        std::string file(path);
        aura = packer().getAnimateSpriteEx(
            animation,
            engine::CallFuncN::create([weak = engine::WeakRef<FightRole>(this), file](engine::Node* node) {
                if (auto self = weak.lock()) self->removeBuffEffectEx(node, file);
            }));
    }
    if (!aura) {
        // Nothing shown, so nothing will ever take this user away again.
        if (files) files->release(path);
        return;
    }
    aura->setPosition(kAuraAt);
    // Order 1 puts the aura in front of the model, which is at 0.
    addChild(aura, 1, tag);
}

void FightRole::removeBuffEffect(std::string_view path, int tag) {
    // The release depends on finding the sprite, so switching off an aura that is not showing does
    // not give back a file use that was never taken.
    if (engine::Node* aura = getChildByTag(tag)) removeBuffEffectEx(aura, path);
}

void FightRole::removeBuffEffectEx(engine::Node* aura, std::string_view path) {
    // The sprite leaves the scene before its file is released, so the fighter no longer shows
    // frames from a file it has given up.
    if (aura) aura->removeFromParent(true);
    if (FightEffectFiles* files = effectFiles()) files->release(path);
}
