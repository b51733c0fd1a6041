/*
 * Offers two ways to draw a prize and shows the flag count and the gold price that the server
 * sends. A flag draw is requested at once, while a gold draw first goes through a dialog and a
 * check of the player's gold. Both end in requestGetReward(), whose answer is handed on as a
 * reward message and followed by a new request for count and price. The buttons and texts live
 * from onEnter() to onExit().
 */
#include "battle/campwar/RewardLayer.h"

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "battle/campwar/CampWarMessages.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/text/Label.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr int kFlagDraw = 0, kGoldDraw = 1;
constexpr int kFlagsTag = 100, kPriceTag = 101;
constexpr float kTextSize = 23.8f;

void placeText(engine::Node* parent, const std::string& text, float y, int tag) {
    float width = parent->contentSize().width;
    // The text wraps 100 short of the parent's width and is centred: in a parent 400 wide it gets
    // 300, around x = 200.
    engine::Label* label = engine::Label::create(text, place::kFont, kTextSize, engine::Size{width - 100, 0},
                                                 engine::TextAlign::Center, engine::VerticalAlign::Center);
    label->setPosition(width / 2, y);
    place::replaceChild(parent, tag, label, 2);
}
}  // namespace

RewardLayer* RewardLayer::create() {
    return engine::create<RewardLayer>();
}

bool RewardLayer::init() {
    return initPopup("势力战奖励");
}

void RewardLayer::onEnter() {
    CampWarPopup::onEnter();
    m_handlers.on(msg::kCampWarLottery, &RewardLayer::responeOpenRewardLayer);
    m_handlers.on(msg::kCampWarDraw, &RewardLayer::responeGetReward);
    float x = contentSize().width / 2;
    m_flagBtn = UIButtonObject::createDefault(this, &RewardLayer::uiButtonEvent, "战旗抽奖");
    m_flagBtn->setAnchorPoint({0.5f, 0});
    m_flagBtn->setPosition(x, 300);
    place::replaceChild(this, 1, m_flagBtn, 2);
    m_goldBtn = UIButtonObject::createDefault(this, &RewardLayer::getRewardBtnWithGoldCallBack, "元宝抽奖");
    m_goldBtn->setAnchorPoint({0.5f, 0});
    m_goldBtn->setPosition(x, 80);
    place::replaceChild(this, 2, m_goldBtn, 2);
    requestOpenRewardLayer();
}

void RewardLayer::onExit() {
    m_handlers.clear();
    for (int tag : {1, 2, kFlagsTag, kPriceTag}) removeAllChildrenByTag(tag);
    // Null marks that the buttons are gone with the children; responeOpenRewardLayer() tests it
    // before touching them.
    m_flagBtn = nullptr;
    m_goldBtn = nullptr;
    CampWarPopup::onExit();
}

void RewardLayer::requestOpenRewardLayer() {
    sendLocked(msg::kCampWarLottery);
}

void RewardLayer::responeOpenRewardLayer(InputMessage* message) {
    // The flag count comes before the price in the message, so these two reads must keep their
    // order.
    int flags = message->getInt32();
    m_price = message->getInt32();
    if (!m_flagBtn) return;
    if (flags == 0) {
        m_flagBtn->setEnabled(false, {});
        m_goldBtn->setEnabled(true, {});
    } else if (flags > 0) {
        m_goldBtn->setEnabled(false, {});
    }
    placeText(this, fmt::sprintf("您获得战旗:%d", flags), 400, kFlagsTag);
    placeText(this, fmt::sprintf("未获得战旗也可以每次花费%d元宝抽奖哦", m_price), 200, kPriceTag);
}

void RewardLayer::uiButtonEvent(engine::Ref*, uint32_t) {
    requestGetReward(kFlagDraw);
}

void RewardLayer::getRewardBtnWithGoldCallBack(engine::Ref*, uint32_t) {
    GameDialog::create(fmt::sprintf("是否花费<font color='#FFFF00'>%d元宝</font>进行抽奖?", m_price), this,
                       &RewardLayer::closeTipHandle);
}

void RewardLayer::closeTipHandle(bool ok) {
    // The gold is checked only after a yes, and the request goes out only if both hold; a no ends
    // here without a message to the server.
    if (ok && GameLayerManager::checkGold(this, m_price)) requestGetReward(kGoldDraw);
}

void RewardLayer::requestGetReward(int kind) {
    sendLocked(msg::kCampWarDraw, kind);
}

void RewardLayer::responeGetReward(InputMessage* message) {
    GameScene::readRewardMsg(message);
    // A draw may change the flag count, so the texts are filled from a fresh answer and not
    // reckoned here.
    requestOpenRewardLayer();
}
