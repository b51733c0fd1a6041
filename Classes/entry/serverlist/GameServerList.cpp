/*
 * Shows the game servers in three panels (recent, recommended and all, the last one paged) and
 * lets the player pick one. init builds the empty panels and the pager, which the reply handler
 * then needs: it reads the lists, fills the panels and writes a default server to the caller's
 * record. A touch on a tile overwrites that default and closes the window, unless the server is
 * under maintenance.
 */
#include "entry/serverlist/GameServerList.h"

#include "base/CountedList.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/scene/Director.h"
#include "entry/cover/GameCover.h"
#include "entry/cover/LoginServices.h"
#include "entry/serverlist/GameServerPanel.h"
#include "ui/UIPageBox.h"
#include "ui/UIPanelColor.h"

namespace {
constexpr float kTextSize = 19.8f;
constexpr engine::Color3B kTitleColor{220, 220, 150};
constexpr engine::Color4B kPanelBody{28, 28, 28, 255};
constexpr engine::Color4B kPanelBorder{255, 255, 255, 125};
constexpr float kMargin = 20;
constexpr float kRowGap = 10;
constexpr float kColumnGap = 20;
// The legend, most crowded first.
constexpr int kLegendOrder[] = {ServerDto::kFull, ServerDto::kCrowded, ServerDto::kSmooth,
                                ServerDto::kMaintenance};

engine::Size winSize() {
    return engine::Director::instance().winSize();
}
}  // namespace

bool GameServerList::init(ServerDto* chosen) {
    engine::Size win = winSize();
    if (!GameDialogBase::initWithConfig("服务器", win.width, win.height, true)) return false;
    // The caller's record, written by the reply and by a choice, so it must outlive this window.
    // Null is allowed: both writers check it.
    m_defServer = chosen;
    addPanel(kRecentTag, "最近登录", {180, 200}, {40, win.height - 100 - 200});
    addPanel(kRecommendedTag, "推荐服务器", {180, 200}, {40, 100});
    // Fills the space right of the two small panels: in a 960 by 640 window it is 660 wide from x
    // 260, leaving 40 at the right, and its top at 540 lines up with the recent panel's.
    addPanel(kAllTag, "所有服务器", {win.width - 300, win.height - 200}, {40 + 220, 100});
    addLegend();
    // Starts as page 1 of 1; the reply sets the real count.
    m_pager = UIPageBox::create(1, 1, this, &GameServerList::onPageChange);
    engine::Size pager = m_pager->contentSize();
    m_pager->setPosition(win.width - 40 - pager.width, 20);
    addChild(m_pager, 1, kPagerTag);
    setTouchPriority(0);
    setTouchSwallows(true);
    setTouchEnabled(true);
    return true;
}

void GameServerList::addPanel(int tag, std::string_view title, engine::Size size, engine::Vec2 corner) {
    UIPanelColor* panel = UIPanelColor::create(kPanelBody, size.width, size.height, kPanelBorder, 1);
    panel->setPosition(corner);
    addChild(panel, 0, tag);
    // Anchored at its bottom centre and placed 4 above the panel's top edge, so the title stands
    // outside the box and takes no room from the tiles.
    place::label(panel, title, kTextSize,
                 {.position = {size.width / 2, size.height + 4}, .anchor = {0.5f, 0}}, kTitleColor);
}

void GameServerList::addLegend() {
    place::label(this, "服务器状态", kTextSize, {.position = {240, 60}});
    int k = 0;
    for (int state : kLegendOrder) {
        engine::Sprite* icon = place::sprite(this, GameServerPanel::stateIcon(state),
                                             {.position = {86.f * static_cast<float>(k + 1), 30}});
        engine::Size size = icon->contentSize();
        place::label(icon, GameServerPanel::stateWord(state), kTextSize,
                     {.position = {size.height + 2, size.width / 2}, .anchor = {0, 0.5f}});
        ++k;
    }
}

// Null when the child is absent or of another type. The fill methods use the result unchecked and
// so rely on init having run.
UIPanelColor* GameServerList::panel(int tag) const {
    return dynamic_cast<UIPanelColor*>(getChildByTag(tag));
}

// ---- The answer ----

void GameServerList::onMsg(InputMessage* message) {
    GameCover::setAccount(GameCover::getIsSDK() ? loginservices::publisherOpenId() : GameCover::accountId,
                          true);
    m_servers.clear();
    // The loop below appends, so without this a second reply would list the recommended servers
    // twice.
    m_recommended.clear();
    GameCover::g_Key = message->getUTF8String();
    m_lastLoginServerDomain[0] = message->getUTF8String();
    m_lastLoginServerDomain[1] = message->getUTF8String();
    readCountedList(m_servers, message, readServerDto);
    for (const ServerDto& server : m_servers) {
        if (server.isRecommend) m_recommended.push_back(server);
    }
    // Rounds up, with at least one page: kPerPage + 1 servers make 2 pages, and an empty list
    // still makes 1. The clamp after it keeps the current page across a refresh, unless the list
    // has become too short for it.
    int pages = std::max(1, (static_cast<int>(m_servers.size()) + kPerPage - 1) / kPerPage);
    m_pageIndex = std::clamp(m_pageIndex, 0, pages - 1);
    // The pager counts from 1, m_pageIndex from 0; onPageChange converts back.
    m_pager->setInitData(m_pageIndex + 1, pages);
    m_choice = nullptr;
    // The order matters: the last logins are drawn before the recommended servers, and whichever
    // sets m_choice first wins. With neither, the caller's record stays as it was.
    stuffServerList();
    stuffLastLogin();
    stuffRecommended();
    if (m_choice && m_defServer) *m_defServer = *m_choice;
    // m_choice points into m_servers or m_recommended, which the next reply refills, so it must
    // not outlive this call.
    m_choice = nullptr;
}

void GameServerList::onPageChange(engine::Ref*, int page) {
    m_pageIndex = page - 1;
    stuffServerList();
}

void GameServerList::placeServer(UIPanelColor* parent, const ServerDto& server, engine::Vec2 topLeft) {
    GameServerPanel* tile = createServerDataPanel(server);
    tile->setAnchorPoint({0, 1});
    tile->setPosition(topLeft);
    parent->addChild(tile, 0, GameServerPanel::kTag);
}

GameServerPanel* GameServerList::createServerDataPanel(const ServerDto& server) {
    GameServerPanel* tile = GameServerPanel::create(server);
    tile->setTag(GameServerPanel::kTag);
    return tile;
}

void GameServerList::stuffServerList() {
    UIPanelColor* all = panel(kAllTag);
    // Only the server tiles carry this tag, so the panel's title stays when the page changes.
    all->removeAllChildrenByTag(GameServerPanel::kTag);
    float height = all->contentSize().height;
    int first = m_pageIndex * kPerPage;
    for (int at = 0; at < kPerPage; ++at) {
        int index = first + at;
        // The last page may be partly filled; drawing ends with the list.
        if (index < 0 || index >= static_cast<int>(m_servers.size())) break;
        // Fills row by row: the tile at kColumns starts row 1, column 0. The y values run down
        // from the panel's top, to match the tiles' top-left anchor.
        int row = at / kColumns, column = at % kColumns;
        placeServer(all, m_servers[static_cast<std::size_t>(index)],
                    {kMargin + column * (GameServerPanel::kWidth + kColumnGap),
                     height - kMargin - row * (GameServerPanel::kHeight + kRowGap)});
    }
}

void GameServerList::stuffLastLogin() {
    UIPanelColor* recent = panel(kRecentTag);
    recent->removeAllChildrenByTag(GameServerPanel::kTag);
    float height = recent->contentSize().height;
    for (int k = 0; k < 2; ++k) {
        const std::string& domain = m_lastLoginServerDomain[static_cast<std::size_t>(k)];
        // A place without a domain, or whose server is no longer listed, is left blank: the tile's
        // height depends on k, so the second login does not move up.
        if (domain.empty()) continue;
        auto found = std::find_if(m_servers.begin(), m_servers.end(),
                                  [&domain](const ServerDto& s) { return s.domain == domain; });
        if (found == m_servers.end()) continue;
        placeServer(recent, *found, {kMargin, height - kMargin - k * (GameServerPanel::kHeight + kRowGap)});
        // The first login found becomes the default, so the second one counts only when the first
        // is missing.
        if (!m_choice) m_choice = &*found;
    }
}

void GameServerList::stuffRecommended() {
    UIPanelColor* recommended = panel(kRecommendedTag);
    recommended->removeAllChildrenByTag(GameServerPanel::kTag);
    float height = recommended->contentSize().height;
    for (std::size_t i = 0; i < m_recommended.size(); ++i) {
        placeServer(
            recommended, m_recommended[i],
            {kMargin, height - kMargin - static_cast<float>(i) * (GameServerPanel::kHeight + kRowGap)});
    }
    if (!m_choice && !m_recommended.empty()) m_choice = &m_recommended.front();
}

// ---- Choosing ----

bool GameServerList::onTouchBegan(engine::Touch* touch) {
    GameServerPanel* hit = nullptr;
    // The first tile hit in this order wins. The tag and type checks pass over the panel titles,
    // which are children too.
    for (int tag : {kRecommendedTag, kRecentTag, kAllTag}) {
        UIPanelColor* holder = panel(tag);
        if (!holder) continue;
        for (const auto& child : holder->children()) {
            auto* tile = dynamic_cast<GameServerPanel*>(child.get());
            if (tile && tile->tag() == GameServerPanel::kTag && tile->containsTouchLocation(touch)) {
                hit = tile;
                break;
            }
        }
        if (hit) break;
    }
    // A touch beside the tiles is declined and leaves the current highlight alone.
    if (!hit) return false;
    // Must come before the new highlight: when the same tile is touched twice, releasing
    // afterwards would wipe the colour just set.
    releasePressed();
    hit->setBodyColor(GameServerPanel::kPressedBody);
    m_pressed = hit;
    const ServerDto& server = hit->server();
    if (server.state != ServerDto::kMaintenance) {
        // The record is copied before close(), since server refers to data held by a tile of this
        // window.
        if (m_defServer) *m_defServer = server;
        close();
    } else {
        // A server under maintenance is not taken over: its state text is shown in a dialog and
        // the caller's record keeps its earlier value.
        GameDialog::create(server.stateText, this, &GameServerList::closeGame, false, "提示");
    }
    return true;
}

void GameServerList::releasePressed() {
    if (GameServerPanel* tile = m_pressed.get()) tile->setBodyColor(GameServerPanel::kBody);
    m_pressed = nullptr;
}

void GameServerList::close() {
    GameLayerManager::removeLayer(this, false);
}
