/*
 * Builds the status bar from a copy of the player record: a tappable head at the left, a frame
 * picture beside it and four text labels above both. Each label has its own tag, and its update
 * method removes what that tag holds before adding the new text, so one value can be refreshed
 * alone. The labels are placed from contentSize, so the size has to be set before the first
 * updates.
 */
#include "entry/status/GamePalyerInfoLayer.h"

#include <fmt/format.h>

#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "engine/widgets/Menu.h"

namespace {

constexpr engine::Color3B kLevelColor{255, 127, 0};
constexpr float kValueX = 140;
// Spreads three rows around the mid-height: at a height of 100 the gold sits at 76, the coins at
// 50 and the energy at 24.
constexpr float kValueStep = 26;
constexpr float kLevelRight = 76;

// Gives a default record when there is no layer manager, so the bar can still be built.
LoginUserData playerRecord() {
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? manager->m_userData : LoginUserData{};
}

}  // namespace

GamePalyerInfoLayer* GamePalyerInfoLayer::create(engine::Ref* target, const Handler& selector) {
    return engine::create<GamePalyerInfoLayer>(target, selector);
}

bool GamePalyerInfoLayer::initPalyerInfo(engine::Ref* target, const Handler& selector) {
    if (!engine::Layer::init()) return false;
    LoginUserData user = playerRecord();
    engine::MenuItem::Callback onHead;
    // An empty selector leaves onHead empty as well; wrapping it regardless would make a tap call
    // an empty std::function, which throws.
    if (selector) onHead = [selector](engine::MenuItem* item) { selector(item); };
    GameGeneralHeadMenuItem* head =
        GameGeneralHeadMenuItem::create(user.m_userId, user.m_headImage, target, onHead);
    head->setAnchorPoint(engine::Vec2(0, 0));
    head->setPosition(0, 0);
    engine::Menu* menu = engine::Menu::create(std::vector<engine::MenuItem*>{head});
    menu->setPosition(0, 0);
    addChild(menu, 1);

    engine::Sprite* frame = place::sprite(kFramePicture);
    frame->setAnchorPoint(engine::Vec2(1, 0));
    addChild(frame, 0);
    engine::Size headSize = head->contentSize();
    engine::Size frameSize = frame->contentSize();
    // A layer's anchor does not move it: the HUD places the bar by its lower-left corner.
    setAnchorPoint(engine::Vec2(0, 1));
    // The frame is anchored at its lower right corner, so placing it at the full width sets its
    // left edge against the head.
    setContentSize(engine::Size{headSize.width + frameSize.width, headSize.height});
    frame->setPosition(headSize.width + frameSize.width, 0);

    updateEnergy(user.m_energy, user.m_energyMax);
    updateLevel(user.m_level);
    updateGold(user.m_gold);
    updateMoney(user.m_coin, user.m_coinLimit);
    return true;
}

void GamePalyerInfoLayer::updateLevel(int level) {
    removeAllChildrenByTag(kLevelTag);
    place::label(
        this, fmt::format("{}", level), kFontSize,
        {.position = {kLevelRight, contentSize().height}, .anchor = {1, 1}, .z = 2, .tag = kLevelTag},
        kLevelColor);
}

void GamePalyerInfoLayer::updateGold(int gold) {
    removeAllChildrenByTag(kGoldTag);
    float h = contentSize().height;
    place::label(this, fmt::format("{}", gold), kFontSize,
                 {.position = {kValueX, h / 2 + kValueStep}, .anchor = {0, 0.5f}, .z = 2, .tag = kGoldTag});
}

void GamePalyerInfoLayer::updateMoney(int coins, int) {
    removeAllChildrenByTag(kMoneyTag);
    float h = contentSize().height;
    place::label(this, fmt::format("{}", coins), kFontSize,
                 {.position = {kValueX, h / 2}, .anchor = {0, 0.5f}, .z = 2, .tag = kMoneyTag});
}

void GamePalyerInfoLayer::updateMoney(int coins) {
    updateMoney(coins, playerRecord().m_coinLimit);
}

void GamePalyerInfoLayer::updateEnergy(int energy, int maximum) {
    removeAllChildrenByTag(kEnergyTag);
    float h = contentSize().height;
    place::label(this, fmt::format("{}/{}", energy, maximum), kFontSize,
                 {.position = {kValueX, h / 2 - kValueStep}, .anchor = {0, 0.5f}, .z = 2, .tag = kEnergyTag});
}

// For callers that know only the new energy; the maximum is read from the player record at the
// time of the call.
void GamePalyerInfoLayer::updateEnergy(int energy) {
    updateEnergy(energy, playerRecord().m_energyMax);
}
