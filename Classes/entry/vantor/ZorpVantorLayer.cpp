/*
 * Shows the membership window and keeps its two gift buttons in step with the server. Entering
 * registers the handlers, builds a panel with both gifts disabled and asks for the state; the
 * answer stores the introduction text and, for a member, sets the gift buttons. A gift's reply
 * goes to the reward reader and then leads to a new state request, so the buttons change on the
 * server's word and not on the press. The buy button leads through a question to the payment page
 * in the browser.
 */
#include "entry/vantor/ZorpVantorLayer.h"

#include <fmt/format.h>

#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/GameScrollViewDialog.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "ui/UIButtonObject.h"

namespace {

constexpr const char* kBackground = "firstrecharge/vantor_bg.png";
constexpr const char* kGiftUp = "firstrecharge/vantor_lingqu0.png";
constexpr const char* kGiftDown = "firstrecharge/vantor_lingqu1.png";
constexpr const char* kGiftTaken = "firstrecharge/vantor_lingqu2.png";
constexpr float kIntroWidth = 694;
constexpr float kIntroHeight = 518;

engine::Size winSize() {
    return engine::Director::instance().winSize();
}

}  // namespace

ZorpVantorLayer* ZorpVantorLayer::create() {
    return engine::create<ZorpVantorLayer>();
}

bool ZorpVantorLayer::init() {
    engine::Size win = winSize();
    if (!initWithConfig(kBackground, win.width, win.height)) return false;
    // The close button hangs on the layer itself, not on the tagged panel, so it survives
    // drawPanel and onExit, which remove that panel.
    UIButtonObject* close =
        UIButtonObject::create("firstrecharge/vantor_close0.png", "firstrecharge/vantor_close1.png", this,
                               &ZorpVantorLayer::closeButtonEvent);
    if (!close) return false;
    close->setPosition(win.width - 50, win.height - 50);
    addChild(close, 1);
    return true;
}

void ZorpVantorLayer::onEnter() {
    GameImageLayer::onEnter();
    setTouchEnabled(true);
    // Handlers and panel both come before the request: the answer needs a handler to reach onMsg
    // and buttons in place for onState to set.
    m_handlers.on({msg::kVantorState, msg::kVantorGift2, msg::kVantorGift1}, &ZorpVantorLayer::onMsg);
    drawPanel();
    requestOpenLayer();
}

void ZorpVantorLayer::onExit() {
    m_handlers.off(msg::kVantorState);
    m_handlers.off(msg::kVantorGift2);
    m_handlers.off(msg::kVantorGift1);
    removeAllChildrenByTag(kPanelTag);
    GameImageLayer::onExit();
}

// Rebuilds everything under kPanelTag from nothing. The buttons carry small tags from 0 to 3 that
// are looked up inside this panel, so they need to be unique just among its children.
void ZorpVantorLayer::drawPanel() {
    removeAllChildrenByTag(kPanelTag);
    engine::Size win = winSize();
    auto* panel = engine::Node::create();
    panel->setContentSize(win);
    addChild(panel, 1, kPanelTag);

    auto button = [this, panel](const char* up, const char* down, int tag, engine::Vec2 anchor,
                                engine::Vec2 at) {
        UIButtonObject* b = UIButtonObject::create(up, down, this, &ZorpVantorLayer::onButtonCallBack);
        b->setAnchorPoint(anchor);
        b->setPosition(at);
        b->setTag(tag);
        panel->addChild(b);
        return b;
    };
    UIButtonObject* gift1 =
        button(kGiftUp, kGiftDown, kGift1Tag, {1, 1}, {win.width / 2 + 60, win.height / 2 - 120});
    UIButtonObject* gift2 =
        button(kGiftUp, kGiftDown, kGift2Tag, {1, 0.5f}, {win.width - 80, win.height / 2});
    // Neither gift can be pressed until a state answer for a member enables it; without membership
    // both stay as they are here.
    gift1->setEnabled(false);
    gift2->setEnabled(false);
    button("firstrecharge/vantor_kaitong0.png", "firstrecharge/vantor_kaitong1.png", kBuyTag, {1, 1},
           {gift2->positionX(), gift2->positionY() - 120});
    // gift2 is anchored at its right edge, so its x less its width is its left edge. In a window
    // 1000 wide with a button 150 wide that is 920 - 150 = 770, where this button's left edge is
    // put too.
    button("firstrecharge/vantor_btn_jieshao.png", "firstrecharge/vantor_btn_jieshao1.png", kIntroTag,
           {0, 0.5f}, {gift2->positionX() - gift2->contentSize().width, win.height - 180});
    drawStatus(panel);
}

void ZorpVantorLayer::drawStatus(engine::Node* panel) {
    // The level shown is the player record's; the gifts follow the server's answer.
    GameLayerManager* manager = GameLayerManager::instance();
    // Without a layer manager the level counts as 0 and the no-membership picture is drawn. The
    // level is read while the panel is being built; a state answer sets the gift buttons but does
    // not redraw this line.
    int level = manager ? manager->m_userData.m_membershipLevel : 0;
    engine::Vec2 at{80, winSize().height - 180};
    if (level < 1) {
        place::sprite(panel, "firstrecharge/txt2.png", {.position = at, .anchor = {0, 0.5f}});
        return;
    }
    engine::Sprite* title =
        place::sprite(panel, "firstrecharge/txt1.png", {.position = at, .anchor = {0, 0.5f}});
    // The level picture starts where the title ends: a title 200 wide at x 80 puts it at 280. Each
    // level from 1 up needs its own picture file, since the number goes into the name.
    place::sprite(panel, fmt::format("firstrecharge/vantor_{}.png", level),
                  {.position = {at.x + title->contentSize().width, at.y}, .anchor = {0, 0.5f}});
}

// Null before the panel is built and after onExit has removed it, so callers test the result.
UIButtonObject* ZorpVantorLayer::button(int tag) const {
    engine::Node* panel = getChildByTag(kPanelTag);
    return panel ? dynamic_cast<UIButtonObject*>(panel->getChildByTag(tag)) : nullptr;
}

void ZorpVantorLayer::requestOpenLayer() {
    m_stateAsks.askLocked(true);
}

void ZorpVantorLayer::onButtonCallBack(engine::Ref* sender, uint32_t) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    switch (node->tag()) {
        case kBuyTag:
            GameDialog::create(kBuyQuestion, this, &ZorpVantorLayer::onGoBuyVantor);
            break;
        case kGift1Tag:
            sendLocked(msg::kVantorGift1);
            break;
        case kGift2Tag:
            sendLocked(msg::kVantorGift2);
            break;
        case kIntroTag:
            // The introduction comes with the state answer; until then, or if the server sends
            // none, the press does nothing.
            if (!m_introText.empty()) {
                GameLayerManager::addLayer(
                    GameScrollViewDialog::create(m_introText, static_cast<int>(kIntroWidth),
                                                 static_cast<int>(kIntroHeight), kIntroTitle),
                    false);
            }
            break;
        default:
            break;
    }
}

std::string ZorpVantorLayer::payPageAddress() {
    // The values go into the query unescaped, which works while the constants hold just letters,
    // digits and underscores.
    return fmt::format("{}?m=buy&c={}&pf={}&aid={}", kPayPage, kProductCode, kPlatform, kAppId);
}

void ZorpVantorLayer::onGoBuyVantor(bool confirmed) {
    if (confirmed) openURL(payPageAddress());
}

void ZorpVantorLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() == msg::kVantorState) {
        onState(message);
        return;
    }
    // Both gift replies carry the same reward block, so one path serves them. The state is asked
    // for afterwards to learn which gifts are still open.
    GameScene::readRewardMsg(message);
    requestOpenLayer();
}

void ZorpVantorLayer::onState(InputMessage* message) {
    // An answer this window has no open request for is dropped before anything is read from it.
    if (!m_stateAsks.answer()) return;
    VantorState state;
    readVantorState(state, message);
    // Kept before the level test, so that a player without membership can read the introduction
    // too.
    m_introText = state.intro;
    if (state.level <= 0) return;
    if (UIButtonObject* gift1 = button(kGift1Tag)) gift1->setEnabled(state.gift1, kGiftTaken);
    if (UIButtonObject* gift2 = button(kGift2Tag)) gift2->setEnabled(state.gift2, kGiftTaken);
}

void ZorpVantorLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
