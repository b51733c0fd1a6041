/*
 * Builds the re-roll dialog from top to bottom and keeps it in step with the server's answers.
 * init stores the ring's id and the offer, then draw() stacks three panels, each placed from the
 * bottom edge that the one before it returned. The radios set m_payMode, the button sends a
 * request with it, and onMsg stores the answer, clears the dialog and calls draw() again. What
 * must outlast a redraw therefore lives in members, in the bag's record or in the user data, not
 * in the child nodes.
 */
#include "item/bag/GameRingPropertyChangesLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GameLabelTTF.h"
#include "base/util/QualityColor.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "item/bag/GameBagLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelColor.h"
#include "ui/UIRadio.h"
#include "ui/UIRadioGroup.h"

namespace {

constexpr const char* kTitle = "属性调整";
constexpr engine::Color4B kPanelBody{28, 28, 28, 255};
constexpr engine::Color4B kPanelBorder{255, 255, 255, 125};
constexpr float kPanelBorderWidth = 1;
constexpr float kPanelInset = 40;  // the panels are this much narrower than the dialog
// The ring panel's height does not move the panels below it; they follow the icon and the name, so
// a change here needs a look at both.
constexpr float kRingPanelHeight = 116, kPaymentPanelHeight = 140, kBalancePanelHeight = 146;
constexpr float kRingPanelTop = 64;  // below the dialog's top
constexpr engine::Vec2 kIconFromTopLeft{24, 70};
constexpr float kNameSize = 23.8f;
constexpr float kTextSize = 19.8f;
constexpr float kLineGap = 4;
constexpr float kCaptionGap = 4;     // between an attribute's caption and its value
constexpr float kBesideIcon = 10;    // between the icon and the attribute lines
constexpr float kBelowName = 12;     // between the name and the payment panel
constexpr float kBelowPayment = 10;  // between the payment and the balance panel
constexpr float kRadioX = 10, kRadioFromEdge = 36, kRadioCaptionX = 40;
constexpr float kPanelPadding = 10;
constexpr engine::Color3B kBalanceColor{255, 255, 0};
constexpr engine::Color3B kHintColor{255, 127, 0};

// "name+5%", "name+12", "name-3": a fraction shows as a percentage; a negative brings its sign.
std::string attributeText(const AdditionAttributeDto& attribute) {
    // Zero takes the plus sign as well.
    return attribute.m_name + (attribute.m_value >= 0 ? "+" : "") + percentOrPlain(attribute.m_value);
}

}  // namespace

GameRingPropertyChangesLayer* GameRingPropertyChangesLayer::create(GameBagLayer* bag, long long ringId,
                                                                   InputMessage* offer) {
    return engine::create<GameRingPropertyChangesLayer>(bag, ringId, offer);
}

GameRingPropertyChangesLayer::GameRingPropertyChangesLayer() {
    // Registered once for the object's life, not in draw(), which runs again after each roll.
    m_handlers.on(msg::kRingRoll, &GameRingPropertyChangesLayer::onMsg);
}

GameRingPropertyChangesLayer::~GameRingPropertyChangesLayer() = default;

bool GameRingPropertyChangesLayer::init(GameBagLayer* bag, long long ringId, InputMessage* offer) {
    m_bag = bag;
    m_ringId = ringId;
    // Without an offer the prices and points stay 0 and the dialog is still drawn. All of this has
    // to be stored before draw(), which prints it.
    if (offer) {
        RingOffer o;
        readRingOffer(o, offer);
        m_pointsCost = o.pointsCost;
        m_goldCost = o.goldCost;
        m_myPoints = o.myPoints;
    }
    return draw();
}

StoreItemDto* GameRingPropertyChangesLayer::ring() const {
    GameBagLayer* bag = m_bag.get();
    return bag ? bag->listedItem(m_ringId) : nullptr;
}

bool GameRingPropertyChangesLayer::draw() {
    // The ring is tested first, so nothing is built for one the bag does not list, and drawRing
    // can rely on it. The frame is set up here and not in init because onMsg removes it along with
    // the other children.
    if (!ring() || !initWithConfig(kTitle, kWidth, kHeight, true)) return false;
    float nameBottom = drawRing(kHeight - kRingPanelTop);
    float paymentBottom = drawPayment(nameBottom - kBelowName);
    drawBalance(paymentBottom - kBelowPayment);
    return true;
}

UIPanelColor* GameRingPropertyChangesLayer::addPanel(float height, float top) {
    UIPanelColor* panel =
        UIPanelColor::create(kPanelBody, kWidth - kPanelInset, height, kPanelBorder, kPanelBorderWidth);
    // Anchored at the middle of its top edge, a panel grows downwards from `top`, so its bottom is
    // top minus height.
    panel->setAnchorPoint({0.5f, 1});
    panel->setPosition(kWidth / 2, top);
    addChild(panel);
    return panel;
}

float GameRingPropertyChangesLayer::drawRing(float top) {
    // Dereferenced without a test because draw() has just checked it; a new caller would have to
    // do the same.
    const StoreItemDto& ring = *this->ring();
    addPanel(kRingPanelHeight, top);
    engine::Vec2 iconAt{kIconFromTopLeft.x, kHeight - kIconFromTopLeft.y};
    engine::Sprite* icon = place::sprite(this, fmt::sprintf("item/%s.png", ring.m_icon),
                                         {.position = iconAt, .anchor = {0, 1}, .z = 1});
    engine::Size iconSize = icon->contentSize();
    engine::Label* name =
        place::label(this, ring.m_name, kNameSize,
                     {.position = {iconAt.x, iconAt.y - iconSize.height}, .anchor = {0, 1}, .z = 1},
                     getQualityColor(ring.m_quality));
    drawAttributes(ring, {iconAt.x + iconSize.width + kBesideIcon, iconAt.y});
    // With an icon 70 high and a name 28 high this is 448 - 70 - 28 = 350. The payment panel then
    // runs from 338 down to 198, and the balance panel from 188 down to 42.
    return iconAt.y - iconSize.height - name->contentSize().height;
}

void GameRingPropertyChangesLayer::drawAttributes(const StoreItemDto& ring, engine::Vec2 topLeft) {
    // The number of lines is fixed: a ring with fewer additions shows captions with an empty
    // value, and additions past the third are not shown.
    for (int i = 0; i < kAttributeLines; ++i) {
        engine::Label* caption = place::label(this, fmt::sprintf("属性%d", i + 1), kTextSize,
                                              {.position = topLeft, .anchor = {0, 1}, .z = 1});
        // The row step needs the caption's height, known only once the label exists, so the label
        // is made at the top and then moved. With a caption 24 high, the third row lies 2 * (24 +
        // 4) = 56 below the first.
        engine::Vec2 at{topLeft.x, topLeft.y - i * (caption->contentSize().height + kLineGap)};
        caption->setPosition(at);
        std::string value;
        if (static_cast<std::size_t>(i) < ring.m_additions.size()) value = attributeText(ring.m_additions[i]);
        engine::Vec2 valueAt{at.x + caption->contentSize().width + kCaptionGap, at.y};
        place::label(this, value, kTextSize, {.position = valueAt, .anchor = {0, 1}, .z = 1});
    }
}

float GameRingPropertyChangesLayer::drawPayment(float top) {
    UIPanelColor* panel = addPanel(kPaymentPanelHeight, top);
    UIRadioGroup* group = UIRadioGroup::create();
    struct Choice {
        int mode;
        float y;
        const char* caption;
        std::string price;
    };
    // Heights are measured from the panel's bottom: 140 - 36 = 104 for points and 36 for gold.
    const Choice choices[] = {
        {kPayWithPoints, kPaymentPanelHeight - kRadioFromEdge, "活跃积分刷新",
         fmt::sprintf("%d积分", m_pointsCost)},
        {kPayWithGold, kRadioFromEdge, "元宝刷新", fmt::sprintf("%d元宝", m_goldCost)},
    };
    for (const Choice& c : choices) {
        UIRadio* radio = UIRadio::create(fmt::format("{}", c.mode), this,
                                         &GameRingPropertyChangesLayer::onSlectModel, 0, "");
        // onSlectModel reads the pay mode back from this tag, so it must be the mode itself and
        // not the row's index.
        radio->setTag(c.mode);
        radio->setGroup(group);
        // Taken from m_payMode, so the player's choice survives the redraw after a roll.
        radio->setOn(c.mode == m_payMode);
        radio->setAnchorPoint({0, 0.5f});
        radio->setPosition(kRadioX, c.y);
        panel->addChild(radio);
        engine::Vec2 beside{kRadioX + kRadioCaptionX, c.y};
        // Both labels share one point: the caption stands on the radio's middle line and the price
        // hangs below it.
        place::label(panel, c.caption, kTextSize, {.position = beside, .anchor = {0, 0}});
        place::label(panel, c.price, kTextSize, {.position = beside, .anchor = {0, 1}});
    }
    return top - kPaymentPanelHeight;
}

void GameRingPropertyChangesLayer::drawBalance(float top) {
    UIPanelColor* panel = addPanel(kBalancePanelHeight, top);
    // Gold comes from the shared user data and points from this dialog's own copy, so onMsg has to
    // update both before it redraws.
    int gold = GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_gold : 0;
    GameLabelTTF* balance = GameLabelTTF::create(
        fmt::sprintf("我的元宝：%d\n我的活跃积分：%d", gold, m_myPoints), place::kFont, kTextSize);
    balance->setColor(kBalanceColor);
    balance->setAnchorPoint({0, 1});
    balance->setPosition(kPanelPadding, kBalancePanelHeight - kPanelPadding);
    panel->addChild(balance);

    UIButtonObject* roll =
        UIButtonObject::createDefault(this, &GameRingPropertyChangesLayer::onFlash, "刷新属性");
    roll->setAnchorPoint({0, 0});
    roll->setPosition(kPanelPadding, kPanelPadding);
    panel->addChild(roll);
    // The hint starts one padding to the right of the button, at 10 + width + 10, so it follows
    // the button's real size.
    engine::Size button = roll->contentSize();
    place::label(
        panel, "(随机生成新属性)", kTextSize,
        {.position = {kPanelPadding + button.width + kPanelPadding, kPanelPadding + button.height / 2},
         .anchor = {0, 0.5f}},
        kHintColor);
}

void GameRingPropertyChangesLayer::onSlectModel(engine::Ref* sender, uint32_t) {
    // A sender that is not a node leaves the choice as it was.
    if (auto* radio = dynamic_cast<engine::Node*>(sender)) m_payMode = radio->tag();
}

void GameRingPropertyChangesLayer::onFlash(engine::Ref*, uint32_t) {
    // Points are the server's to count; yuanbao the player can top up first.
    // A ring the bag lists no more is not the player's to roll.
    if (!ring()) return;
    // checkGold is reached only when paying with gold; if it returns false, no request goes out.
    if (m_payMode == kPayWithGold && !GameLayerManager::checkGold(this, m_goldCost)) return;
    // Nothing is deducted or changed here; balances and ring change only when onMsg gets the
    // answer.
    requestRingRoll(m_ringId, m_payMode);
}

void GameRingPropertyChangesLayer::onMsg(InputMessage* message) {
    // The whole answer is read into a local first, because an overrun shows only after reading,
    // and no member or record may have changed by then.
    RingRoll roll;
    readRingRoll(roll, message);
    // A cut-short answer would leave the bag a ring without its id: keep the ring as it was.
    if (message->overrun()) return;
    // The record listed now: the one the roll was asked for may have been replaced meanwhile.
    StoreItemDto* listed = ring();
    if (!listed) return;
    m_myPoints = roll.myPoints;
    if (GameLayerManager* manager = GameLayerManager::instance()) {
        // The answer carries the new totals, so they replace the old balances and no cost is
        // subtracted here.
        manager->m_userData.m_gold = roll.myGold;
        manager->m_userDataChanged = true;
    }
    // The bag's own record: the bag shows the new properties, and a fresh tip, once we close.
    *listed = roll.ring;
    // draw() only adds nodes, so the old panels have to go first or the new ones would pile up on
    // them. It also reads the record and balances, which is why those are written before.
    removeAllChildren();
    draw();
}
