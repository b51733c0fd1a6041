/*
 * Shows the meditating figure and runs the exchange that ends the meditation. Building the layer
 * loads the animations, registers the reply handlers and sends the start. A touch then asks the
 * server for the state so far, the answer becomes a yes/no dialog, and yes sends the end. The
 * layer removes itself only when the end reply arrives, so until then a further touch can ask
 * again.
 */
#include "general/realair/GameRepairLayer.h"

#include <fmt/printf.h>

#include "base/AnimatePacker.h"
#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/CompositeActions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "general/realair/GameRealAirLayer.h"
#include "general/realair/RealAirMessages.h"

namespace {
constexpr int kOrange = 0xFF7F00;
constexpr int kRaisedPriority = -130;
constexpr long long kMinute = 60000;

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}
}  // namespace

GameRepairLayer* GameRepairLayer::create() {
    return engine::create<GameRepairLayer>();
}

bool GameRepairLayer::init() {
    if (!GameLayer::init()) return false;
    GameLayerManager* manager = GameLayerManager::instance();
    // Without a manager the role falls back to 0, which still gives well-formed names such as
    // meditation/bd_tx_dz_0.xml.
    int role = manager ? manager->m_userData.m_roleModelId : 0;
    m_animationFile = fmt::sprintf("meditation/bd_tx_dz_%d.xml", role);
    packer().loadAnimations(m_animationFile);
    engine::Vec2 at{engine::Director::instance().winSize().width - 65, 50};
    engine::Sprite* figure = place::sprite(this, fmt::sprintf("bd_tx_dz_%d_01.png", role), {.position = at});
    figure->setFlipX(true);
    if (engine::Animate* sitting = packer().getAnimate(fmt::sprintf("bd_tx_dz_%d", role)))
        figure->runAction(engine::RepeatForever::create(sitting));
    packer().loadAnimations(GameRealAirLayer::kEffects);
    if (engine::Sprite* effect = packer().getAnimateSpriteLoop(GameRealAirLayer::kEffect, false)) {
        effect->setPosition(at);
        addChild(effect, 2);
    }
    m_handlers.on({msg::kRepairAsk, msg::kRepairEnd}, &GameRepairLayer::onMsg);
    sendUnlocked(msg::kRepairStart);
    setTouchEnabled(true);
    return true;
}

GameRepairLayer::~GameRepairLayer() {
    m_handlers.clear();
    // Pairs with the two loads in init; m_animationFile was kept as a member so that the same name
    // can be given back here.
    packer().freeAnimations(m_animationFile);
    packer().freeAnimations(GameRealAirLayer::kEffects);
}

void GameRepairLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, kRaisedPriority, true);
}

bool GameRepairLayer::onTouchBegan(engine::Touch*) {
    // Two gates keep the questions single: awaiting() covers the time until the answer comes,
    // questionUp() the time the dialog is on screen.
    if (!m_asks.awaiting() && !questionUp()) m_asks.askUnlocked(true);
    return false;
}

bool GameRepairLayer::questionUp() const {
    GameDialog* question = m_question.get();
    // The weak reference may still reach a dialog that has been taken down, so having a parent is
    // what counts as being up.
    return question && question->parent();
}

void GameRepairLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() == msg::kRepairAsk) {
        // An answer the book does not accept, or one that comes while a dialog stands, is dropped
        // before its fields are read.
        if (!m_asks.answer() || questionUp()) return;
        long long millis = message->getInt64();
        int qi = message->getInt32();
        m_question =
            GameDialog::create(fmt::sprintf("您已经打坐<font color='#%X'>%d</font>分钟，一共得到了<font "
                                            "color='#%X'>%d</font>点真气。您确定要结束打坐吗?",
                                            kOrange, millis / kMinute, kOrange, qi),
                               this, &GameRepairLayer::dialogSendEndRepairCallback);
    } else if (message->getMsgId() == msg::kRepairEnd) {
        int qi = message->getInt32();
        // The overlay goes, whatever has come over it since.
        engine::RefPtr<GameRepairLayer> keep(this);
        // Removal may release the last other reference to the layer; keep holds it until this
        // handler returns.
        GameLayerManager::removeLayer(this, false);
        GameScene::popMessage(fmt::sprintf("得到了%d点真气", qi));
    }
}

void GameRepairLayer::dialogSendEndRepairCallback(bool yes) {
    if (yes) sendUnlocked(msg::kRepairEnd);
}
