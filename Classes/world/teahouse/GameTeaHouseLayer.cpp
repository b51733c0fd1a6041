/*
 * Shows one page of the tea room and keeps it in step with the answers. Entering builds the map,
 * the pager and the table targets before the page is asked for. An answer replaces the stored
 * guests, and drawPage rebuilds the figures and the player's marker from them. Tapping a table
 * opens its dialog with a callback that marks the page stale. The animations loaded for the guests
 * are noted in m_loadedRoles and freed when the layer exits or is destroyed.
 */
#include "world/teahouse/GameTeaHouseLayer.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/AnimatePacker.h"
#include "base/BindWeak.h"
#include "base/Singleton.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/core/Clock.h"
#include "world/common/AreaMap.h"
#include "world/teahouse/GameTeaHouseTabel.h"
#include "world/teahouse/TeaHouseSeats.h"

namespace {
constexpr float kFigureRise = 100;
constexpr float kMarkerRise = 60;
constexpr float kMarkerJump = 5;
constexpr float kLongestPause = 4;  // seconds a guest may wait between two sips

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

std::string roleFile(int role) {
    return fmt::sprintf("teahouse/role/cg_%d.xml", role);
}

}  // namespace

bool GameTeaHouseTabelMenu::init(int table, engine::Ref* target, Callback callback) {
    engine::Sprite* normal = place::sprite(kPicture);
    // The pressed look is a second sprite of the same picture, because the tint is set on the
    // sprite and would otherwise colour the normal look as well.
    engine::Sprite* pressed = place::sprite(kPicture);
    pressed->setColor(kPressedColor);
    if (!engine::MenuItemSprite::init(normal, pressed, nullptr, target, std::move(callback))) return false;
    m_table = table;
    return true;
}

GameTeaHouseLayer::GameTeaHouseLayer()
    : PagedMapLayer({"teahouse/dt_cg.plist", "dt_cg_01.png", "dt_cg_02.png", kGameAreaPageTeaHouse}) {}

bool GameTeaHouseLayer::init() {
    return GameLayer::init();
}

GameTeaHouseLayer::~GameTeaHouseLayer() {
    // After a normal exit the list is already empty and this does nothing; it matters when roles
    // are still loaded at destruction.
    freeRoles();
}

void GameTeaHouseLayer::onEnter() {
    GameLayer::onEnter();
    m_handlers.on(msg::kTeaPage, &GameTeaHouseLayer::onPage);
    addMapAndPager();
    addTableTargets();
    // Comes last, so that the handler, the map and the targets are in place before an answer can
    // be drawn.
    postCurrentPageData();
}

void GameTeaHouseLayer::onExit() {
    freeRoles();
    removeMapAndPager();
    GameLayer::onExit();
}

void GameTeaHouseLayer::addTableTargets() {
    std::vector<engine::MenuItem*> items;
    for (std::size_t k = 0; k < teahouse::teaTablePositions.size(); ++k) {
        // Two neighbouring positions share a table: indices 0 and 1 give table 1, 2 and 3 give
        // table 2, 6 and 7 give table 4. The positions must therefore stay in pairs, in table
        // order.
        int table = static_cast<int>(k) / 2 + 1;
        items.push_back(GameTeaHouseTabelMenu::create(table, this, &GameTeaHouseLayer::tableCallback));
        items.back()->setPosition(teahouse::teaTablePositions[k]);
    }
    areamap::addSlotMenu(m_map, items, kTableMenuTag, kTableMenuZ);
}

engine::Node* GameTeaHouseLayer::tableMenu() const {
    return m_map ? m_map->getChildByTag(kTableMenuTag) : nullptr;
}

void GameTeaHouseLayer::tableCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<GameTeaHouseTabelMenu*>(sender);
    if (!item) return;
    // The item knows only its number on the page, so the page goes into the table number the
    // dialog asks with. The callback is bound weakly because the dialog should not hold on to this
    // layer.
    GameLayerManager::addLayer(
        GameTeaHouseTabel::create(m_currentPage, teahouse::globalTable(m_currentPage, item->table()),
                                  bindWeak(this, &GameTeaHouseLayer::needsReload)),
        false);
}

void GameTeaHouseLayer::requestPage() {
    sendLocked(msg::kTeaPage, m_currentPage);
}

void GameTeaHouseLayer::onPage(InputMessage* message) {
    TeaPage page = readTeaPage(message, m_currentPage);
    m_pagePrefix = std::move(page.titlePrefix);
    m_pageCount = page.pageCount;
    m_tables = std::move(page.tables);
    // The fresh answer settles an earlier needsReload, whichever request brought it.
    m_pageStale = false;
    drawPage();
}

void GameTeaHouseLayer::drawPage() {
    // An answer may find no map; its data has been stored by then, only the drawing is skipped.
    if (!m_map) return;
    // Only figures and markers go. The table menu hangs on the same map under its own tag and
    // stays usable across redraws.
    m_map->removeAllChildrenByTag(kFigureTag);
    m_map->removeAllChildrenByTag(kMarkerTag);
    refreshPager();
    GameLayerManager* manager = GameLayerManager::instance();
    long long ownId = manager ? manager->m_userData.m_userId : 0;
    for (const TeaTableDto& guest : m_tables) {
        // Role 0 means that nobody is drawn at this seat.
        if (guest.roleId != 0) drawGuest(guest, ownId);
    }
}

void GameTeaHouseLayer::drawGuest(const TeaTableDto& guest, long long ownId) {
    std::optional<engine::Vec2> seat = teahouse::teaSeatPositions(guest.tableNo, guest.seatNo);
    // A table or seat number without a position is dropped here, before any animation is loaded
    // for it.
    if (!seat) return;
    // A role is loaded once however many guests wear it: two guests of one role make one load and
    // one entry, and so one matching free in freeRoles.
    if (std::find(m_loadedRoles.begin(), m_loadedRoles.end(), guest.roleId) == m_loadedRoles.end()) {
        packer().loadAnimations(roleFile(guest.roleId));
        m_loadedRoles.push_back(guest.roleId);
    }
    engine::Sprite* figure =
        makeFigure(guest.roleId, teahouse::getTeaTableSetDirection(guest.tableNo, guest.seatNo));
    // Without a figure the player's own marker is left out as well.
    if (!figure) return;
    figure->setPosition(seat->x, seat->y + kFigureRise);
    m_map->addChild(figure, teahouse::getTeaTableSetZOrder(guest.tableNo, guest.seatNo), kFigureTag);
    if (guest.playerId == ownId)
        areamap::addMarker(m_map, {seat->x, seat->y + kMarkerRise}, kMarkerJump, kMarkerZ, kMarkerTag);
}

// Idle, a pause of up to four seconds, a sip, idle again, for ever.
engine::Sprite* GameTeaHouseLayer::makeFigure(int role, int direction) {
    std::string idle = fmt::sprintf("%d_daiji%d", role, direction);
    std::string drink = fmt::sprintf("%d_hecha%d", role, direction);
    // Idle is asked for twice, once for each of its places in the sequence. If any of the three is
    // missing the figure is given up, and drawGuest skips the guest.
    engine::Animate* idleOnce = packer().getAnimate(idle);
    engine::Animate* sip = packer().getAnimate(drink);
    engine::Animate* idleAgain = packer().getAnimate(idle);
    if (!idleOnce || !sip || !idleAgain) return nullptr;
    engine::Sprite* figure = packer().getAnimateSprite(idle);
    if (!figure) return nullptr;
    // The pause is drawn once for a figure and then repeats in each of its rounds: 0.25 gives one
    // second every time. Separate draws keep the guests from sipping in step.
    float pause = engine::Random::instance().unit() * kLongestPause;
    figure->runAction(engine::RepeatForever::create(
        engine::Sequence::create(idleOnce, engine::DelayTime::create(pause), sip, idleAgain)));
    return figure;
}

void GameTeaHouseLayer::freeRoles() {
    for (int role : m_loadedRoles) packer().freeAnimations(roleFile(role));
    // Clearing the list makes a second call harmless, as when the destructor follows onExit, and
    // lets the next page drawn load its roles anew.
    m_loadedRoles.clear();
}
