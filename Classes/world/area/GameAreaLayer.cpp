/*
 * Runs the area screen from entry to action. Entering registers the reply handlers and asks for
 * the area, or for the current page if the area is already known; a page reply replaces the city
 * list and redraws the map. A tap records the selected slot and player, then opens the panel from
 * the cache or asks for the details. The panel's buttons all return to one handler, which works on
 * that recorded selection and drops the cached details once an action is taken.
 */
#include "world/area/GameAreaLayer.h"

#include <algorithm>

#include "base/GameScene.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "common/menus/GameMenuItemRect.h"
#include "entry/guide/GameGuideLayer.h"
#include "social/mail/GameMailLayer.h"
#include "world/area/GameAreaInfo.h"
#include "world/caravan/GameTransportPanel.h"
#include "world/common/FightGate.h"
#include "world/worldmap/WorldMapGuide.h"

namespace {
constexpr float kMarkerJump = 5;
constexpr int kSignatureLength = 20;
}  // namespace

// Each row is x, y, width and height of a city's tap area, and its name plate uses the same point.
// The row order must match areaMarkerTable, because both tables are looked up with the same slot
// number.
const std::array<areamap::Slot, GameAreaLayer::kSlotCount> GameAreaLayer::areaSlotTable = {{
    {507.5f, 648.5f, 132, 94},
    {275.5f, 541.5f, 106, 100},
    {695.5f, 629.5f, 124, 100},
    {243.5f, 421.5f, 132, 94},
    {486.5f, 425.5f, 106, 100},
    {810.5f, 482.5f, 132, 94},
    {963.5f, 563.5f, 106, 100},
    {233.5f, 246.5f, 106, 100},
    {562.5f, 302.5f, 132, 94},
    {954.5f, 394.5f, 132, 94},
    {321.5f, 164.5f, 124, 100},
    {486.5f, 145.5f, 132, 94},
    {672.5f, 126.5f, 124, 100},
    {722.5f, 235.5f, 106, 100},
    {919.5f, 189.5f, 132, 94},
    {1152.5f, 322.5f, 124, 100},
}};

// Where the marker of the player's own city stands, offset from the plate: in the first row 43 to
// the left and 26 higher.
const std::array<engine::Vec2, GameAreaLayer::kSlotCount> GameAreaLayer::areaMarkerTable = {{
    {464.5f, 674.5f},
    {278.5f, 593.5f},
    {688.5f, 672.5f},
    {195.5f, 474.5f},
    {489.5f, 476.5f},
    {763.5f, 535.5f},
    {972.5f, 620.5f},
    {241.5f, 303.5f},
    {512.5f, 354.5f},
    {907.5f, 447.5f},
    {319.5f, 212.5f},
    {441.5f, 200.5f},
    {661.5f, 181.5f},
    {723.5f, 296.5f},
    {897.5f, 254.5f},
    {1139.5f, 374.5f},
}};

engine::Color3B GetHostility_Color(int relation) {
    switch (relation) {
        case 1:
            return {200, 200, 200};
        case 2:
            return {255, 255, 255};
        case 3:
            return {0, 255, 255};
        case 4:
            return {0, 255, 0};
        case 5:
            return {255, 255, 0};
        case 6:
            return {255, 0, 0};
        case 7:
            return {180, 0, 255};
        case 8:
            return {230, 115, 215};
        default:
            return {200, 200, 200};
    }
}

GameAreaLayer::GameAreaLayer()
    : AreaFieldLayer({"area/dt_qy.plist", "dt_qy_01.png", "dt_qy_02.png", kGameAreaPageArea},
                     msg::kAreaPage) {}

bool GameAreaLayer::init(int area) {
    if (!GameLayer::init()) return false;
    // The number may be kOwnArea. It is kept apart from m_areaId, which goes into the requests.
    m_requestedArea = area;
    m_areaId = area;
    return true;
}

GameAreaLayer::~GameAreaLayer() = default;

void GameAreaLayer::onEnter() {
    GameLayer::onEnter();
    // Registered before anything is sent, so that each reply finds its handler.
    m_handlers.on(msg::kAreaEnter, &GameAreaLayer::onEntered);
    m_handlers.on(msg::kAreaPage, &GameAreaLayer::onPage);
    m_handlers.on(msg::kAreaCityInfo, &GameAreaLayer::onCityInfo);
    m_handlers.on(msg::kAreaSign, &GameAreaLayer::onMsg);

    addMapAndPager();
    if (m_entered) {
        refreshPager();
        // Details from the earlier showing may be out of date, so each city is asked for again
        // when tapped.
        m_cityInfoCache.clear();
        postCurrentPageData();
    } else {
        sendLocked(msg::kAreaEnter, m_areaId);
    }
    if (worldguide::showing()) GameGuideLayer::toShowNextGuide(0);
}

void GameAreaLayer::onExit() {
    removeMapAndPager();
    GameLayer::onExit();
}

void GameAreaLayer::onPage(InputMessage* message) {
    // A reply for a page no longer shown is dropped before it can replace the cities on the map.
    if (!answersShownPage()) return;
    AreaPage page = readAreaPage(message);
    m_pageCount = page.pageCount;
    // The area may have fewer pages than before: with page 5 current and a count of 3, the number
    // becomes 3.
    m_currentPage = std::min(m_currentPage, m_pageCount);
    m_cities = std::move(page.cities);
    m_pageStale = false;
    createInterface();
}

void GameAreaLayer::createInterface() {
    // Without a map there is nothing to draw on; m_cities keeps the page for a later call.
    if (!m_map) return;
    areamap::clearPage(m_map);
    refreshPager();
    GameLayerManager* manager = GameLayerManager::instance();
    long long ownId = manager ? manager->m_userData.m_userId : 0;
    std::vector<engine::MenuItem*> items;
    for (const AreaCityDto& city : m_cities) {
        // A slot the map has no place for is left off rather than piled in a corner.
        std::optional<areamap::Slot> slot = areamap::slotAt(areaSlotTable, city.slot);
        if (!slot) continue;
        engine::Vec2 point{slot->x, slot->y};
        // The item carries the slot number as its value, which is how the tap handler learns which
        // city was meant.
        items.push_back(GameMenuItemRect::create(city.slot, slot->w, slot->h, this,
                                                 &GameAreaLayer::menuPlayerLabelCallFunc));
        items.back()->setPosition(point);
        areamap::addPlate(m_map, point, city.name, GetHostility_Color(city.relation));
        if (city.playerId == ownId) {
            if (auto marker = areamap::pointAt(areaMarkerTable, city.slot))
                areamap::addMarker(m_map, *marker, kMarkerJump);
        }
    }
    areamap::addSlotMenu(m_map, items);
}

void GameAreaLayer::menuPlayerLabelCallFunc(engine::Ref* sender) {
    auto* item = dynamic_cast<GameMenuItemRect*>(sender);
    if (!item) return;
    m_selectedSlot = item->getValue();
    auto city = std::find_if(m_cities.begin(), m_cities.end(),
                             [this](const AreaCityDto& c) { return c.slot == m_selectedSlot; });
    // A slot that is not in the list leaves the player id at 0.
    m_selectedPlayerId = city != m_cities.end() ? city->playerId : 0;
    auto cached =
        std::find_if(m_cityInfoCache.begin(), m_cityInfoCache.end(), [this](const CityInfoDto& info) {
            // Page and slot must both match, since slot numbers repeat on every page.
            return info.page == m_currentPage && info.slot == m_selectedSlot;
        });
    if (cached != m_cityInfoCache.end()) {
        showGameAreaInfo(*cached);
        return;
    }
    // The place in braces is what answer() hands back in onCityInfo; the three numbers after it
    // are the fields of the request.
    m_cityAsks.askLocked({m_areaId, m_currentPage, m_selectedSlot}, m_areaId, m_currentPage, m_selectedSlot);
}

void GameAreaLayer::onCityInfo(InputMessage* message) {
    std::optional<std::array<int, 3>> asked = m_cityAsks.answer();
    // The reply does not name its city, so one without a recorded request can't be filed and is
    // ignored.
    if (!asked) return;
    CityInfoDto info = readCityInfo(message);
    // Filed where the city was tapped, which the player may have left since.
    info.areaId = (*asked)[0];
    info.page = (*asked)[1];
    info.slot = (*asked)[2];
    m_cityInfoCache.push_back(info);
    // A late answer is cached but opens no panel. If slot 3 of page 1 was tapped and the player
    // has moved to page 2, nothing pops up, and tapping that slot again later opens the panel at
    // once.
    bool stillSelected = info.areaId == m_areaId && info.page == m_currentPage && info.slot == m_selectedSlot;
    if (stillSelected) showGameAreaInfo(info);
}

void GameAreaLayer::showGameAreaInfo(const CityInfoDto& info) {
    // Kept for the mail action, which needs the name after the panel has been removed.
    m_selectedPlayerName = info.ownerName;
    GameLayerManager::addLayer(GameAreaInfo::create(info, this, &GameAreaLayer::controlFuncCallback), false);
}

// The captions compared here are the ones GameAreaInfo gives its buttons. A text changed there
// must be changed here as well, or the press does nothing.
void GameAreaLayer::controlFuncCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    if (!button) return;
    std::string caption = button->getButtonLabelText();
    if (caption == "攻打") {
        // If the check fails, the panel stays open and its cached details are kept.
        if (!fightgate::checkHpAndEnergy()) return;
        GameLayerManager::removeToplayer(false);
        sendUnlocked(msg::kAreaAttack, static_cast<long long>(m_selectedPlayerId), 0);
    } else if (caption == "写信") {
        // The panel must go before the next layer is added; the other way round, the new layer
        // would be the top one and be removed.
        GameLayerManager::removeToplayer(false);
        GameLayerManager::addLayer(GameMailLayer::create(m_selectedPlayerName.c_str()), false);
    } else if (caption == "签名") {
        GameLayerManager::removeToplayer(false);
        sign();
    } else if (caption == "挑战") {
        GameLayerManager::removeToplayer(false);
        sendUnlocked(msg::kAreaChallenge, static_cast<long long>(m_selectedPlayerId));
    } else if (caption == "运镖") {
        GameLayerManager::removeToplayer(false);
        GameLayerManager::addLayer(GameTransportPanel::create(m_selectedPlayerId), false);
    } else {
        return;
    }
    // The action may change what the details say, so the next tap on this city asks the server
    // again.
    dropCachedSelection();
}

void GameAreaLayer::sign() {
    GameDialogConfirm::create(
        "请输入签名:", this,
        [](engine::Node*, std::optional<std::string> text) {
            // Without a text from the dialog nothing is sent.
            if (text) sendUnlocked(msg::kAreaSign, *text);
        },
        engine::EditBoxInputMode::Any, kSignatureLength);
}

void GameAreaLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() != msg::kAreaSign) return;
    GameScene::popMessage("签名成功!", 19.8f);
    // The button press already dropped the entry by slot. This drop, by the player selected now,
    // also catches details fetched again before the answer came.
    dropCachedPlayer(m_selectedPlayerId);
}

void GameAreaLayer::dropCachedSelection() {
    // Finding nothing is normal: the entry may already be gone.
    auto cached =
        std::find_if(m_cityInfoCache.begin(), m_cityInfoCache.end(), [this](const CityInfoDto& info) {
            return info.page == m_currentPage && info.slot == m_selectedSlot;
        });
    if (cached != m_cityInfoCache.end()) m_cityInfoCache.erase(cached);
}

// Looks for the player rather than the place, so it works whichever page is showing.
void GameAreaLayer::dropCachedPlayer(int64_t playerId) {
    auto cached = std::find_if(m_cityInfoCache.begin(), m_cityInfoCache.end(),
                               [playerId](const CityInfoDto& info) { return info.playerId == playerId; });
    if (cached != m_cityInfoCache.end()) m_cityInfoCache.erase(cached);
}
