/*
 * Runs the book-writing window: the player's figures on top, the societies at left, the chosen
 * one's members at right and the buttons its state allows below. Entering the stage registers the
 * handlers, draws the panels and asks for figures and list; a timer then polls the list. A team
 * list or team update changes m_teams, analyseTeamInfoToState turns the selected id into an index
 * and a state, and the redraw follows, in that order because drawing reads the state. The player's
 * own society (m_myTeamId) is kept apart from the selected one (m_selectedTeamId).
 */
#include "social/writebook/GameWritebookLayer.h"

#include <algorithm>
#include <optional>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "base/GameVipCache.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "social/table/Look.h"
#include "social/table/StripedTable.h"
#include "social/writebook/GameWritebookKid.h"
#include "social/writebook/GameWritebookSociety.h"
#include "ui/UIButtonObject.h"
#include "ui/UIRadio.h"
#include "ui/UITimeController.h"

namespace {

constexpr const char* kTitle = "写书";
// An int because %X writes it into the font tag, here as #FF7F00. The format does not pad, so a
// colour without red would come out short: 0x00FF00 gives #FF00.
constexpr int kPriceColor = 0xFF7F00;
constexpr engine::Color3B kOrange{0xFF, 0x7F, 0x00};
constexpr engine::Color3B kGrey{0xA6, 0xA6, 0xA6};
constexpr engine::Color4B kOddRow{0, 8, 19, 255};
constexpr engine::Color4B kEvenRow{23, 31, 34, 255};
// Column centres in fifths of the width, shared by the captions and the row texts so that they
// line up. In a box 560 wide they fall at 84, 224, 308 and 448.
constexpr float kColumnFifths[] = {0.75f, 2, 2.75f, 4};
constexpr const char* kColumnCaptions[] = {"团队", "人数", "等级", "书籍"};
constexpr const char* kBuyQuestion = "您确定花费<font color='#%X'>%d元宝</font>购买一次写书?";
constexpr const char* kClearQuestion = "您确定花费<font color='#%X'>%d元宝</font>清除冷却时间?";
// Rows the list keeps for itself above the society rows, whatever the window's height.
constexpr float kListReserve = 250;

constexpr float kMargin = 10, kStripHeight = 120, kPanelGap = 10, kButtonRowHeight = 80;
constexpr float kInfoWidth = 370, kMemberRowHeight = 40;
constexpr float kButtonGap = 10;
constexpr int kPanelZ = 1;

void toast(std::string_view text) {
    GameScene::popMessage(text, place::kToastSize);
}

}  // namespace

GameWritebookLayer* GameWritebookLayer::create() {
    auto* layer = engine::create<GameWritebookLayer>();
    if (layer && !layer->initLayer()) return nullptr;
    return layer;
}

bool GameWritebookLayer::initLayer() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig(kTitle, win.width, win.height, true)) return false;
    const LoginUserData& me = GameLayerManager::instance()->m_userData;
    m_myId = me.m_userId;
    m_canBuyWrites =
        GameVipCache::sharedVipCache()->getVipCacheDataModeByVipLevel(me.m_vipLevel).m_buyWriteBookTimes;

    m_clear.setQuestion([this](int cost, InputMessage*) {
        // A late price is put to nobody who has since opened another dialog or seen the
        // cool-down end: the player would pay to clear what no longer waits.
        if (GameLayerManager::getTopLayer() != this || !cooldownShown()) return CoolDown::Ask{};
        m_quotedCost = cost;
        return CoolDown::Ask{fmt::sprintf(kClearQuestion, kPriceColor, cost),
                             [this] { dialogCDClearCallback(); }};
    });
    // A clear names no queue: only the one asked here ends the founding cool-down.
    m_clear.setBoughtHere([this](InputMessage*) {
        m_createCooldown = TimeLeft{};
        drawButtonEventPanel();
    });
    m_buyWrite.setQuestion([this](int cost, InputMessage*) {
        return CoolDown::Ask{fmt::sprintf(kBuyQuestion, kPriceColor, cost),
                             [this] { dialogBuyWritecountCallback(); }};
    });
    m_buyWrite.setBought([this](InputMessage* message) {
        // The message holds the daily count first and the price second; reading them the other way
        // round would swap the two figures.
        m_figures.dailyWrites = message->getInt32();
        m_figures.buyWritePrice = message->getInt32();
        drawWritebookPanel();
        toast("购买写书次数成功!");
    });
    return true;
}

// ---- Scene ----

void GameWritebookLayer::onEnter() {
    GameDialogBase::onEnter();
    // Keeps a repeated onEnter from registering the handlers and the timer twice. onExit lowers
    // the flag, so a return to the stage sets everything up again and asks for fresh data.
    if (m_onStage) return;
    m_onStage = true;
    m_handlers.on(msg::kWritebookFigures, &GameWritebookLayer::onOpenMsg);
    m_handlers.on(msg::kWritebookTeams, &GameWritebookLayer::onTeamListMsg);
    m_handlers.on(msg::kWritebookModels, &GameWritebookLayer::onBooksModelMsg);
    m_handlers.on(msg::kWritebookCreate, &GameWritebookLayer::onCreateTeamMsg);
    m_handlers.on(msg::kWritebookTeamPush, &GameWritebookLayer::onTeamUpdateMsg);
    m_handlers.on({msg::kWritebookJoin, msg::kWritebookQuit, msg::kWritebookDismiss, msg::kWritebookWrite,
                   msg::kWritebookRemove, msg::kWritebookMode, msg::kWritebookEndPush},
                  &GameWritebookLayer::onMsg);
    m_clear.listen();
    m_buyWrite.listen();
    // Draws from what the window already holds, so the panels stand while the two requests are
    // under way. Each draw method removes its old panel first, which lets this run again when the
    // stage is entered anew.
    drawByInitData();
    postData();
    postGroupListData();
    schedule(&GameWritebookLayer::schedulePostData, kPollInterval);
}

void GameWritebookLayer::onExit() {
    if (m_onStage) {
        m_onStage = false;
        unschedule(&GameWritebookLayer::schedulePostData);
        m_handlers.clear();
        m_clear.stopListening();
        m_buyWrite.stopListening();
    }
    GameDialogBase::onExit();
}

void GameWritebookLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // Whoever leaves the window gives up his society: the leader's is dismissed. The society is
    // the player's own, whichever row he looked at last.
    if (m_myTeamId != 0) sendLocked(m_isLeader ? msg::kWritebookDismiss : msg::kWritebookQuit, m_myTeamId);
    GameLayerManager::removeLayer(this, false);
}

// ---- Requests ----

void GameWritebookLayer::postData() {
    sendLocked(msg::kWritebookFigures);
}

void GameWritebookLayer::postGroupListData() {
    sendLocked(msg::kWritebookTeams);
}

void GameWritebookLayer::schedulePostData(float) {
    // The poll goes without the lock (its bytes are the same): a locked poll would arm the wait
    // again every 5 s, so a server that stops answering would hold the window's touches for ever
    // and the wait would never give up.
    sendUnlocked(msg::kWritebookTeams);
}

// ---- Replies ----

void GameWritebookLayer::onOpenMsg(InputMessage* message) {
    WritebookFigures figures;
    // Read into a local so that the old kidLevel can still be compared before m_figures is
    // replaced. While the stored level is 0 nothing is cleared, as there is no earlier level to
    // differ from.
    readWritebookFigures(figures, message);
    // Other book boys found other societies: the cached models are asked again.
    if (m_figures.kidLevel > 0 && figures.kidLevel != m_figures.kidLevel) m_bookModels->clear();
    *m_workers = std::move(figures.workers);
    // A moved-from vector has no guaranteed content, so it is emptied before the figures move into
    // m_figures. The book boys are kept in *m_workers alone, the vector that the book boys' dialog
    // shares; assigning through the pointer keeps that sharing intact.
    figures.workers.clear();
    m_createCooldown = TimeLeft::received(figures.createCooldown);
    m_figures = std::move(figures);
    drawWritebookPanel();
    drawButtonEventPanel();
}

void GameWritebookLayer::onTeamListMsg(InputMessage* message) {
    readCountedList(m_teams, message, readBookTeamDto);
    bool found = false;
    for (const BookTeamDto& team : m_teams) {
        // A society the player leads is known by its leader's id; one led by somebody else is
        // matched against the id already kept from a join or an update.
        if (team.leaderId == m_myId) {
            m_isLeader = true;
            m_myTeamId = team.teamId;
            // The list is polled, and a poll must not pull the view away from a society the player
            // is looking at. His own is therefore selected when nothing is chosen, or when
            // m_autoSelect asks for it after a founding.
            if (m_autoSelect || m_selectedTeamId == 0) m_selectedTeamId = team.teamId;
            found = true;
        } else if (!found && team.teamId == m_myTeamId) {
            found = true;
        }
    }
    // The player leads no listed society and the one he was in is gone from the list, so closing
    // the window must not send a quit or a dismissal for it.
    if (!found) m_myTeamId = 0;
    analyseTeamInfoToState();
    reloadTable();
    drawTeamInfoByState();
}

void GameWritebookLayer::onTeamUpdateMsg(InputMessage* message) {
    BookTeamDto team;
    readBookTeamDto(team, message);
    auto listed = std::find_if(m_teams.begin(), m_teams.end(),
                               [&team](const BookTeamDto& t) { return t.teamId == team.teamId; });
    // An update replaces a listed society in place and adds none; news of an unlisted one has to
    // wait for the next full list.
    if (listed != m_teams.end()) {
        bool leads = team.leaderId == m_myId;
        bool member = team.hasMember(m_myId);
        // Settles the plain member's society. A leader passes both branches untouched, as
        // onTeamListMsg sets his.
        if (member && !leads) {
            m_myTeamId = team.teamId;
            m_isLeader = false;
        } else if (team.teamId == m_myTeamId && !leads && !member) {
            // Only news of the player's own society can take his place in it away.
            m_myTeamId = 0;
        }
        *listed = std::move(team);
    }
    analyseTeamInfoToState();
    reloadTable();
    drawTeamInfoByState();
}

void GameWritebookLayer::onBooksModelMsg(InputMessage* message) {
    std::optional<ShownScreen> askedOn = m_modelAsks.answer();
    std::vector<BooksModelDto> models = readCountedList<BooksModelDto>(message, readBooksModelDto);
    std::reverse(models.begin(), models.end());
    // Kept whoever is on top now: the next tap on "创建书社" needs no new request.
    *m_bookModels = std::move(models);
    // The dialog opens for a request made from here while the screen it was made on is still
    // shown. Otherwise the reply has filled the cache and nothing more happens.
    if (!askedOn || !askedOn->isShownNow()) return;
    if (m_bookModels->empty()) {
        toast("没有书社信息!");
        return;
    }
    GameLayerManager::addLayer(GameWritebookSociety::create(m_bookModels), false);
}

void GameWritebookLayer::onCreateTeamMsg(InputMessage*) {
    // Starts a chain: the list requested below selects the new society because of this flag, the
    // info panel then draws its modes, and drawModeRadios lowers the flag and sends the chosen
    // mode.
    m_autoSelect = true;
    m_isLeader = true;
    toast("成功创建书社");
    postGroupListData();
}

void GameWritebookLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kWritebookJoin: {
            // The society's id comes from the remembered request, not from the message, and an
            // answer without such a request is ignored. No panel changes yet: the player counts as
            // a member once a list or an update shows him among the members.
            std::optional<long long> joined = m_joins.answer();
            if (!joined) break;
            m_isLeader = false;
            m_myTeamId = *joined;
            m_autoSelect = true;
            toast("加入队伍!");
            break;
        }
        case msg::kWritebookQuit:
            m_myTeamId = 0;
            m_writeType = writebook::kNormal;
            toast("退出队伍!");
            postGroupListData();
            break;
        case msg::kWritebookDismiss:
            m_myTeamId = 0;
            m_writeType = writebook::kNormal;
            toast("队伍已解散!");
            postGroupListData();
            break;
        case msg::kWritebookRemove:
            toast("队员已剔出!");
            break;
        case msg::kWritebookEndPush: {
            std::string text = message->getUTF8String();
            m_myTeamId = 0;
            m_writeType = writebook::kNormal;
            toast(text);
            postData();
            postGroupListData();
            break;
        }
        default:  // the writing and the mode answers say nothing the window shows
            break;
    }
}

// ---- Selection ----

const BookTeamDto* GameWritebookLayer::findTeam(long long teamId) const {
    if (teamId == 0) return nullptr;
    for (const BookTeamDto& team : m_teams) {
        if (team.teamId == teamId) return &team;
    }
    return nullptr;
}

void GameWritebookLayer::analyseTeamInfoToState() {
    // The selection is the society's id, looked up in each list: rows move as societies come and
    // go, and the chosen one stays chosen while it is listed, seen or scrolled away.
    m_selectedIndex = -1;
    for (std::size_t k = 0; k < m_teams.size(); ++k) {
        if (m_selectedTeamId != 0 && m_teams[k].teamId == m_selectedTeamId)
            m_selectedIndex = static_cast<int>(k);
    }
    // Nothing is chosen, or the chosen society has left the list. The id is dropped as well, so
    // the society is not selected again by itself should a later list bring it back.
    if (m_selectedIndex < 0) {
        m_selectedTeamId = 0;
        m_teamState = kNoneSelected;
        return;
    }
    const BookTeamDto& team = m_teams[static_cast<std::size_t>(m_selectedIndex)];
    m_joinCost = team.joinCost;
    // Leadership is tested before membership: a leader who is also listed among the members must
    // still get the leader's state, with its remove and dismiss buttons.
    if (team.leaderId == m_myId) {
        m_teamState = kLeading;
    } else if (team.hasMember(m_myId)) {
        m_teamState = kMember;
    } else {
        m_teamState = kOther;
    }
}

void GameWritebookLayer::drawTeamInfoByState() {
    drawGroupInfoPanel();
    drawButtonEventPanel();
}

void GameWritebookLayer::touchTeamRow(int index) {
    // The table also shows stripes beyond the last society, so a tapped index may name none: with
    // three societies and six rows, indexes 3 to 5 take the other branch. So does the single note
    // row of an empty list.
    if (index >= 0 && index < static_cast<int>(m_teams.size())) {
        m_selectedTeamId = m_teams[static_cast<std::size_t>(index)].teamId;
        analyseTeamInfoToState();
        reloadTable();
        drawTeamInfoByState();
    } else {
        // An empty row selects nothing, and the frame goes back to the chosen society.
        reloadTable();
    }
}

// ---- Drawing ----

void GameWritebookLayer::drawByInitData() {
    drawWritebookPanel();
    drawGroupListPanel();
    drawGroupInfoPanel();
    drawButtonEventPanel();
}

void GameWritebookLayer::drawWritebookPanel() {
    if (m_topPanel) m_topPanel->removeFromParent();
    engine::Size size = contentSize();
    float top = size.height - titleBarHeight() - 5;
    m_topPanel = look::framedBox(this, {size.width - 2 * kMargin, kStripHeight},
                                 {kMargin, top - kStripHeight}, kPanelZ);
    const float upper = 85, lower = 35;
    auto number = [](int value) { return fmt::sprintf(" %d ", value); };
    look::captionValue(m_topPanel, "秘笈售价", number(m_figures.bookPrice), 130, upper);
    look::captionValue(m_topPanel, "成功率", number(m_figures.successRate), 360, upper);
    engine::Label* writes = look::captionValue(
        m_topPanel, "每日次数", fmt::sprintf("%d/%d", m_figures.dailyWrites, m_figures.dailyWritesMax), 590,
        upper);
    UIButtonObject* buy = UIButtonObject::createIconButton("UI_72.png", this,
                                                           &GameWritebookLayer::controlBuyWritecountCallback);
    // Placed from the measured width of the count, so a longer text pushes the button along. With
    // a text 60 wide and a button 40 wide the centre is at 594 + 60 + 10 + 20 = 684.
    buy->setPosition(594 + writes->contentSize().width + 10 + buy->contentSize().width / 2, upper);
    buy->setEnabled(m_canBuyWrites, "");
    m_topPanel->addChild(buy);
    look::captionValue(m_topPanel, "爆击率", number(m_figures.critRate), 130, lower);
    look::captionValue(m_topPanel, "书童等级", fmt::sprintf(" %d级", m_figures.kidLevel), 360, lower);
    UIButtonObject* kids =
        UIButtonObject::createDefault(this, &GameWritebookLayer::controlLookingKidsCallback, "查看书童");
    kids->setPosition(m_topPanel->contentSize().width - 20 - kids->contentSize().width / 2, kStripHeight / 2);
    m_topPanel->addChild(kids);
}

int GameWritebookLayer::shownRows() {
    // The cast drops a partial row, so only whole rows count. When more societies are listed than
    // fit, m_rowCount wins and the table scrolls; when fewer are listed, empty stripes fill the
    // box.
    int fit = static_cast<int>((getInContentSize().height - kListReserve) / kRowHeight);
    return std::max(m_rowCount, fit);
}

void GameWritebookLayer::drawGroupListPanel() {
    if (m_table) m_table->removeFromParent();
    engine::Size size = contentSize();
    float top = size.height - titleBarHeight() - 5 - kStripHeight - kPanelGap;
    // Leaves room for three margins and the info panel. In a window 960 wide the list is 960 - 30
    // - 370 = 560, from 10 to 570, and the info panel starts at 580. Both use the same top and
    // bottom, so a change here belongs in drawGroupInfoPanel too.
    engine::Size box{size.width - 3 * kMargin - kInfoWidth, top - kButtonRowHeight};
    std::vector<StripedTable::Column> columns;
    for (int i = 0; i < 4; ++i) columns.push_back({kColumnCaptions[i], box.width * kColumnFifths[i] / 5});
    // The hooks hold the window weakly, so the table, which is its child, does not keep it alive
    // in a circle. Each hook tests the reference before using it.
    engine::WeakRef<GameWritebookLayer> self(this);
    StripedTable::Hooks hooks;
    hooks.rowCount = [self] { return self ? self->shownRows() : 0; };
    // An empty list still reports one loaded row, so that drawRow is called for index 0 and can
    // write the note that there is no society.
    hooks.loadedCount = [self] { return self ? std::max(1, static_cast<int>(self->m_teams.size())) : 0; };
    hooks.drawRow = [self](engine::Node* row, int index) {
        if (self) self->drawTeamRow(row, index);
    };
    hooks.tapped = [self](int index) {
        if (self) self->touchTeamRow(index);
    };
    m_table = StripedTable::create(box, columns, std::move(hooks), StripedTable::Frame::Colour,
                                   {kRowHeight, kOddRow, kEvenRow});
    m_table->setPosition(kMargin, kButtonRowHeight);
    addChild(m_table, kPanelZ);
    reloadTable();
}

void GameWritebookLayer::reloadTable() {
    // The rowCount hook reads this through shownRows, so it is brought up to date before the table
    // is told of the selection.
    m_rowCount = std::max(1, static_cast<int>(m_teams.size()));
    if (m_table) m_table->setSelectedRow(m_selectedIndex);
}

void GameWritebookLayer::drawTeamRow(engine::Node* row, int index) {
    float width = row->contentSize().width + 4;
    float y = row->contentSize().height / 2;
    if (m_teams.empty()) {
        place::label(row, "当前没有书社", place::kTextSize, {.position = {width / 2, y}}, kGrey);
        return;
    }
    // Loaded rows end at the size of m_teams, so the index is in range once the empty list has
    // returned above.
    const BookTeamDto& team = m_teams[static_cast<std::size_t>(index)];
    std::string texts[] = {team.teamName, fmt::sprintf("%d/%d", team.memberCount, team.memberMax),
                           fmt::sprintf("LV%d", team.teamLevel), team.bookName};
    // Widening by 4 and moving back by 2 matches the captions for a row inset by 2 on either side:
    // in a row 556 wide the first text is at 82, which is 84 in a box of 560.
    for (int i = 0; i < 4; ++i)
        place::label(row, texts[i], place::kTextSize, {.position = {width * kColumnFifths[i] / 5 - 2, y}});
}

void GameWritebookLayer::drawGroupInfoPanel() {
    if (m_infoPanel) m_infoPanel->removeFromParent();
    // The old radios were children of the panel just removed, so their pointers are emptied.
    // drawModeRadios fills them again when the selected society is the player's own; otherwise
    // they stay null.
    m_modeRadios = {};
    engine::Size size = contentSize();
    float top = size.height - titleBarHeight() - 5 - kStripHeight - kPanelGap;
    engine::Size box{kInfoWidth, top - kButtonRowHeight};
    m_infoPanel = look::framedBox(this, box, {size.width - kMargin - kInfoWidth, kButtonRowHeight}, kPanelZ);
    const BookTeamDto* team = findTeam(m_selectedTeamId);
    float y = box.height - 25;
    place::label(m_infoPanel, "成员列表", place::kTextSize, {.position = {15, y}, .anchor = {0, 0.5f}},
                 look::kCaption);
    look::captionValue(m_infoPanel, "当前人数",
                       team ? fmt::sprintf("%d/%d", team->memberCount, team->memberMax) : std::string("0/0"),
                       box.width - 80, y);
    float rowTop = y - 25;
    for (int j = 0; j < writebook::kShownMembers; ++j) {
        // Rows hang down from rowTop: the first has its bottom 40 below it, the second 80. A row
        // without a member stays as a bare stripe, so the panel keeps its height.
        float bottom = rowTop - (j + 1) * kMemberRowHeight;
        auto* row = engine::LayerColor::create(j % 2 ? kOddRow : kEvenRow, box.width - 20, kMemberRowHeight);
        row->setPosition(10, bottom);
        m_infoPanel->addChild(row);
        if (!team || j >= static_cast<int>(team->members.size())) continue;
        const MemberDto& member = team->members[static_cast<std::size_t>(j)];
        float mid = kMemberRowHeight / 2;
        place::label(row, member.memberName, place::kTextSize, {.position = {10, mid}, .anchor = {0, 0.5f}});
        place::label(row, fmt::sprintf("LV%d", member.memberLevel), place::kTextSize,
                     {.position = {220, mid}, .anchor = {0, 0.5f}});
        // The leader can remove anybody but himself. The button carries the society's id along
        // with the row, so that the callback can tell whether another society has been selected
        // since.
        if (m_teamState == kLeading && member.memberId != m_myId) {
            long long teamId = team->teamId;
            engine::WeakRef<GameWritebookLayer> self(this);
            UIButtonObject* remove = UIButtonObject::createIconButton(
                "UI_70.png", this, [self, teamId, j](engine::Ref*, uint32_t) {
                    if (self) self->controlRemoveMemberCallback(teamId, j);
                });
            remove->setPosition(row->contentSize().width - 10 - remove->contentSize().width / 2, mid);
            row->addChild(remove);
        }
    }
    if (m_teamState == kLeading || m_teamState == kMember)
        drawModeRadios(m_infoPanel, rowTop - writebook::kShownMembers * kMemberRowHeight - 10);
}

void GameWritebookLayer::drawModeRadios(engine::Node* panel, float top) {
    struct ModeLine {
        const char* caption;
        std::string price;
        int expPercent;  // 0: none shown
    };
    // Indexed by the mode's number, which is also the radio's value and the number chooseMode
    // sends; the order of the lines must follow the mode constants.
    const ModeLine lines[writebook::kModeCount] = {
        {"正常写书", "免费", 0},
        {"潜心写书", fmt::sprintf("%d元宝", m_figures.focusedCost), writebook::kFocusedExpPercent},
        {"疯狂写书", fmt::sprintf("%d元宝", m_figures.crazyCost), writebook::kCrazyExpPercent}};
    const float step = 42;
    for (int mode = 0; mode < writebook::kModeCount; ++mode) {
        // Centres each line in its step of 42: modes 0, 1 and 2 lie 21, 63 and 105 below the top.
        float y = top - step / 2 - mode * step;
        UIRadio* radio =
            UIRadio::create(fmt::sprintf("%d", mode), this,
                            &GameWritebookLayer::controlRadioWriteTypeCallback, 0, lines[mode].caption);
        radio->setLabelFontSize(place::kTextSize);
        radio->setLabelAlgin(kSwitchLabelRight);
        radio->setAnchorPoint({0, 0.5f});
        radio->setPosition(12, y);
        panel->addChild(radio);
        m_modeRadios[static_cast<std::size_t>(mode)] = radio;
        place::label(panel, lines[mode].price, place::kTextSize, {.position = {170, y}, .anchor = {0, 0.5f}},
                     mode == writebook::kNormal ? engine::colors::kWhite : kOrange);
        if (lines[mode].expPercent > 0) {
            place::label(panel, fmt::sprintf("(%d%%经验)", lines[mode].expPercent), place::kToastSize,
                         {.position = {250, y}, .anchor = {0, 0.5f}});
        }
    }
    if (m_writeType < 0 || m_writeType >= writebook::kModeCount) m_writeType = writebook::kNormal;
    UIRadio* current = m_modeRadios[static_cast<std::size_t>(m_writeType)];
    current->setOn(true);
    if (m_autoSelect) {
        // A society just founded or joined starts writing in the mode the player had chosen.
        m_autoSelect = false;
        // The flag is already down, so the redraws that follow each poll do not send the mode
        // again. The touched and the previous radio are the same one here, and chooseMode leaves
        // it on whether or not the gold suffices.
        chooseMode(m_writeType);
    }
}

void GameWritebookLayer::drawButtonEventPanel() {
    if (m_buttonPanel) m_buttonPanel->removeFromParent();
    m_buttonPanel = engine::Node::create();
    addChild(m_buttonPanel, kPanelZ);
    engine::Size size = contentSize();
    const float y = kButtonRowHeight / 2;
    std::vector<UIButtonObject*> buttons;  // right to left
    bool blocked = false;
    switch (m_teamState) {
        case kLeading:
            buttons.push_back(UIButtonObject::createDefault(
                this, &GameWritebookLayer::controlDismissSocietyCallback, "解散"));
            buttons.push_back(UIButtonObject::createDefault(
                this, &GameWritebookLayer::controlWriteBookCallback, "开始写书"));
            break;
        case kMember:
            buttons.push_back(UIButtonObject::createDefault(
                this, &GameWritebookLayer::controlQuitSocietyCallback, "退出书社"));
            break;
        default: {
            UIButtonObject* create = UIButtonObject::createDefault(
                this, &GameWritebookLayer::controlOpenSocietyCallback, "创建书社");
            UIButtonObject* join = UIButtonObject::createDefault(
                this, &GameWritebookLayer::controlJionSocietyCallback, "加入书社");
            // Joining needs a selected society that is not the player's own. The cool-down below
            // overrides this and disables founding and joining alike.
            join->setEnabled(m_teamState == kOther, "");
            blocked = cooldownShown();
            if (blocked) {
                create->setEnabled(false, "");
                join->setEnabled(false, "");
            }
            buttons.push_back(create);
            buttons.push_back(join);
            break;
        }
    }
    // Buttons are laid from the right edge inwards. In a window 960 wide the first starts from
    // 940; if it is 100 wide its centre is at 890, and the next one ends at 830.
    float right = size.width - kMargin - 10;
    for (UIButtonObject* button : buttons) {
        float width = button->contentSize().width;
        button->setPosition(right - width / 2, y);
        m_buttonPanel->addChild(button);
        right -= width + kButtonGap;
    }
    // The flag is raised in the default branch alone, so a leader or a member sees no countdown
    // even while the time runs.
    if (!blocked) return;
    engine::Label* caption =
        place::label(m_buttonPanel, "创建书社冷却时间", place::kTextSize,
                     {.position = {kMargin + 10, y}, .anchor = {0, 0.5f}}, look::kCaption);
    UITimeController* countdown =
        UITimeController::create("00:00:00", this, nullptr, &GameWritebookLayer::controlCDCostCallback);
    countdown->setTimeOverCallback(this, &GameWritebookLayer::controlCDTimeOverCallback);
    countdown->setPosition(kMargin + 20 + caption->contentSize().width,
                           y - UITimeController::kBackgroundSize.height / 2);
    m_buttonPanel->addChild(countdown);
    countdown->instanceTimeController(m_createCooldown.secondsLeft());
}

bool GameWritebookLayer::cooldownShown() const {
    // The last second is not worth a countdown.
    return m_createCooldown.leftMillis > 0 && m_createCooldown.secondsLeft() > 1;
}

// ---- Buttons ----

void GameWritebookLayer::controlJionSocietyCallback(engine::Ref*, uint32_t) {
    // m_joinCost is the selected society's price, refreshed by analyseTeamInfoToState. The button
    // is enabled in the kOther state alone, so a society is selected whenever this runs from it.
    if (GameLayerManager::instance()->m_userData.m_coin < m_joinCost) {
        toast("铜钱不足");
        return;
    }
    // The id goes in twice: once to be remembered until m_joins.answer() hands it back in onMsg,
    // and once to be sent.
    m_joins.askLocked(m_selectedTeamId, m_selectedTeamId);
}

void GameWritebookLayer::controlOpenSocietyCallback(engine::Ref*, uint32_t) {
    // Models kept from an earlier reply open the dialog at once. onOpenMsg empties them when
    // kidLevel changes, which brings the next tap back to asking.
    if (m_bookModels->empty()) {
        // A second tap past the wait would bring a second dialog.
        if (!m_modelAsks.awaiting()) m_modelAsks.askLocked(ShownScreen::now());
        return;
    }
    GameLayerManager::addLayer(GameWritebookSociety::create(m_bookModels), false);
}

void GameWritebookLayer::controlWriteBookCallback(engine::Ref*, uint32_t) {
    // The button exists while the selected society is the one the player leads, so the selected id
    // is his own. Dismissing and quitting rest on the same tie between state and buttons.
    sendLocked(msg::kWritebookWrite, m_selectedTeamId);
}

void GameWritebookLayer::controlDismissSocietyCallback(engine::Ref*, uint32_t) {
    sendLocked(msg::kWritebookDismiss, m_selectedTeamId);
}

void GameWritebookLayer::controlQuitSocietyCallback(engine::Ref*, uint32_t) {
    sendLocked(msg::kWritebookQuit, m_selectedTeamId);
}

void GameWritebookLayer::controlRemoveMemberCallback(long long teamId, int member) {
    const BookTeamDto* team = findTeam(m_selectedTeamId);
    // The row is looked up in the current list. Lists and updates redraw the panel in the same
    // handler that changes m_teams, so the row matches what is shown; a tap for another society or
    // a row past the end is dropped.
    if (!team || team->teamId != teamId || member < 0 || member >= static_cast<int>(team->members.size()))
        return;
    sendLocked(msg::kWritebookRemove, team->teamId, team->members[static_cast<std::size_t>(member)].memberId);
}

void GameWritebookLayer::controlRadioWriteTypeCallback(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return;
    const std::string& value = radio->getValue();
    // Lets through a single digit below kModeCount, so the result can index m_modeRadios. With
    // three modes "2" becomes 2, while "3", "12" and an empty value are refused.
    if (value.size() != 1 || value[0] < '0' || value[0] >= '0' + writebook::kModeCount) return;
    chooseMode(value[0] - '0');
}

void GameWritebookLayer::chooseMode(int mode) {
    if (mode < 0 || mode >= writebook::kModeCount) return;
    UIRadio* touched = m_modeRadios[static_cast<std::size_t>(mode)];
    // Switched off first, so that a refusal for lack of gold leaves the previous radio as the one
    // that is on. If both are the same radio, the later setOn(true) wins.
    if (touched) touched->setOn(false);
    int cost = mode == writebook::kFocused ? m_figures.focusedCost
               : mode == writebook::kCrazy ? m_figures.crazyCost
                                           : 0;
    // The window stays under a recharge screen: its society is still the player's when he is back.
    if (!GameLayerManager::checkGold(nullptr, cost)) {
        if (UIRadio* previous = m_modeRadios[static_cast<std::size_t>(m_writeType)]) previous->setOn(true);
        return;
    }
    if (UIRadio* previous = m_modeRadios[static_cast<std::size_t>(m_writeType)]) previous->setOn(false);
    if (touched) touched->setOn(true);
    // Changed last, because both branches above still need the old value to find the previous
    // radio. A refusal therefore keeps the old mode and sends nothing.
    m_writeType = mode;
    sendLocked(msg::kWritebookMode, m_selectedTeamId, mode);
}

void GameWritebookLayer::controlBuyWritecountCallback(engine::Ref*, uint32_t) {
    // The price came with the figures or with the last purchase, so no quote is needed before the
    // question.
    m_buyWrite.offer(m_figures.buyWritePrice);
}

void GameWritebookLayer::dialogBuyWritecountCallback() {
    m_buyWrite.buy();
}

void GameWritebookLayer::controlLookingKidsCallback(engine::Ref*, uint32_t) {
    // Hands over the shared pointer itself, so a reincarnation reply read in the dialog also
    // changes the list this window holds.
    GameLayerManager::addLayer(GameWritebookKid::create(m_workers), false);
}

void GameWritebookLayer::controlCDCostCallback(engine::Ref*, uint32_t) {
    // A second tap past the wait would bring a second question.
    if (m_clear.awaiting()) return;
    // Asks for the price alone. The question set in initLayer follows when the price arrives, and
    // dialogCDClearCallback buys once the player agrees.
    m_clear.quote({cooldown::kBookWriting, 0});
}

void GameWritebookLayer::dialogCDClearCallback() {
    m_clear.buy();
}

void GameWritebookLayer::controlCDTimeOverCallback() {
    // Emptied before the redraw, which asks cooldownShown: with no time left it drops the
    // countdown and enables founding again.
    m_createCooldown = TimeLeft{};
    drawButtonEventPanel();
}
