/*
 * Shows one equipment with its forging odds and costs, and sends upgrade and downgrade requests
 * for it. The drawing methods run from top to bottom and pass on the height they reached. An
 * answer is first matched to a request of this dialog, then read completely, and only then written
 * over the shared item, after which the dialog and the workshop card are drawn again. The rate,
 * the sure price and the permission to buy a sure success come from the workshop's Updata, which
 * must outlive the dialog. Some steps also move the newbie guide on.
 */
#include "item/workshop/GameForgingLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/util/QualityColor.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "general/talent/GameGeniusLayer.h"
#include "item/workshop/WorkshopParts.h"
#include "ui/UIButtonObject.h"
#include "ui/UICheckBox.h"

using namespace workshop;

namespace {
constexpr const char* kTitle = "打造装备";
constexpr engine::Vec2 kImageAt{26, 70};  // x, and distance below the top
constexpr float kBesideImage = 10;
constexpr float kPowerRight = 20, kPowerBelowTop = 106, kBadgeGap = 6;
constexpr float kColumnRight = 20, kColumnBelowTop = 140, kColumnGap = 10;
constexpr float kPanelX = 20, kPanelGap = 10, kUpPanelHeight = 140, kDownPanelHeight = 60;
constexpr engine::Color3B kCostColor{23, 180, 255};
constexpr int kGuideStep = 3;
}  // namespace

GameForgingLayer* GameForgingLayer::create(EquipDto* equip, Updata& updata, GameUPgradesItem* card) {
    return engine::create<GameForgingLayer>(equip, updata, card);
}

GameForgingLayer::GameForgingLayer() {
    m_handlers.on(msg::kForgeUp, &GameForgingLayer::onUpMsg);
    m_handlers.on(msg::kForgeDown, &GameForgingLayer::onDownMsg);
}

GameForgingLayer::~GameForgingLayer() = default;

bool GameForgingLayer::init(EquipDto* equip, Updata& updata, GameUPgradesItem* card) {
    if (!equip || !initWithConfig(kTitle, kNarrowWidth, kHeight, true)) return false;
    m_equip = equip;
    m_updata = &updata;
    // The card may be null, and then no window is kept either.
    keep(card ? card->window() : nullptr, card, equip);
    build();
    return true;
}

void GameForgingLayer::build() {
    float columnBottom = drawItem();
    // drawUpgrade() sets m_costX, which drawDowngrade() needs to line its refund up with the cost,
    // so this order must stay.
    float upBottom = drawUpgrade(columnBottom - kPanelGap);
    drawDowngrade(upBottom - kPanelGap);
}

float GameForgingLayer::drawItem() {
    const float W = width(), H = height();
    const EquipDto& e = *m_equip;
    engine::Vec2 imageAt{kImageAt.x, H - kImageAt.y};
    engine::Sprite* image =
        place::sprite(this, itemPicture(e.m_icon), {.position = imageAt, .anchor = {0, 1}, .z = 1});
    place::label(this, levelAndName(e), kTextSize,
                 {.position = {imageAt.x + image->contentSize().width + kBesideImage, imageAt.y},
                  .anchor = {0, 1},
                  .z = 1},
                 getQualityColor(e.m_quality));
    // The number is drawn before its badge because its width decides where the badge ends. With
    // digits 40 wide the badge's right edge is at W - 20 - 40 - 6, so W - 66.
    engine::LabelAtlas* power = number(this, e.m_power, {W - kPowerRight, H - kPowerBelowTop}, {1, 1}, 1);
    engine::Size digits = power->contentSize();
    place::sprite(
        this, kBadge,
        {.position = {W - kPowerRight - digits.width - kBadgeGap, H - kPowerBelowTop - digits.height / 2},
         .anchor = {1, 0.5f},
         .z = 1});

    struct Line {
        const char* caption;
        std::string value;
    };
    const Line lines[] = {
        {"类型", e.getTypeString()},
        {"属性", e.getAttributeString()},
        {"附属", fmt::sprintf("血量+%d", e.m_hpBonus)},
        {"限制", fmt::sprintf("家将%d级", e.m_levelLimit)},
    };
    float y = H - kColumnBelowTop;
    for (const Line& line : lines) {
        // The value is placed first because its width decides where the caption to its left ends.
        engine::Label* value = place::label(this, line.value, kTextSize,
                                            {.position = {W - kColumnRight, y}, .anchor = {1, 1}, .z = 1});
        engine::Size size = value->contentSize();
        place::label(this, line.caption, kTextSize,
                     {.position = {W - kColumnRight - size.width - 8, y}, .anchor = {1, 1}, .z = 1}, kYellow);
        y -= size.height + kColumnGap;
    }
    return y + kColumnGap;
}

float GameForgingLayer::drawUpgrade(float top) {
    const float W = width();
    UIPanelColor* box = panel(this, {W - 2 * kPanelX, kUpPanelHeight}, {kPanelX, top}, {0, 1});
    const float pw = W - 2 * kPanelX, ph = kUpPanelHeight;
    place::label(box, "成功率", kTextSize, {.position = {100, ph - 40}, .anchor = {1, 0}});
    m_rateLabel = rateRow(box, {80, ph - 40}, {1, 1}, m_sureSuccess ? 100 : m_updata->rate, m_updata->trend);

    m_upButton = UIButtonObject::createDefault(this, &GameForgingLayer::onUpEquip, "升级");
    m_upButton->setAnchorPoint({0, 0});
    m_upButton->setPosition(14, 20);
    box->addChild(m_upButton);

    engine::Vec2 priceAt{pw - 60, ph - 40};
    place::label(box, "100%成功", kTextSize, {.position = priceAt, .anchor = {1, 0}}, kYellow);
    engine::Label* price = place::label(box, fmt::sprintf("花费%d元宝", m_updata->surePrice), kTextSize,
                                        {.position = priceAt, .anchor = {1, 1}}, kOrange);
    UICheckBox* sure = UICheckBox::createDefault("", this, &GameForgingLayer::onChangeRate, 0, "");
    sure->setAnchorPoint({0.5f, 0.5f});
    sure->setPosition(priceAt.x + 30, priceAt.y);
    // The box is made anew with the panel, so the tick is restored from the flag.
    sure->setOn(m_sureSuccess);
    sure->setEnabled(m_updata->canBuySure);
    box->addChild(sure);

    // The price is anchored at its right edge, so taking off its width gives the left edge that
    // the cost lines share. A 100 wide price in a 400 wide panel gives 400 - 60 - 100 = 240.
    m_costX = priceAt.x - price->contentSize().width;
    // Both lines stand at y 40: the caption rests on that height and the cost hangs from it.
    place::label(box, "升级所需:", kTextSize, {.position = {m_costX, 40}, .anchor = {0, 0}}, kCostColor);
    place::label(box, fmt::sprintf("%d铜钱", m_equip->forgeCost()), kTextSize,
                 {.position = {m_costX, 40}, .anchor = {0, 1}}, kCostColor);
    return top - ph;
}

void GameForgingLayer::drawDowngrade(float top) {
    const float W = width();
    UIPanelColor* box = panel(this, {W - 2 * kPanelX, kDownPanelHeight}, {kPanelX, top}, {0, 1});
    const float half = kDownPanelHeight / 2;
    UIButtonObject* down = UIButtonObject::createDefault(this, &GameForgingLayer::onDownEquip, "降级");
    down->setAnchorPoint({0, 0.5f});
    down->setPosition(14, half);
    if (!m_equip->canDowngrade()) down->setEnabled(false, "");
    box->addChild(down);
    place::label(box, "可获得", kTextSize, {.position = {m_costX, half}, .anchor = {0, 0}});
    place::label(box, fmt::sprintf("%d铜钱", m_equip->downgradeRefund()), kTextSize,
                 {.position = {m_costX, half}, .anchor = {0, 1}});
}

void GameForgingLayer::onEnter() {
    WorkshopDialog::onEnter();
    // The rest serves the newbie guide. It is done on entering because the world positions it
    // stores depend on where the dialog stands in the scene.
    if (!GameNewbieGuideManager::hasTopLayer()) return;
    GameGuideCache::setRectPoint(kGuideDialogCorner, convertToWorldSpace({width() - 30, height() - 30}),
                                 false);
    if (m_upButton) {
        engine::Size size = m_upButton->contentSize();
        GameGuideCache::setRectPoint(
            kGuideUpButton, m_upButton->convertToWorldSpace({size.width / 2, size.height / 2}), false);
        GameGuideLayer::setNextGuideInStep(kGuideStep, 0);
    }
}

void GameForgingLayer::onChangeRate(engine::Ref* sender, uint32_t) {
    auto* box = dynamic_cast<UICheckBox*>(sender);
    if (!box) return;
    m_sureSuccess = box->isOn();
    if (m_rateLabel) m_rateLabel->setString(fmt::format("{}", m_sureSuccess ? 100 : m_updata->rate));
}

void GameForgingLayer::onUpEquip(engine::Ref*, uint32_t) {
    // Copper is checked first, and yuanbao only when a sure success is ticked. If either check
    // fails, no request goes out.
    if (GameLayerManager::checkCoin(this, m_equip->forgeCost()) &&
        (!m_sureSuccess || GameLayerManager::checkGold(this, m_updata->surePrice))) {
        // The server is told the rate it showed, sure success or not.
        m_upAsks.askLocked(m_equip->m_uid, m_equip->m_uid, m_updata->rate, m_sureSuccess);
    }
    GameGuideLayer::toShowNextGuide(0);
}

void GameForgingLayer::onDownEquip(engine::Ref*, uint32_t) {
    m_downAsks.askLocked(m_equip->m_uid, m_equip->m_uid);
}

void GameForgingLayer::goto_Genius(bool yes) {
    if (!yes) return;
    // close() may release the last reference to the dialog, so self holds it until the talent
    // layer has been added.
    engine::RefPtr<GameForgingLayer> self(this);
    close();
    if (GameGeniusLayer* genius = GameGeniusLayer::create()) GameLayerManager::addLayer(genius, false);
}

void GameForgingLayer::onUpMsg(InputMessage* message) {
    if (!m_upAsks.answer()) return;
    if (!message->getbool()) {
        // After a false comes a text in place of the item. It is shown as a question, and a yes
        // leads to goto_Genius(); the equipment stays as it was.
        std::string text = message->getUTF8String();
        GameDialog::create(text, this, &GameForgingLayer::goto_Genius);
        return;
    }
    long long renewed = message->getInt64();
    bool renewedFlag = message->getbool();
    bool twoLevels = message->getbool();
    EquipDto equip;
    // Read into a local item first, so a message that ends too early leaves the shown item and the
    // workshop's values untouched.
    readEquipDto(equip, message);
    if (message->overrun()) return;
    m_updata->renewed = renewed;
    m_updata->renewedFlag = renewedFlag;
    *m_equip = equip;
    // The item was overwritten in place, so whoever holds the same object sees the new values. The
    // dialog and the card show those values and must be redrawn after the write.
    rebuild();
    GameScene::popMessage(twoLevels ? "恭喜连升两级！" : "升级成功！", kTextSize);
    redrawCard();
}

void GameForgingLayer::onDownMsg(InputMessage* message) {
    if (!m_downAsks.answer()) return;
    // The copper gained comes before the item in this message, and it is used just for the popup.
    int copper = message->getInt32();
    EquipDto equip;
    readEquipDto(equip, message);
    if (message->overrun()) return;
    *m_equip = equip;
    rebuild();
    GameScene::popMessage(fmt::sprintf("获得铜钱%d", copper), kTextSize);
    redrawCard();
}

// The close button moves the guide on before closing; goto_Genius() calls close() itself and skips
// that step.
void GameForgingLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameGuideLayer::toShowNextGuide(0);
    close();
}
