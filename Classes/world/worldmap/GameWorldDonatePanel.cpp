/*
 * Lets the player pick one of three donations and optionally pay gold to double what it brings.
 * addOption creates each radio with an empty cost text beside it, and redrawTexts fills both from
 * m_donateValues and m_doubled. onOption and onDouble keep m_selectedOption and m_doubled current,
 * and the callback reads these two from the panel. onOk calls it only after the copper check, then
 * removes the panel.
 */
#include "world/worldmap/GameWorldDonatePanel.h"

#include <cstdlib>

#include <fmt/printf.h>

#include "base/TextTrim.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr engine::Color3B kOptionColor{255, 255, 0};
constexpr engine::Color3B kDoubleColor{0, 255, 0};
constexpr float kOptionSize = 25.8f;
constexpr float kCostSize = 19.8f;
// Index 0 is a filler so that options 1 to 3 index the table directly; kProsperity does the same.
constexpr float kOptionY[4] = {0, 400, 320, 240};
constexpr float kOptionX = 30;
constexpr float kCostX = 256;
constexpr engine::Size kCostBox{140, 60};
constexpr float kDoubleY = 100;
// The options' prosperity, plain and doubled.
constexpr int kProsperity[4] = {0, 1, 5, 10};
constexpr int kDoubleFactor = 2;
}  // namespace

bool GameWorldDonatePanel::init(const DonateValues& values, Callback callback) {
    if (!initWithConfig("捐赠", kWidth, kHeight, true)) return false;
    m_donateValues = values;
    // Entries 0 to 5 are cost and prestige pairs, read by cost() and prestige(), and entry 6 is
    // the gold price of doubling. Option 2 costs values[2] and brings values[3].
    m_doubleGoldCost = values[6];
    m_callback = std::move(callback);

    engine::Scale9Sprite* box = engine::Scale9Sprite::create("ui/UI_06.png");
    box->setContentSize({kWidth - 30, 250});
    box->setPosition(kWidth / 2, 320);
    addChild(box);

    // The group has to exist before the loop, because addOption joins each radio to it.
    m_options = UIRadioGroup::create();
    for (int option = 1; option <= 3; ++option) addOption(option);
    // Matches the initial m_selectedOption of 1, so the lit radio and the stored option agree from
    // the start.
    if (auto* first = dynamic_cast<UIRadio*>(getChildByTag(radioTag(1)))) first->setOn(true);

    UICheckBox* doubling = UICheckBox::createDefault("1", this, &GameWorldDonatePanel::onDouble, 0,
                                                     fmt::sprintf("%d元宝", m_doubleGoldCost));
    doubling->setLabelColor(kDoubleColor);
    doubling->setLabelFontSize(kOptionSize);
    doubling->setAnchorPoint({0, 0.5f});
    doubling->setPosition(kOptionX, kDoubleY);
    addChild(doubling, 1, kDoubleTag);
    place::label(this, "捐献效率双倍", place::kTextSize, {.position = {230, kDoubleY}});

    UIButtonObject* ok = UIButtonObject::createDefault(this, &GameWorldDonatePanel::onOk, "确定");
    ok->setPosition(kWidth / 2, 50);
    addChild(ok, 1, kOkTag);
    // Runs last, as it looks up by tag the radios and cost texts made above.
    redrawTexts();
    return true;
}

void GameWorldDonatePanel::addOption(int option) {
    UIRadio* radio = UIRadio::create(fmt::sprintf("%d", option), this, &GameWorldDonatePanel::onOption, 1,
                                     fmt::sprintf("%d繁荣度", kProsperity[option]));
    radio->setGroup(m_options.get());
    radio->setLabelColor(kOptionColor);
    radio->setLabelFontSize(kOptionSize);
    radio->setAnchorPoint({0, 0.5f});
    radio->setPosition(kOptionX, kOptionY[option]);
    addChild(radio, 1, radioTag(option));
    engine::Label* cost = engine::Label::create("", place::kFont, kCostSize, kCostBox,
                                                engine::TextAlign::Left, engine::VerticalAlign::Center);
    cost->setPosition(kCostX, kOptionY[option]);
    addChild(cost, 1, costTag(option));
}

void GameWorldDonatePanel::onOption(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    // A radio that is off is ignored, so only one that is on can set the selection.
    if (!radio || !radio->isOn()) return;
    int option = decimalValue(radio->getValue());
    // The range matters because cost() turns the option into an array index without checking it.
    if (option >= 1 && option <= 3) m_selectedOption = option;
}

void GameWorldDonatePanel::onDouble(engine::Ref* sender, uint32_t) {
    auto* box = dynamic_cast<UICheckBox*>(sender);
    if (!box) return;
    // Gold is checked only when the box is switched on. If the check fails the tick is taken back,
    // and m_doubled and the texts stay as they were.
    if (box->isOn() && !GameLayerManager::checkGold(nullptr, m_doubleGoldCost)) {
        box->setOn(false);
        return;
    }
    m_doubled = box->isOn() ? 1 : 0;
    redrawTexts();
}

void GameWorldDonatePanel::redrawTexts() {
    // Doubling raises prosperity and prestige but not the copper cost: option 3 goes from 10 to 10
    // * 2 = 20 prosperity at the same price.
    int factor = m_doubled ? kDoubleFactor : 1;
    int coins = GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_coin : 0;
    for (int option = 1; option <= 3; ++option) {
        if (auto* radio = dynamic_cast<UIRadio*>(getChildByTag(radioTag(option)))) {
            radio->setLabel(fmt::sprintf("%d繁荣度", kProsperity[option] * factor), kSwitchLabelRight);
        }
        if (auto* text = dynamic_cast<engine::Label*>(getChildByTag(costTag(option)))) {
            text->setString(fmt::sprintf("%d铜钱\n获得%d声望", cost(option), prestige(option) * factor));
            // Without a manager coins is 0, so any positive cost is drawn in red.
            text->setColor(coins < cost(option) ? kTooDearColor : engine::colors::kWhite);
        }
    }
}

void GameWorldDonatePanel::onOk(engine::Ref*, uint32_t) {
    if (!GameLayerManager::checkCoin(this, cost(m_selectedOption))) return;
    // The callback may drop the last other reference to this panel, and removeLayer still needs it
    // afterwards.
    engine::RefPtr<GameWorldDonatePanel> keep(this);
    if (m_callback) m_callback(this);
    // Names this panel instead of the top layer, so a layer the callback put on top stays.
    GameLayerManager::removeLayer(this, false);
}

void GameWorldDonatePanel::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeToplayer(false);
}
