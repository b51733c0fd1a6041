/*
 * Builds the two-panel recharge window and redraws it from the server's goods answer. Entering the
 * window asks for the goods; an accepted answer fills the offer list, the player's total and two
 * flags, and then both content nodes are emptied and drawn anew. A buy button carries its offer's
 * place in the list as its tag, which leads the click back to the id and price handed to the
 * platform helper. A gift code goes to the server directly, and its result starts another ask for
 * the goods.
 */
#include "entry/recharge/GameRechargeLayer.h"

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameLabelTTF.h"
#include "base/GamePasteboard.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/resources/Settings.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "entry/platform/PlatformHelper.h"
#include "entry/spree/GameSpreeNewLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {

constexpr const char* kTitle = "充值";
constexpr float kCaptionSize = 19.8f;
constexpr float kRulesSize = 19.8f;
constexpr float kLineSize = 23.8f;
constexpr const char* kDivider = "1_15.png";
constexpr const char* kGiftCodeUp = "ui/menu/mm_6_1.png";
constexpr const char* kGiftCodeDown = "ui/menu/mm_6_2.png";

GameLayerManager* manager() {
    return GameLayerManager::instance();
}

// A caption in the small font and its value just to its right, in a box or as plain text; `at`
// and `anchor` place the caption.
void captionWithValue(engine::Node* parent, std::string_view caption, int value, engine::Vec2 at,
                      engine::Vec2 anchor, bool boxed) {
    // The caption is made first because the value's place depends on its measured size.
    engine::Label* label = place::label(parent, caption, kCaptionSize, {.position = at, .anchor = anchor});
    engine::Size size = label->contentSize();
    // Finds the middle of the caption's right edge for whichever anchor was used. A caption of 100
    // by 20 at (40, 500) with anchor (0, 1) hangs down from its top left corner, so the result is
    // (140, 490).
    engine::Vec2 right{at.x + size.width * (1 - anchor.x), at.y + size.height * (0.5f - anchor.y)};
    if (!boxed) {
        place::label(parent, std::to_string(value), kCaptionSize, {.position = right, .anchor = {0, 0.5f}});
        return;
    }
    auto* box = engine::create<GameTTFLabelTextSprite>(std::to_string(value), true);
    if (!box) return;
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(right.x + 5, right.y);
    parent->addChild(box);
}

// A rich-text line anchored by its top centre.
GameLabelTTF* lineUnder(engine::Node* parent, std::string_view text, engine::Vec2 topCentre) {
    GameLabelTTF* line = GameLabelTTF::create(text, place::kFont, kLineSize);
    if (!line) return nullptr;
    // Hanging from the top edge lets a caller stack lines by subtracting one line height for each,
    // without knowing the picture or text above.
    line->setAnchorPoint({0.5f, 1});
    line->setPosition(topCentre);
    parent->addChild(line);
    return line;
}

// Only points at the window and does not keep it alive: init sets it and the destructor clears it.
GameRechargeLayer* g_shared = nullptr;

}  // namespace

GameRechargeLayer* GameRechargeLayer::create() {
    return engine::create<GameRechargeLayer>();
}

GameRechargeLayer* GameRechargeLayer::SharedInstance() {
    return g_shared;
}

bool GameRechargeLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig(kTitle, win.width, win.height, true)) return false;
    // The 42 taken off the width is three gaps of 14: left of, between and right of the panels. At
    // a width of 1042 each panel is 500 wide, the left one ends at 514 and the right one starts at
    // 528.
    engine::Size panel{(win.width - 42) / 2, win.height - 78};
    UIPanelBox* left = UIPanelBox::create(panel);
    left->setPosition(14, 14);
    addChild(left);
    UIPanelBox* right = UIPanelBox::create(panel);
    right->setPosition(win.width - 14 - panel.width, 14);
    addChild(right);
    // Each panel gets a content node of its own size. Redraws empty only that node, so the panel
    // and whatever else it holds stay untouched.
    auto addContent = [panel](UIPanelBox* box, int tag) {
        engine::Node* content = engine::Node::create();
        content->setContentSize(panel);
        box->addChild(content, 1, tag);
        return content;
    };
    m_leftContent = addContent(left, kLeftContentTag);
    m_rightContent = addContent(right, kRightContentTag);
    m_handlers.on({msg::kRechargeGoods, msg::kGiftCode}, &GameRechargeLayer::onPurchaseGoodsMsg);
    // Set only after the base set-up has succeeded, so a window that failed there is not handed
    // out by SharedInstance.
    g_shared = this;
    return true;
}

GameRechargeLayer::~GameRechargeLayer() {
    // A newer window may have taken the place meanwhile.
    if (g_shared == this) g_shared = nullptr;
    // An order answered after the player closed the window would bring up the payment over
    // whatever he went on to.
    if (PlatformHelper* platform = PlatformHelper::current()) platform->forgetOrders();
}

void GameRechargeLayer::close() {
    GameLayerManager::removeLayer(this, false);
}

void GameRechargeLayer::onEnter() {
    GameDialogBase::onEnter();
    setTouchEnabled(true);
    // Asked on every entry, since onExit empties both contents. Nothing is drawn here: the offers
    // appear when the answer calls refresh.
    askOwnGoods();
}

void GameRechargeLayer::onExit() {
    m_leftContent->removeAllChildren();
    m_rightContent->removeAllChildren();
    // The button was a child of the right content and went with the other children, so the pointer
    // must not outlive them.
    m_giftCodeButton = nullptr;
    GameDialogBase::onExit();
}

// Being static, this has no window's book to enter the ask in, unlike askOwnGoods.
void GameRechargeLayer::askGoods() {
    sendUnlocked(msg::kRechargeGoods, std::string_view(kGoodsAsk));
}

void GameRechargeLayer::askOwnGoods() {
    m_goodsAsks.askUnlocked(true, std::string(kGoodsAsk));
}

// ---- Replies ----

void GameRechargeLayer::onPurchaseGoodsMsg(InputMessage* message) {
    if (message->getMsgId() == msg::kGiftCode) {
        // The result names its own code: it is told whichever window asked it.
        GameScene::popMessage(message->getUTF8String(), kCaptionSize);
        // The reply is read only as a text, so accepted and refused codes look alike here and both
        // lead to a fresh goods list.
        askOwnGoods();
        return;
    }
    onGoods(message);
}

void GameRechargeLayer::onGoods(InputMessage* message) {
    // The book of asks decides first. An answer it turns down is dropped before a single field is
    // read, so the offers and the player's total stay as they were.
    if (!m_goodsAsks.answerOr(true)) return;
    // The reads follow the message's order: the counted offers, the total, a text, then two flags.
    // Each read moves on through the message, so even the unused text has to be taken out before
    // the flags.
    readCountedList(m_goods, message, readPurchaseGoodsDto);
    int totalBought = message->getInt32();
    // Kept in the player's record and not in the window; drawRight reads it back from there.
    if (GameLayerManager* m = manager()) m->m_userData.m_rechargeTotal = totalBought;
    message->getUTF8String();  // kept by the server for other editions
    m_showGiftCode = message->getbool();
    bool packOffered = message->getbool();
    // Opens the first-purchase pack at most once per window, and only for a player who has bought
    // nothing. The flag is dropped before the pack is made, so later answers do not open it again;
    // while the conditions are not met it stays set, and a later answer may still open the pack.
    if (m_firstPackPending && totalBought == 0 && packOffered) {
        m_firstPackPending = false;
        if (GameSpreeNewLayer* pack = GameSpreeNewLayer::create()) GameLayerManager::addLayer(pack, false);
    }
    refresh();
}

// ---- Drawing ----

void GameRechargeLayer::refresh() {
    drawLeft(m_leftContent);
    drawRight(m_rightContent);
}

void GameRechargeLayer::drawLeft(engine::Node* content) {
    content->removeAllChildren();
    engine::Size size = content->contentSize();
    // Without a layer manager there is no player record, and 0 is shown.
    int gold = manager() ? manager()->m_userData.m_gold : 0;
    captionWithValue(content, "拥有元宝:", gold, {40, size.height - 20}, {0, 1}, true);
    for (std::size_t i = 0; i < m_goods.size(); ++i) drawGoods(content, static_cast<int>(i), m_goods[i]);
}

void GameRechargeLayer::drawGoods(engine::Node* content, int index, const PurchaseGoodsDto& goods) {
    engine::Size size = content->contentSize();
    // Offers fill rows of three, with the middle column on the panel's centre line. Index 4 is
    // column 1 of row 1: x is the centre, and y is 90 + 260 = 350 below the top.
    float x = size.width / 2 - kGoodsColumnStep + static_cast<float>(index % kGoodsPerRow) * kGoodsColumnStep;
    float y = size.height - 90 - static_cast<float>(index / kGoodsPerRow) * kGoodsRowStep;
    engine::Sprite* icon =
        place::sprite(content, fmt::sprintf("item/%s.png", goods.m_icon), {.position = {x, y}});
    // Treats y as the picture's middle, so the text starts 4 below its lower edge however tall the
    // picture is.
    float top = y - icon->contentSize().height / 2 - 4;
    GameLabelTTF* price =
        lineUnder(content, fmt::sprintf("充值<font color='#ffff00'>%d</font>元", goods.m_price), {x, top});
    // The price line's real height spaces all the lines below it; the font size stands in when
    // that line could not be made.
    float lineHeight = price ? price->contentSize().height : kLineSize;
    lineUnder(content, fmt::sprintf("获<font color='#ffff00'>%d</font>元宝", goods.m_gold),
              {x, top - lineHeight});
    if (goods.m_giftGold != 0) {
        lineUnder(content,
                  fmt::sprintf("<font color='#ff0000'>赠送</font><font color='#ffff00'>%d</font>元宝",
                               goods.m_giftGold),
                  {x, top - 2 * lineHeight});
    }
    // Below three lines whether or not the gift line is there, so the buttons of a row align.
    UIButtonObject* buy = UIButtonObject::createDefault(this, &GameRechargeLayer::onBuyClick, "立刻购买");
    buy->setAnchorPoint({0.5f, 1});
    buy->setPosition(x, top - 3 * lineHeight - 10);
    // The tag is the index into m_goods that onBuyClick reads back. It stays right because every
    // goods answer rebuilds the buttons along with the list.
    content->addChild(buy, 1, index);
}

void GameRechargeLayer::drawRight(engine::Node* content) {
    content->removeAllChildren();
    // Cleared together with the children, which included the old button; a new one is set further
    // down.
    m_giftCodeButton = nullptr;
    engine::Size size = content->contentSize();
    const LoginUserData* player = manager() ? &manager()->m_userData : nullptr;
    // Plain values here: the gift-code button sits to their right.
    captionWithValue(content, "当前VIP等级: ", player ? player->m_vipLevel : 0, {10, size.height - 40},
                     {0, 0}, false);
    captionWithValue(content, "累计购买元宝:", player ? player->m_rechargeTotal : 0, {10, size.height - 50},
                     {0, 1}, false);

    // Leaves 40 free below the rules and 120 above for the two captions and the button. In a panel
    // 600 high the rules reach from 40 to 480, with the dividers at 30 and 490.
    engine::Size view{size.width - 20, size.height - 160};
    std::string rules = engine::Settings::instance().getString(kVipRulesKey);
    if (GameLabelTTF* text = GameLabelTTF::create(rules, place::kFont, kRulesSize, view.width)) {
        engine::ScrollView* scroll = createTopScrollView(text, view);
        scroll->setPosition(10, 40);
        content->addChild(scroll);
    }
    place::sprite(content, kDivider,
                  {.position = {size.width / 2, 40 + view.height + 10}, .anchor = {0.5f, 0}})
        ->setRotation(270);
    place::sprite(content, kDivider, {.position = {size.width / 2, 30}, .anchor = {0.5f, 1}})
        ->setRotation(90);

    m_giftCodeButton =
        UIButtonObject::create(kGiftCodeUp, kGiftCodeDown, this, &GameRechargeLayer::onPodiumCallback);
    m_giftCodeButton->setAnchorPoint({1, 1});
    m_giftCodeButton->setPosition(size.width - 140, size.height - 10);
    // Hidden and switched off: a hidden button would otherwise still take a tap.
    m_giftCodeButton->setVisible(m_showGiftCode);
    m_giftCodeButton->setEnabled(m_showGiftCode);
    content->addChild(m_giftCodeButton, 1);
}

// ---- Clicks ----

void GameRechargeLayer::onBuyClick(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    int index = button->tag();
    // The tag is checked against the list as it is now, so a tag without an offer buys nothing.
    if (index < 0 || static_cast<std::size_t>(index) >= m_goods.size()) return;
    PlatformHelper::SharedInstance()->Buy(m_goods[index].m_id, m_goods[index].m_price);
}

void GameRechargeLayer::onPodiumCallback(engine::Ref*, uint32_t) {
    GameDialogConfirm::create("请输入礼品码:", this, &GameRechargeLayer::callfuncGameDialogConfirm,
                              engine::EditBoxInputMode::Any, kGiftCodeMaxLength);
}

void GameRechargeLayer::callfuncGameDialogConfirm(engine::Node*, std::optional<std::string> text) {
    // No text means the box was closed, which passes silently; an empty text means it was
    // confirmed with nothing typed, which is told to the player.
    if (!text) return;
    if (text->empty()) {
        GameScene::popMessage("输入礼品码为空", kCaptionSize);
        return;
    }
    std::string code = std::move(*text);
    // Works on the string in place, hence the local copy taken out of the optional before sending.
    GamePasteboard::formatString(code);
    sendUnlocked(msg::kGiftCode, code);
}
