/*
 * Runs the qi window: replies are read into m_tree, and resetByData writes its values into labels
 * found by tag. The constructor registers the handlers and loads the animations, and initLayer
 * then builds the layout and asks for the tree. Refreshing updates m_tree from its own reply,
 * whereas collecting asks for the whole tree again.
 */
#include "general/realair/GameRealAirLayer.h"

#include <fmt/printf.h>

#include "base/AnimatePacker.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/CompositeActions.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {
constexpr float kToast = 19.8f;
constexpr float kSmall = 17.8f;
constexpr engine::Color3B kBeige{220, 220, 150};
constexpr engine::Color3B kGreen{0, 255, 0};
// The figures here are display text only; editing them changes nothing in how the page behaves.
constexpr const char* kTip =
    "<font color='#FFFF00'>温馨提示:</font>\n1.通过仙树获得的真气存储于丹田真气中,上限为<font "
    "color='#00FF00'>10000</font>点.\n2.无论是否在线,仙树真气每<font color='#00FFFF'>1</font>分钟增加<font "
    "color='#00FF00'>1</font>点,达到<font "
    "color='#00FF00'>999</font>点时自动停止.\n3.使用刷新倍率可领取更多仙树真气,"
    "请及时领取避免浪费.";

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}
}  // namespace

GameRealAirLayer* GameRealAirLayer::create() {
    return engine::create<GameRealAirLayer>();
}

GameRealAirLayer::GameRealAirLayer() {
    m_handlers.on({msg::kRealAirInfo, msg::kRealAirRefresh, msg::kRealAirCollect}, &GameRealAirLayer::onMsg);
    // Loaded before buildLayout takes its effect from the packer, and paired with the
    // freeAnimations in the destructor.
    packer().loadAnimations(kEffects);
}

GameRealAirLayer::~GameRealAirLayer() {
    m_handlers.clear();
    packer().freeAnimations(kEffects);
}

bool GameRealAirLayer::initLayer() {
    // Must succeed first: buildLayout places everything by the content size and title bar height
    // of the finished window.
    if (!initWithConfig("真气", kWidth, kHeight, true)) return false;
    buildLayout();
    // Sent once the labels and buttons exist, so the reply has something to fill.
    sendLocked(msg::kRealAirInfo);
    return true;
}

void GameRealAirLayer::buildLayout() {
    engine::Size in = contentSize();
    float w = in.width, h = in.height;
    engine::Sprite* tree = place::sprite(
        this, "ui/energyTree.png", {.position = {20, h - titleBarHeight() - 15}, .anchor = {0, 1}, .z = 1});
    // The effect may be missing; the tree is then shown without it.
    if (engine::Sprite* effect = packer().getAnimateSpriteLoop(kEffect, false)) {
        effect->setPosition(effect->contentSize().width / 2, 40);
        tree->addChild(effect, 2);
    }
    // Both number boxes start at "0" and are told apart by the tag, through which setText reaches
    // them later.
    auto valueBox = [this, w](int tag, float y) {
        auto* box = engine::create<GameTTFLabelTextSprite>("0", false);
        box->setPosition(w - 90, y);
        addChild(box, 1, tag);
    };
    place::label(this, "丹田真气", place::kTextSize,
                 {.position = {w - 155, 445}, .anchor = {0, 0.5f}, .z = 1}, kBeige);
    valueBox(kStoredTag, 420);
    place::label(this, "仙树真气", place::kTextSize,
                 {.position = {w - 155, 390}, .anchor = {0, 0.5f}, .z = 1}, kBeige);
    valueBox(kTreeTag, 365);
    place::label(this, "+0", place::kToastSize, {.position = {w - 100, 365}, .z = 2, .tag = kBonusTag},
                 kGreen);
    engine::Label* rate =
        place::label(this, "当前倍率", kSmall, {.position = {w - 155, 340}, .anchor = {0, 0.5f}, .z = 1});
    // Starts where the caption ends, using its measured width, so another caption text or size
    // moves it along. The tag must stay for resetByData to find it.
    place::label(this, "x1.0", kSmall,
                 {.position = {w - 155 + rate->contentSize().width, 340},
                  .anchor = {0, 0.5f},
                  .z = 1,
                  .tag = kMultiplierTag},
                 kGreen);
    m_refresh = UIButtonObject::createDefault(this, &GameRealAirLayer::controlRefreshCallback, "元宝刷新");
    m_refresh->setPosition(w - 90, 302);
    // Until the tree comes the price reads 0: a refresh then would be paid at a price never shown.
    m_refresh->setEnabled(false, {});
    addChild(m_refresh, 2, kRefreshTag);
    place::label(this, "每次0元宝刷新", kSmall,
                 {.position = {w - 155, 265}, .anchor = {0, 0.5f}, .z = 1, .tag = kCostTag});
    m_collect = UIButtonObject::createDefault(this, &GameRealAirLayer::controlGetRealAirCallback, "免费领取");
    m_collect->setPosition(w - 90, 228);
    // Stays off until resetByData finds qi on the tree.
    m_collect->setEnabled(false, {});
    addChild(m_collect, 2, kCollectTag);

    UIPanelBox* panel = UIPanelBox::create(w - 40, 180, "ui/UI_06.png");
    panel->setPosition(20, 20);
    addChild(panel, 1);
    // The text starts 5 from the left and is 10 narrower than the panel, leaving 5 on either side;
    // its top lies 10 below the panel's upper edge, 180 - 170.
    if (GameLabelTTF* text = GameLabelTTF::create(kTip, "Helvetica", kSmall, w - 50)) {
        text->setAnchorPoint({0, 1});
        text->setPosition(5, 170);
        panel->addChild(text);
    }
}

// A tag may belong to a number box or a plain label, so both casts are tried and the one that fits
// writes. An unknown tag gives null, both casts fail and nothing happens.
void GameRealAirLayer::setText(int tag, const std::string& text) {
    engine::Node* node = getChildByTag(tag);
    if (auto* box = dynamic_cast<GameTTFLabelTextSprite*>(node)) box->setString(text);
    if (auto* label = dynamic_cast<engine::Label*>(node)) label->setString(text);
}

void GameRealAirLayer::resetByData() {
    setText(kStoredTag, fmt::sprintf("%d", m_tree.storedQi));
    setText(kTreeTag, fmt::sprintf("%d", m_tree.treeQi));
    setText(kBonusTag, fmt::sprintf("+%d", realAirBonus(m_tree)));
    // Always two decimals: a multiplier of 1.5 reads "x1.50", replacing the "x1.0" of the layout.
    setText(kMultiplierTag, fmt::sprintf("x%0.2f", m_tree.multiplier));
    setText(kCostTag, fmt::sprintf("每次%d元宝刷新", m_tree.refreshCost));
    // Recomputed after each reply that changes the tree, so an emptied tree turns collecting off
    // again.
    if (m_collect) m_collect->setEnabled(m_tree.treeQi > 0, {});
}

void GameRealAirLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kRealAirInfo:
            readRealAirTree(m_tree, message);
            // From here on m_tree holds the server's price, so refreshing can be allowed.
            if (m_refresh) m_refresh->setEnabled(true, {});
            resetByData();
            break;
        case msg::kRealAirRefresh:
            GameScene::popMessage("刷新倍率", kToast);
            readRealAirRefresh(m_tree, message);
            resetByData();
            break;
        case msg::kRealAirCollect:
            GameScene::popMessage("领取真气", kToast);
            // This reply is not read into m_tree; the old numbers stay on screen until the tree
            // asked for here arrives.
            sendLocked(msg::kRealAirInfo);
            break;
        default:
            break;
    }
}

void GameRealAirLayer::controlRefreshCallback(engine::Ref*, uint32_t) {
    // Checks against the price last received, the same one the cost label shows; if the check
    // fails, no request is sent.
    if (GameLayerManager::checkGold(nullptr, m_tree.refreshCost)) sendLocked(msg::kRealAirRefresh);
}

void GameRealAirLayer::controlGetRealAirCallback(engine::Ref*, uint32_t) {
    sendLocked(msg::kRealAirCollect);
}

void GameRealAirLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
