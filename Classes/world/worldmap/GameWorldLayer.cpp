/*
 * Draws the world picture with its buildings and turns taps on them into requests and new screens.
 * onEnter registers the message handlers, builds the map, then asks for the area list or draws the
 * one kept in m_areas. A tap stores m_selectedArea and opens the info panel, whose buttons lead to
 * onEnterArea, onMigrateArea or onDonateArea. Replies arrive through onMsg; those for moving and
 * donation options are matched with the area they were asked for, since the selection may have
 * changed meanwhile. Choosing a force leads into a move as well, and onMovedHome decides which
 * screen follows.
 */
#include "world/worldmap/GameWorldLayer.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/util/TimeFunctions.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/TextureCache.h"
#include "entry/main/GameMainLayer.h"
#include "world/area/GameAreaLayer.h"
#include "world/town/GameTownLayer.h"
#include "world/worldmap/GameWorldAreaInfoPanel.h"
#include "world/worldmap/GameWorldAreaMenuItem.h"
#include "world/worldmap/GameWorldChoiceNactionPanel.h"
#include "world/worldmap/GameWorldDonatePanel.h"
#include "world/worldmap/WorldMapGuide.h"
#include "world/worldmap/WorldMessages.h"

namespace {
constexpr float kMoveSeconds = 0.5f;
constexpr float kMarkerScale = 0.5f;
constexpr float kJumpSeconds = 2;
constexpr float kJumpHeight = 2;
constexpr int kJumps = 4;
constexpr int kChooseForceStep = 21, kAreaGuideStep = 22, kTownStep = 23;
// Where the guide's highlight of the first building sits, on the map picture.
constexpr engine::Vec2 kAreaGuidePoint{328.5f, 109.5f};
}  // namespace

bool GameWorldLayer::initWorldLayer() {
    if (!GameLayer::init()) return false;
    // With the anchor at the lower left corner, a map point p lies at position + p * scale, which
    // the focus sum in applyAreaList relies on.
    setAnchorPoint({0, 0});
    setTouchEnabled(true);
    return true;
}

GameWorldLayer::~GameWorldLayer() = default;

void GameWorldLayer::onEnter() {
    // The map takes its touches before the menu registers, so a building, registered later at the
    // same priority, is asked first.
    GameBackgroundMap::onEnter();
    // Registered before any request below goes out, so that its reply finds a handler.
    m_handlers.on({msg::kWorldAreas, msg::kWorldChooseForce, msg::kWorldDonateOptions, msg::kWorldDonate,
                   msg::kWorldMigrate},
                  &GameWorldLayer::onMsg);
    // Comes before applyAreaList, which does nothing while there is no area menu.
    buildMap();
    setScale(kMapScale);
    if (m_areas.empty()) {
        sendLocked(msg::kWorldAreas);
    } else {
        applyAreaList();
    }
    showGuide();
}

void GameWorldLayer::onExit() {
    m_handlers.clear();
    // Both pointers are valid only while the map is shown. areaItem and applyAreaList test
    // m_areaMenu for null, and the next onEnter builds a new menu.
    m_areaMenu = nullptr;
    m_marker = nullptr;
    GameBackgroundMap::onExit();
    // Drops the map picture from the texture cache while the map is hidden; buildMap asks for it
    // again by the same path.
    engine::TextureCache::instance().removeTextureForKey(kMapPicture);
}

void GameWorldLayer::buildMap() {
    engine::Sprite* picture = engine::Sprite::create(kMapPicture);
    engine::Size size = picture->contentSize();
    setContentSize(size);
    picture->setPosition(size.width / 2, size.height / 2);
    addChild(picture, 0);

    m_areaMenu = GameTouchMenu::create();
    for (const WorldAreaSite& site : worldAreaTable) {
        // A site of kind 0 gets no building, so areaItem returns null for it and applyAreaList
        // passes over it.
        if (site.kind == 0) continue;
        GameWorldAreaMenuItem* item = GameWorldAreaMenuItem::create(
            site.id, site.kind, this, &GameWorldLayer::menuItemWorldAreaCallBack);
        // Buildings start disabled; applyAreaList enables those the server's list names.
        item->setEnabled(false);
        item->setPosition(site.x, site.y);
        // The area id doubles as the tag, which is how areaItem finds the building.
        m_areaMenu->addChild(item, 1, site.id);
    }
    m_areaMenu->setRegisterWithTouchDispatcher(0);
    m_areaMenu->setContentSize(size);
    // With its anchor honoured, the centred menu covers exactly the picture, so site.x and site.y
    // are measured from the picture's lower left corner.
    m_areaMenu->setIgnoreAnchorPointForPosition(false);
    m_areaMenu->setAnchorPoint({0.5f, 0.5f});
    m_areaMenu->setPosition(size.width / 2, size.height / 2);
    addChild(m_areaMenu, 1);
}

void GameWorldLayer::showGuide() {
    int step = worldguide::step();
    GameLayerManager* manager = GameLayerManager::instance();
    if (step == kChooseForceStep && manager && manager->m_userData.m_forceId < 1) {
        // A window that covered the map (a battle) wakes it under the choice still open.
        if (m_forceChoice && manager->stack().contains(m_forceChoice.get())) return;
        auto* choice = GameWorldChoiceNactionPanel::create(this, &GameWorldLayer::onChooseForce);
        // Held weakly, so the map can test whether the dialog is still open without keeping a
        // closed one alive.
        m_forceChoice = engine::WeakRef<GameWorldChoiceNactionPanel>(choice);
        GameLayerManager::addLayer(choice, false);
    } else if (step == kAreaGuideStep) {
        worldguide::showStepGuide();
    }
}

GameWorldAreaMenuItem* GameWorldLayer::areaItem(int areaId) const {
    return m_areaMenu ? dynamic_cast<GameWorldAreaMenuItem*>(m_areaMenu->getChildByTag(areaId)) : nullptr;
}

void GameWorldLayer::applyAreaList() {
    if (!m_areaMenu) return;
    engine::Vec2 focus = kDefaultFocus;
    // Removing the marker leaves m_marker pointing at a node that may be gone, so it is cleared at
    // once; it stays null if no area is current.
    removeAllChildrenByTag(kMarkerTag);
    m_marker = nullptr;
    // A list pushed while the map shows replaces the state of the one before.
    for (const auto& child : m_areaMenu->children()) {
        if (auto* item = dynamic_cast<GameWorldAreaMenuItem*>(child.get())) {
            item->setEnabled(false);
            item->setColor(engine::colors::kWhite);
        }
    }
    for (const AreaDto& area : m_areas) {
        GameWorldAreaMenuItem* item = areaItem(area.id);
        if (!item) continue;
        item->setEnabled(true);
        if (area.enterOpen) item->setColor(kEnterableTint);
        if (area.isCurrent) {
            // The marker sits at the building's top edge, half its height above its position, and
            // is a child of the map, not of the building.
            m_marker = place::sprite(
                this, kHomeMarker,
                {.position = {item->positionX(), item->positionY() + item->contentSize().height / 2},
                 .z = kMarkerZ,
                 .tag = kMarkerTag});
            m_marker->setScale(kMarkerScale);
            // A jump with no displacement ends where it began, so the marker hops in place, four
            // times in two seconds, without drifting.
            m_marker->runAction(engine::RepeatForever::create(
                engine::JumpBy::create(kJumpSeconds, {0, 0}, kJumpHeight, kJumps)));
            focus = item->position();
        }
    }
    // Since a map point lies at position + point * scale, subtracting focus * kMapScale from half
    // the content size brings the focus to that middle point. The default focus subtracts (492.75,
    // 179.25). convertToPoint has the last word on the position.
    engine::Vec2 target =
        convertToPoint(engine::Vec2(m_contentSize.width / 2, m_contentSize.height / 2) - focus * kMapScale);
    if (worldguide::showing()) {
        // The guide's highlight is worked out in world space on the next line, so the map must
        // already be at its final place; a running move would leave the highlight behind.
        setPosition(target);
        worldguide::setRect(kAreaGuideRect, m_areaMenu->convertToWorldSpace(kAreaGuidePoint));
        worldguide::setNextInStep(9, 0);
    } else {
        runAction(engine::MoveTo::create(kMoveSeconds, target));
    }
}

void GameWorldLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kWorldAreas:
            onAreaList(message);
            break;
        case msg::kWorldDonateOptions:
            onDonateOptions(message);
            break;
        case msg::kWorldDonate:
            onDonated(message);
            break;
        case msg::kWorldChooseForce:
            onForceChosen(message);
            break;
        case msg::kWorldMigrate:
            onMovedHome();
            break;
        default:
            break;
    }
}

void GameWorldLayer::onAreaList(InputMessage* message) {
    WorldAreaList list = readWorldAreaList(message);
    m_areas = std::move(list.areas);
    m_donateCooldownMs = list.donateCooldownMs;
    m_migrateCooldownMs = list.migrateCooldownMs;
    // Both cool-downs are counted from this one moment, so it is stamped whenever they are
    // replaced together.
    m_cooldownBaseMs = millisecondNow();
    applyAreaList();
}

long long GameWorldLayer::elapsedSinceCooldowns() const {
    return millisecondNow() - m_cooldownBaseMs;
}

void GameWorldLayer::menuItemWorldAreaCallBack(engine::MenuItem* sender) {
    auto* item = dynamic_cast<GameWorldAreaMenuItem*>(sender);
    if (!item) return;
    auto area = std::find_if(m_areas.begin(), m_areas.end(),
                             [item](const AreaDto& a) { return a.id == item->m_areaId; });
    // A building whose area is not in the current list opens nothing.
    if (area == m_areas.end()) return;
    m_selectedArea = area->id;
    long long elapsed = elapsedSinceCooldowns();
    // Whole seconds, rounded down and never below zero: 90000 ms with 30500 elapsed gives 59500 /
    // 1000 = 59.
    long long migrateSeconds = std::max(0LL, (m_migrateCooldownMs - elapsed) / 1000);
    long long donateSeconds = std::max(0LL, (m_donateCooldownMs - elapsed) / 1000);
    GameLayerManager::addLayer(GameWorldAreaInfoPanel::create(
                                   *area, migrateSeconds, donateSeconds, this, &GameWorldLayer::onEnterArea,
                                   &GameWorldLayer::onMigrateArea, &GameWorldLayer::onDonateArea),
                               false);
}

void GameWorldLayer::onEnterArea(engine::Ref*, uint32_t) {
    showArea(m_selectedArea);
    GameLayerManager::removeToplayer(false);
}

void GameWorldLayer::onMigrateArea(engine::Ref*, uint32_t) {
    askToMove(m_selectedArea);
    GameLayerManager::removeToplayer(false);
}

void GameWorldLayer::askToMove(int areaId) {
    // Shared by the move button and onForceChosen. The area is noted with the request, and
    // onMovedHome gets it back from answer().
    m_moveAsks.askLocked(areaId, areaId);
}

void GameWorldLayer::onDonateArea(engine::Ref*, uint32_t) {
    GameLayerManager::removeToplayer(false);
    m_donateAsks.askLocked(m_selectedArea);
}

void GameWorldLayer::onDonateOptions(InputMessage* message) {
    // Asked before any early return, so an unreadable reply is matched with its request too.
    std::optional<int> asked = m_donateAsks.answer();
    std::optional<DonateValues> values = readDonateValues(message);
    // Late options of an area the player has left open nothing over the area tapped since.
    if (!values || asked != m_selectedArea) return;
    GameLayerManager::addLayer(GameWorldDonatePanel::create(*values, this, &GameWorldLayer::onDonate), false);
}

void GameWorldLayer::onDonate(GameWorldDonatePanel* panel) {
    // Runs inside the donate panel's onOk, which removes the panel itself afterwards, so nothing
    // is closed here.
    sendUnlocked(msg::kWorldDonate, panel->m_selectedOption, panel->m_doubled);
}

void GameWorldLayer::onDonated(InputMessage* message) {
    // The reads follow the order of the message: the prestige first, then the cool-down.
    int prestige = message->getInt32();
    GameScene::popMessage(fmt::sprintf("获得%d声望", prestige), place::kToastSize);
    // The new cool-down counts from now; keeping the old base means adding what has passed since.
    m_donateCooldownMs = message->getInt64() + elapsedSinceCooldowns();
}

void GameWorldLayer::onChooseForce(GameWorldChoiceNactionPanel* panel) {
    // Kept for onForceChosen, which takes only an area id from the reply and writes this number
    // into the user data.
    m_chosenForce = panel->m_chosenForce;
    if (m_chosenForce > 0) sendLocked(msg::kWorldChooseForce, m_chosenForce);
    GameLayerManager::removeToplayer(false);
}

void GameWorldLayer::onForceChosen(InputMessage* message) {
    int areaId = message->getInt32();
    if (GameLayerManager* manager = GameLayerManager::instance())
        manager->m_userData.m_forceId = m_chosenForce;
    // Selecting the area before the move is asked for lets onMovedHome find the two equal and open
    // that area when no guide step applies.
    m_selectedArea = areaId;
    askToMove(m_selectedArea);
}

void GameWorldLayer::onMovedHome() {
    std::optional<int> asked = m_moveAsks.answer();
    // An answer with no noted request changes nothing.
    if (!asked) return;
    int step = worldguide::step();
    // A visible guide goes on to its next step and the town. If none is visible but the step is
    // still 21 or 22, the step is set to 23 by hand, so the guide resumes from the town.
    if (worldguide::showing()) {
        worldguide::showNext(0);
        showTown();
    } else if (step == kChooseForceStep || step == kAreaGuideStep) {
        worldguide::updateStep(fmt::format("{}", kTownStep));
        showTown();
    } else if (step == kTownStep) {
        showTown();
    } else if (*asked == m_selectedArea) {
        showArea(*asked);
    } else {
        // The player has tapped another area since: nothing opens under its panel, but the map's
        // home is no longer the one it draws.
        sendLocked(msg::kWorldAreas);
    }
}

void GameWorldLayer::showTown() {
    GameMainLayer* main = GameMainLayer::getInstance();
    // The body is replaced only when both the main screen and the new layer exist; otherwise the
    // map stays. showArea works the same way.
    if (GameTownLayer* town = GameTownLayer::create(); main && town) main->replaceBodyLayer(town);
}

void GameWorldLayer::showArea(int areaId) {
    GameMainLayer* main = GameMainLayer::getInstance();
    if (GameAreaLayer* area = GameAreaLayer::create(areaId); main && area) main->replaceBodyLayer(area);
}
