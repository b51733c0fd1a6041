/*
 * Shows a page of mines on the map and carries a tap through to an action on the mine. A page
 * reply fills m_mines, from which the plates and the player's own markers are drawn. A tap opens
 * the panel from the cached details or asks the server for them, and the panel's buttons come back
 * to controlFuncCallback, which sends the action, forgets the cached details and closes the panel.
 * The current page and m_selectedSlot together say which mine is meant throughout.
 */
#include "world/forest/GameForestLayer.h"

#include <algorithm>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "common/menus/GameMenuItemRect.h"
#include "world/common/FightGate.h"
#include "world/forest/GameForestInfo.h"

namespace {
constexpr float kPlateDrop = 20;
constexpr float kMarkerJump = 5;
constexpr int kMarkerZ = 99;
}  // namespace

// Centre and size of each tap area, in slot order from slot 1 at index 0: slot 5 is the entry at
// 876.5, 183.5, sized 88 by 70. mineLabelTable has to keep the same order, or a plate would stand
// at another mine.
const std::array<areamap::Slot, GameForestLayer::kSlotCount> GameForestLayer::mineSlotTable = {{
    {1050.5f, 574.5f, 160, 160},
    {1062.5f, 288.5f, 108, 155},
    {815.5f, 428.5f, 108, 155},
    {613.5f, 569.5f, 108, 155},
    {876.5f, 183.5f, 88, 70},
    {647.5f, 319.5f, 88, 70},
    {456.5f, 444.5f, 88, 70},
    {287.5f, 548.5f, 88, 70},
    {694.5f, 117.5f, 64, 44},
    {523.5f, 215.5f, 64, 44},
    {364.5f, 295.5f, 64, 44},
    {207.5f, 375.5f, 64, 44},
    {565.5f, 40.5f, 64, 44},
    {394.5f, 138.5f, 64, 44},
    {237.5f, 217.5f, 64, 44},
    {79.5f, 300.5f, 64, 44},
}};

// The marker of the player's own mine goes at this point and the name plate kPlateDrop lower: for
// slot 5 the plate's y is 245.5 - 20 = 225.5.
const std::array<engine::Vec2, GameForestLayer::kSlotCount> GameForestLayer::mineLabelTable = {{
    {1051.5f, 684.5f},
    {1068.5f, 366.5f},
    {826.5f, 508.5f},
    {621.5f, 639.5f},
    {884.5f, 245.5f},
    {653.5f, 382.5f},
    {463.5f, 504.5f},
    {297.5f, 603.5f},
    {695.5f, 160.5f},
    {528.5f, 258.5f},
    {370.5f, 341.5f},
    {208.5f, 419.5f},
    {565.5f, 85.5f},
    {395.5f, 183.5f},
    {240.5f, 261.5f},
    {79.5f, 341.5f},
}};

GameForestLayer::GameForestLayer()
    : AreaFieldLayer({"area/dt_yqs.plist", "dt_yqs_01.png", "dt_yqs_02.png", kGameAreaPageMine, kPagerTag},
                     msg::kForestPage) {}

bool GameForestLayer::init() {
    return GameLayer::init();
}

GameForestLayer::~GameForestLayer() = default;

void GameForestLayer::onEnter() {
    GameLayer::onEnter();
    m_handlers.on(msg::kAreaEnter, &GameForestLayer::onEntered);
    m_handlers.on(msg::kForestPage, &GameForestLayer::onPage);
    m_handlers.on(msg::kForestInfo, &GameForestLayer::onMineInfo);
    m_handlers.on({msg::kForestOccupy, msg::kForestGiveUp, msg::kForestAnonymous}, &GameForestLayer::onMsg);

    addMapAndPager();

    // Every slot takes taps, held or not.
    std::vector<engine::MenuItem*> items;
    for (int slot = 1; slot <= kSlotCount; ++slot) {
        const areamap::Slot& s = mineSlotTable[static_cast<std::size_t>(slot - 1)];
        // The item carries its slot number, which menuPlayerLabelCallFunc reads back as the
        // selection.
        items.push_back(
            GameMenuItemRect::create(slot, s.w, s.h, this, &GameForestLayer::menuPlayerLabelCallFunc));
        items.back()->setPosition(s.x, s.y);
    }
    areamap::addSlotMenu(m_map, items, kMenuTag);

    // Once the field has been entered, a new showing needs only its page; the first one has to
    // enter the field.
    if (m_entered) {
        postCurrentPageData();
    } else {
        // Locked under its own id: an error reply releases the screen at once.
        sendLocked(msg::kAreaEnter, kMinesField);
    }
}

void GameForestLayer::onExit() {
    removeMapAndPager();
    GameLayer::onExit();
}

void GameForestLayer::onPage(InputMessage* message) {
    // Asked before anything is read: on a no, the mines, the page count and m_pageStale stay as
    // they were.
    if (!answersShownPage()) return;
    AreaPage page = readAreaPage(message);
    m_pageCount = page.pageCount;
    m_mines = std::move(page.cities);
    m_pageStale = false;
    drawByData();
}

void GameForestLayer::drawByData() {
    // Without a map there is nothing to draw on; m_mines keeps the page for a later draw.
    if (!m_map) return;
    // Old plates and markers go first, or each redraw would pile new ones on top.
    m_map->removeAllChildrenByTag(kPlateTag);
    m_map->removeAllChildrenByTag(areamap::kMarkerTag);
    GameLayerManager* manager = GameLayerManager::instance();
    long long ownId = manager ? manager->m_userData.m_userId : 0;
    for (const AreaCityDto& mine : m_mines) {
        std::optional<engine::Vec2> point = areamap::pointAt(mineLabelTable, mine.slot);
        // A slot with no point in the table gets neither plate nor marker.
        if (!point) continue;
        engine::Label* plate =
            areamap::addPlate(m_map, {point->x, point->y - kPlateDrop}, mine.name, engine::colors::kWhite);
        plate->setTag(kPlateTag);
        if (mine.playerId == ownId) {
            areamap::addMarker(m_map, *point, kMarkerJump, kMarkerZ);
        }
    }
    refreshPager();
}

void GameForestLayer::menuPlayerLabelCallFunc(engine::Ref* sender) {
    auto* item = dynamic_cast<GameMenuItemRect*>(sender);
    if (!item) return;
    // Set before the search, which compares against it; the later action and the details reply use
    // it as well.
    m_selectedSlot = item->getValue();
    auto cached =
        std::find_if(m_mineInfoCache.begin(), m_mineInfoCache.end(), [this](const AreaForestDto& mine) {
            return mine.page == m_currentPage && mine.slot == m_selectedSlot;
        });
    // Kept details can be shown without asking again, because secondsLeft takes off the time
    // passed since receipt.
    if (cached != m_mineInfoCache.end()) {
        showGameForestInfo(*cached);
        return;
    }
    // The page and slot in braces are kept for the answer, which does not name its mine; the three
    // values after them are sent.
    m_mineAsks.askLocked({m_currentPage, m_selectedSlot}, m_areaId, m_currentPage, m_selectedSlot);
}

void GameForestLayer::onMineInfo(InputMessage* message) {
    std::optional<std::array<int, 2>> asked = m_mineAsks.answer();
    if (!asked) return;
    AreaForestDto mine = readForestInfo(message);
    // Filed where the mine was tapped, which the player may have left since.
    mine.page = (*asked)[0];
    mine.slot = (*asked)[1];
    m_mineInfoCache.push_back(mine);
    // If slot 3 of page 1 was tapped and the player has since gone to page 2, the details are only
    // stored, and open at once when that mine is tapped again.
    if (mine.page == m_currentPage && mine.slot == m_selectedSlot) showGameForestInfo(mine);
}

void GameForestLayer::showGameForestInfo(const AreaForestDto& mine) {
    long long seconds = mine.secondsLeft();
    // A holding that ran out before the panel opened (details kept from an earlier tap) is over
    // as surely as one that runs out with the panel open: the mine is offered to take.
    bool ranOut = mine.remainMs > 0 && seconds == 0;
    GameLayerManager::addLayer(
        GameForestInfo::create(mine.ownerName, mine.income, seconds, mine.isMine && !ranOut,
                               mine.canOccupy || ranOut, mine.canAnonymous, this,
                               &GameForestLayer::controlFuncCallback),
        false);
}

void GameForestLayer::controlFuncCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    if (!button) return;
    // The caption decides the action, so these texts must match those GameForestInfo puts on its
    // buttons.
    std::string caption = button->getButtonLabelText();
    if (caption == "占有") {
        // A failed check leaves the panel open and the cached details in place.
        if (!fightgate::checkHpAndEnergy()) return;
        // The fight covers the screen; the page is fetched again when it shows once more.
        m_pageStale = true;
        sendLocked(msg::kForestOccupy, m_currentPage, m_selectedSlot);
    } else if (caption == "放弃") {
        sendLocked(msg::kForestGiveUp, m_currentPage, m_selectedSlot);
    } else if (caption == "匿名占领") {
        sendLocked(msg::kForestAnonymous, m_currentPage, m_selectedSlot);
    }
    // The action may change the mine, so the next tap has to fetch fresh details. They are dropped
    // on sending, without waiting for the answer.
    dropCachedSelection();
    GameLayerManager::removeToplayer(false);
}

void GameForestLayer::dropCachedSelection() {
    auto cached =
        std::find_if(m_mineInfoCache.begin(), m_mineInfoCache.end(), [this](const AreaForestDto& mine) {
            // Both parts are needed, since slot numbers repeat on every page.
            return mine.page == m_currentPage && mine.slot == m_selectedSlot;
        });
    if (cached != m_mineInfoCache.end()) m_mineInfoCache.erase(cached);
}

void GameForestLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        // No page is fetched here: controlFuncCallback already marked it stale when the fight was
        // asked for.
        case msg::kForestOccupy:
            GameScene::popMessage("攻击完成", 19.8f);
            break;
        case msg::kForestGiveUp:
            GameScene::popMessage("已放弃", 19.8f);
            // Giving up changes the holder, so the page is fetched again at once to bring its
            // plates up to date.
            m_pageStale = true;
            postCurrentPageData();
            break;
        // The answer to an anonymous holding shows no message and fetches nothing.
        default:
            break;
    }
}
