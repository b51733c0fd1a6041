/*
 * Runs a board of ten balloon slots inside an activity dialog and turns touches into prick
 * requests. A touch books its slot in m_pricks; the reply takes that slot back out, counts the
 * prick, bursts the balloon over its reward and starts a hit effect, and the end of the fifth
 * effect refills the board. m_turn and m_pricksThisTurn tie these steps together, so replies and
 * effects left from an earlier filling don't change the new one. The handlers are registered
 * before the opening request goes out, and the board can only be filled once m_page is set.
 */
#include "activity/balloons/ChildrenDay.h"

#include <optional>
#include <string>

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Clock.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr float kTextSize = 19.8f;
constexpr float kFadeSeconds = 1;
constexpr float kEffectHold = 2;
constexpr const char* kHitAnimation = "sk_d_hfps_hurt";

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

constexpr int kColours = 5;

// Chance comes from the one generator that tests can seed.
int balloonColour() {
    // Colours count from 1, as the picture names and the loading loop in buildContent expect.
    return engine::Random::instance().between(1, kColours);
}

std::string balloonPicture(int colour) {
    return fmt::format("activity/balloon_{}.png", colour);
}

// Lays the slots out in two rows of five: slot 4 is at (605, 388), and slot 7 has column 7 % 5 =
// 2, so it is at (345, 228).
engine::Vec2 slotCentre(int i) {
    return {static_cast<float>(i % 5) * 130 + 85, i < 5 ? 388.f : 228.f};
}
}  // namespace

ChildrenDay* ChildrenDay::create(std::string_view title) {
    return engine::create<ChildrenDay>(title);
}

bool ChildrenDay::init(std::string_view title) {
    return initActivityDialog(title);
}

void ChildrenDay::buildContent(engine::Node* content) {
    // Set before anything is drawn: drawTheBalloon and slot() do nothing without it.
    m_page = content;
    m_handlers.on(msg::kBalloonsOpen, &ChildrenDay::onOpen);
    m_handlers.on(msg::kBalloonPrick, &ChildrenDay::onPrick);
    packer().loadAnimations(kEffects);
    // Every colour is loaded with the board: what a visit leaves in the picture cache does not
    // depend on the colours drawn, and a refill finds its pictures ready.
    for (int colour = 1; colour <= kColours; ++colour)
        engine::TextureCache::instance().addImage(balloonPicture(colour));
    drawTheBalloon();
    float w = contentSize().width;
    UIButtonObject* refresh = UIButtonObject::createDefault(this, &ChildrenDay::onRefresh, "免费刷新");
    refresh->setPosition(w / 2 + 220, 50);
    content->addChild(refresh, 1);
    UIButtonObject* rules = UIButtonObject::createDefault(this, &ChildrenDay::onRules, "游戏说明");
    rules->setPosition(w / 2 - 220, 50);
    content->addChild(rules, 1);
    // Stays empty until onOpen finds it by its tag and writes the price. Tag 1000 keeps it clear
    // of the slot tags 0 to 9, which a refill removes.
    place::label(content, "", kTextSize, {.position = {w / 2, 50}, .tag = kPriceTag}, kOrange);
    setTouchEnabled(true);
    sendLocked(msg::kBalloonsOpen);
}

void ChildrenDay::dropContent() {
    packer().freeAnimations(kEffects);
    // Effects in flight go with the content; a late prick reply only toasts.
    m_page = nullptr;
    // The effects are children of the dialog, not of the content, so they have to be removed by
    // their own tag.
    removeAllChildrenByTag(kEffectTag);
}

void ChildrenDay::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

engine::Node* ChildrenDay::slot(int i) const {
    return m_page && i >= 0 && i < kSlots ? m_page->getChildByTag(i) : nullptr;
}

// Starts a turn on the client alone, without a request. The count goes back to 0 and m_turn moves
// on, which turns the end of every older effect into a mere clean-up.
void ChildrenDay::drawTheBalloon() {
    if (!m_page) return;
    m_pricksThisTurn = 0;
    ++m_turn;
    // A prick still unanswered was of the old board: its reply, if late, only toasts, and one
    // still waiting to leave is not sent.
    m_pricks.forget();
    // A slot's balloon and reward are its children and leave with it.
    for (int i = 0; i < kSlots; ++i) m_page->removeAllChildrenByTag(i);
    for (int i = 0; i < kSlots; ++i) {
        auto* slot = engine::Node::create();
        slot->setContentSize(kSlotSize);
        slot->setAnchorPoint({0.5f, 0.5f});
        slot->setPosition(slotCentre(i));
        m_page->addChild(slot, 0, i);
        // The balloon hangs from the slot's top left corner, (0, 96), and carries a tag so that a
        // touch can tell a whole balloon from a burst one.
        place::sprite(slot, balloonPicture(balloonColour()),
                      {.position = {0, kSlotSize.height}, .anchor = {0, 1}, .tag = kBalloonTag});
    }
}

// Counts unanswered pricks as well, so quick touches cannot ask for more than a turn holds: three
// answered and two awaited make five, and a sixth touch is ignored.
int ChildrenDay::pricksAskedThisTurn() const {
    int asked = m_pricksThisTurn;
    for (int i = 0; i < kSlots; ++i) {
        if (m_pricks.awaiting(i)) ++asked;
    }
    return asked;
}

// Claims the touch whether or not it hits a balloon.
bool ChildrenDay::onTouchBegan(engine::Touch* touch) {
    if (pricksAskedThisTurn() >= kPricksPerTurn) return true;
    for (int i = 0; i < kSlots; ++i) {
        engine::Node* s = slot(i);
        // A balloon whose prick is unanswered is not pricked twice.
        if (!s || !s->getChildByTag(kBalloonTag) || m_pricks.awaiting(i)) continue;
        // Tested in the slot's own coordinates, edges included. Slots are 96 wide and 130 apart,
        // so at most one can match and the search stops there.
        engine::Vec2 at = s->convertToNodeSpace(touch->location());
        if (at.x < 0 || at.y < 0 || at.x > kSlotSize.width || at.y > kSlotSize.height) continue;
        m_pricks.askLocked(i);
        break;
    }
    return true;
}

void ChildrenDay::onOpen(InputMessage* message) {
    // Price and text are read in message order and kept even when the content is gone; only the
    // label needs the page.
    m_price = message->getInt32();
    m_explanation = message->getUTF8String();
    if (!m_page) return;
    if (auto* label = dynamic_cast<engine::Label*>(m_page->getChildByTag(kPriceTag)))
        label->setString(fmt::format("花费{}元宝点击气球试身手", m_price));
}

void ChildrenDay::onPrick(InputMessage* message) {
    // The reward is the player's whatever became of the board: it is always told.
    std::string key = GameScene::readRewardMsg(message);
    std::optional<int> asked = m_pricks.answer();
    // Another window's prick, or the board was filled again while the prick was answered: the
    // new turn is not charged for it.
    if (!asked) return;
    engine::Node* pricked = slot(*asked);
    if (!pricked) return;
    // Counted before playHitEffect, which takes the new count as this prick's number.
    ++m_pricksThisTurn;
    pricked->removeAllChildrenByTag(kBalloonTag);
    showReward(pricked, key);
    playHitEffect({pricked->positionX() - 2, pricked->positionY() + 5});
}

// Fades the reward in from nothing over one second. An empty key leaves the slot bare, though the
// prick still counts.
void ChildrenDay::showReward(engine::Node* pricked, const std::string& key) {
    if (key.empty()) return;
    engine::Sprite* reward =
        place::sprite(pricked, fmt::format("item/{}.png", key), {.anchor = {0, 0}, .tag = kRewardTag});
    reward->setOpacity(0);
    reward->runAction(engine::FadeIn::create(kFadeSeconds));
}

void ChildrenDay::playHitEffect(engine::Vec2 at) {
    engine::Animation* animation = nullptr;
    engine::Sprite* effect = packer().getAnimateSprite(kHitAnimation, &animation);
    // An empty sprite stands in for a missing one, because the end of the turn hangs on the action
    // that runs on it.
    if (!effect) effect = engine::Sprite::create();
    effect->setPosition(at);
    effect->setScale(2);
    addChild(effect, 10, kEffectTag);
    // Copied now, since both may have moved on by the time the effect ends.
    int turn = m_turn, prick = m_pricksThisTurn;
    // Weak references let the dialog and the effect go while the action is still waiting; the
    // callback then does nothing.
    engine::WeakRef<engine::Node> weakEffect(effect);
    engine::WeakRef<ChildrenDay> self(this);
    auto over = engine::CallFunc::create([self, weakEffect, turn, prick] {
        engine::RefPtr<ChildrenDay> dialog = self.lock();
        engine::RefPtr<engine::Node> alive = weakEffect.lock();
        // The locked references keep both objects alive while the callback takes the effect off
        // its parent.
        if (dialog && alive) dialog->actionOverCallBack(alive.get(), turn, prick);
    });
    engine::FiniteTimeAction* play = packer().getAnimate(kHitAnimation);
    if (play) {
        effect->runAction(engine::Sequence::create(play, engine::DelayTime::create(kEffectHold), over));
    } else {
        // Without an animation the two second hold still runs, so the fifth prick can still end
        // the turn.
        effect->runAction(engine::Sequence::create(engine::DelayTime::create(kEffectHold), over));
    }
}

// Removes the effect in any case, but refills only for the fifth prick of the current turn. An
// effect started in turn 3 that ends after a refresh finds m_turn at 4 and leaves the new board
// alone.
void ChildrenDay::actionOverCallBack(engine::Node* effect, int turn, int prick) {
    effect->stopAllActions();
    effect->removeFromParent(true);
    if (turn == m_turn && prick == kPricksPerTurn && m_pricksThisTurn == kPricksPerTurn) {
        GameScene::popMessage("本轮扎气球结束!");
        drawTheBalloon();
    }
}

void ChildrenDay::onRefresh(engine::Ref*, uint32_t) {
    drawTheBalloon();
}

// The text comes with the opening reply and is empty before it.
void ChildrenDay::onRules(engine::Ref*, uint32_t) {
    GameDialog::create(m_explanation, nullptr, GameDialog::Callback(), false, "活动说明");
}
