/*
 * Shows a legion's members in a striped table that grows a page at a time. The first entry asks
 * for page 1; each accepted reply goes through onMembers, which replaces or extends the loaded
 * members and redraws the info box and buttons. The table calls back through hooks for its row
 * counts, for drawing, for taps and, when its last loaded row is drawn, for the next page.
 * Expelling and leaving go through a confirmation dialog first, and their results come back
 * through onMsg. The request book ties each reply to the page asked for, so it must be consulted
 * before a reply is read.
 */
#include "legion/members/LegionMemberPanel.h"

#include <algorithm>
#include <optional>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "legion/members/LegionMemberInfoPanel.h"
#include "legion/window/LegionFlags.h"
#include "legion/window/LegionMessages.h"
#include "social/table/Look.h"
#include "social/table/StripedTable.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kBarHeight = 60;
// Column centres as sixths of the box width.
constexpr float kColumnSixths[] = {0.65f, 1.75f, 3.25f, 4.75f, 5.5f};
// Matched by index with kColumnSixths and with the texts in drawRow: a new column needs an entry
// in all three and a higher bound in both loops.
constexpr const char* kCaptions[] = {"成员名", "贡献排名", "帮派贡献/总贡献", "等级", "职位"};
// A legion the client believes in; more would be millions of empty rows.
constexpr int kMaxMembers = 3000;

// Gives 0 when there is no manager; controlExpel compares it only with a non-zero member id, so 0
// matches nobody.
long long ownId() {
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? manager->m_userData.m_userId : 0;
}
}  // namespace

LegionMemberPanel* LegionMemberPanel::create(bool isLeader, engine::Size size) {
    return engine::create<LegionMemberPanel>(isLeader, size);
}

// Nothing is drawn here: table, info box and buttons first appear with the first accepted reply.
bool LegionMemberPanel::initLayer(bool isLeader, engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    m_isLeader = isLeader;
    return true;
}

void LegionMemberPanel::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on({msg::kLegionMembers, msg::kLegionExpel, msg::kLegionLeave}, &LegionMemberPanel::onMsg);
    // Back from under a screen that covered the window, the list, the chosen member and the
    // paging are as they were; a page whose reply came meanwhile found no handler: it is asked
    // again.
    if (m_listed) {
        // m_page still names the page that was on its way, since requestPage stores it before
        // asking. If page 3 was outstanding at the exit, page 3 is asked again and joins pages 1
        // and 2.
        if (m_askAgain) requestPage(m_page);
        m_askAgain = false;
        return;
    }
    m_listed = true;
    resetList();
    requestPage(1);
    // The list just asked for covers whatever raised this flag, such as a donation acknowledged in
    // LegionTechPanel.
    LegionMember_hasLoadNew = false;
}

void LegionMemberPanel::onExit() {
    m_handlers.clear();
    // Has to be read before forget() drops the outstanding asks, or onEnter would not know that a
    // page is still owed.
    m_askAgain = m_pageAsks.awaiting();
    m_pageAsks.forget();
    engine::Layer::onExit();
}

// Forgetting the asks makes onMembers drop replies meant for the old list. The old table node
// stays until the next reply, when m_tableFresh has it rebuilt; counts, rank and position also
// keep their old values until then.
void LegionMemberPanel::resetList() {
    m_page = 1;
    m_members.clear();
    m_pageAsks.forget();
    m_selectedIndex = -1;
    m_selectedMemberId = 0;
    m_selectedRow = -1;
    m_tableFresh = true;
}

void LegionMemberPanel::requestPage(int page) {
    m_page = page;
    // The page is given twice: once as the note that answer() hands back in onMembers, once as a
    // field of the request itself.
    m_pageAsks.askLocked(page, page, legion::kRowsPerPage, std::string());
}

void LegionMemberPanel::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kLegionMembers:
            onMembers(message);
            break;
        // The loaded rows still hold the expelled member, and the rows behind would no longer fit
        // the page boundaries, so the whole list starts again and the selection is dropped.
        case msg::kLegionExpel:
            GameScene::popMessage("逐出帮派成员");
            resetList();
            requestPage(1);
            break;
        case msg::kLegionLeave:
            // Legion chat and the legion-war entry go by this id: the player is out now.
            if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_userData.m_legionId = 0;
            GameLayerManager::removeToplayer();
            GameScene::popMessage("退出帮派");
            break;
        default:
            break;
    }
}

void LegionMemberPanel::onMembers(InputMessage* message) {
    // No value means the reply belongs to an ask already forgotten; it is left before any field is
    // read, so the list stays untouched.
    std::optional<int> asked = m_pageAsks.answer();
    if (!asked) return;
    // Only page 1 replaces the list; any other page is appended below.
    if (*asked == 1) m_members.clear();
    // These two fields are not used, but they must be read to bring the message to the rank that
    // follows them.
    message->getInt32();
    message->getInt32();
    m_myRank = message->getInt32();
    m_myContribution = message->getInt32();
    m_myPosition = message->getUTF8String();
    // A count of 0 or less becomes 1, and a huge one is cut to kMaxPages, so paging has an end.
    m_pageCount = std::clamp(message->getInt32(), 1, legion::kMaxPages);
    std::vector<LegionMemberDto> page = readCountedList<LegionMemberDto>(message, readLegionMemberDto);
    m_members.insert(m_members.end(), page.begin(), page.end());
    m_memberCount = message->getInt32();
    m_memberLimit = message->getInt32();
    // The highlighted row stays chosen across appended pages.
    selectRow(m_selectedRow);
    // A reloaded list gets a new table; an appended page keeps the one on screen and only hands it
    // the selected row again.
    if (m_tableFresh || !m_table) {
        drawTable();
        m_tableFresh = false;
    } else {
        m_table->setSelectedRow(m_selectedRow);
    }
    drawInfo();
    drawButtons();
}

void LegionMemberPanel::drawTable() {
    if (m_table) m_table->removeFromParent();
    engine::Size size = contentSize();
    // The width gives up 20 on each side. The height leaves room for the button bar and for the
    // info box, which starts at 70 and is 50 high, below the table at 130.
    engine::Size box{size.width - 40, size.height - 140};
    std::vector<StripedTable::Column> columns;
    // With a box 600 wide a sixth is 100, so the centres fall at 65, 175, 325, 475 and 550.
    for (int i = 0; i < 5; ++i) columns.push_back({kCaptions[i], box.width / 6 * kColumnSixths[i]});
    // The hooks hold the panel weakly: a table that outlives it gets zero counts and its other
    // calls do nothing.
    engine::WeakRef<LegionMemberPanel> self(this);
    StripedTable::Hooks hooks;
    hooks.rowCount = [self] {
        LegionMemberPanel* panel = self.get();
        if (!panel) return 0;
        // A legion of 0 members still shows one page of empty stripes, and a reported 1000000
        // gives 3000 rows. The line after raises the result to the loaded count, so no loaded
        // member is left without a row.
        int rows = std::clamp(panel->m_memberCount, legion::kRowsPerPage, kMaxMembers);
        return std::max(rows, static_cast<int>(panel->m_members.size()));
    };
    hooks.loadedCount = [self] { return self.get() ? static_cast<int>(self.get()->m_members.size()) : 0; };
    hooks.drawRow = [self](engine::Node* row, int index) {
        if (LegionMemberPanel* panel = self.get()) panel->drawRow(row, index);
    };
    hooks.tapped = [self](int index) {
        if (LegionMemberPanel* panel = self.get()) panel->selectRow(index);
    };
    hooks.lastLoadedDrawn = [self](int index) {
        LegionMemberPanel* panel = self.get();
        // A row drawn again while its next page is on the way asks nothing more; a page whose
        // answer was lost is asked again, as the one after those loaded.
        if (!panel || panel->m_pageAsks.awaiting()) return;
        int loaded = static_cast<int>(panel->m_members.size());
        // m_page cannot be used as it stands, because requestPage moved it on when it asked. With
        // two full pages loaded and page 3 lost, this sets it back to 2, so that page 3 is the
        // next one asked.
        panel->m_page = loaded / legion::kRowsPerPage;
        if (StripedTable::wantsNextPage(index, loaded, panel->m_page, panel->m_pageCount))
            panel->requestPage(panel->m_page + 1);
    };
    m_table = StripedTable::create(box, columns, std::move(hooks));
    m_table->setPosition(20, 130);
    m_table->setSelectedRow(m_selectedRow);
    addChild(m_table);
}

// index must be below m_members.size(); the loadedCount hook is what tells the table that bound.
void LegionMemberPanel::drawRow(engine::Node* row, int index) {
    const LegionMemberDto& member = m_members[index];
    std::string texts[] = {member.m_memberName, fmt::sprintf("%d", member.contributionRank()),
                           fmt::sprintf("%d/%d", member.contribution(), member.totalContribution()),
                           fmt::sprintf("%d级", member.m_memberLevel), member.position()};
    // The row is taken as 4 narrower than the box and 2 in from its left edge. A row of 596 gives
    // a box of 600, and the first text is centred at 65 - 2 = 63, under its caption.
    float boxWidth = row->contentSize().width + 4;
    float y = row->contentSize().height / 2;
    for (int i = 0; i < 5; ++i)
        place::label(row, texts[i], place::kTextSize, {.position = {boxWidth / 6 * kColumnSixths[i] - 2, y}});
}

// m_selectedRow keeps the tapped stripe even when no member is loaded there. With 10 members
// loaded, a tap on row 12 chooses nobody; once the next page fills that row, the call from
// onMembers chooses its member.
void LegionMemberPanel::selectRow(int index) {
    m_selectedRow = index;
    if (index >= 0 && index < static_cast<int>(m_members.size())) {
        m_selectedIndex = index;
        m_selectedMemberId = m_members[index].m_memberId;
    } else {
        // An empty stripe chooses nothing: the buttons must not act on an unmarked member.
        m_selectedIndex = -1;
        m_selectedMemberId = 0;
    }
}

void LegionMemberPanel::drawInfo() {
    if (m_info) m_info->removeFromParent();
    engine::Size size = contentSize();
    m_info = look::framedBox(this, {size.width - 40, 50}, {20, 70});
    float y = 25;
    look::captionValue(m_info, "我的排名", fmt::sprintf("%d", m_myRank), 110, y);
    look::captionValue(m_info, "我的贡献", fmt::sprintf("%d", m_myContribution), 350, y);
    look::captionValue(m_info, "我的职位", m_myPosition, 590, y);
}

// Rebuilt with each accepted reply, because the member count is part of the bar. The leader gets
// the expel button in the place where others get the leave button.
void LegionMemberPanel::drawButtons() {
    if (m_buttons) m_buttons->removeFromParent();
    engine::Size size = contentSize();
    m_buttons = engine::Node::create();
    m_buttons->setContentSize({size.width, kBarHeight});
    addChild(m_buttons, 1);
    place::label(m_buttons, "帮派人数", place::kTextSize, {.position = {30, 30}, .anchor = {0, 0.5f}},
                 look::kCaption);
    place::label(m_buttons, fmt::sprintf("%d/%d", m_memberCount, m_memberLimit), place::kTextSize,
                 {.position = {130, 30}, .anchor = {0, 0.5f}});
    UIButtonObject* main =
        m_isLeader ? UIButtonObject::createDefault(this, &LegionMemberPanel::controlExpel, "逐出帮派")
                   : UIButtonObject::createDefault(this, &LegionMemberPanel::controlLeave, "退出帮派");
    main->setPosition(size.width - 80, 30);
    m_buttons->addChild(main);
    UIButtonObject* lookButton =
        UIButtonObject::createDefault(this, &LegionMemberPanel::controlLook, "查看信息");
    lookButton->setPosition(size.width - 220, 30);
    m_buttons->addChild(lookButton);
}

void LegionMemberPanel::controlLeave(engine::Ref*, uint32_t) {
    GameDialog::create("你确定要退出帮派？", this, &LegionMemberPanel::onLeaveAnswer, false, "提示");
}

void LegionMemberPanel::onLeaveAnswer(bool ok) {
    if (ok) sendLocked(msg::kLegionLeave);
}

// Searches by id rather than by index, so a member no longer in the list cannot be expelled by
// position. Id 0 stands for no choice.
void LegionMemberPanel::controlExpel(engine::Ref*, uint32_t) {
    auto found = std::find_if(m_members.begin(), m_members.end(), [this](const LegionMemberDto& member) {
        return m_selectedMemberId != 0 && member.m_memberId == m_selectedMemberId;
    });
    if (found == m_members.end()) {
        GameScene::popMessage("请先选择一名帮派成员");
        return;
    }
    if (found->m_memberId == ownId()) {
        GameScene::popMessage("帮主不能退出帮派");
        return;
    }
    // Kept apart from the selection: if another row is tapped or the list reloads while the dialog
    // is open, the answer still concerns the member named in its text.
    m_expelId = found->m_memberId;
    // The dialog text is markup, so the name is escaped to keep its characters from being taken as
    // tags.
    GameDialog::create(fmt::sprintf("你确定要将%s逐出帮派？", markupEscape(found->m_memberName)), this,
                       &LegionMemberPanel::onExpelAnswer, false, "提示");
}

void LegionMemberPanel::onExpelAnswer(bool ok) {
    if (ok && m_expelId != 0) sendLocked(msg::kLegionExpel, fmt::sprintf("%lld", m_expelId));
}

void LegionMemberPanel::controlLook(engine::Ref*, uint32_t) {
    // The index is -1 before any tap, after a reload and after a tap on an empty stripe.
    if (m_selectedIndex < 0 || m_selectedIndex >= static_cast<int>(m_members.size())) {
        GameScene::popMessage("请选择你要查看的帮派成员!");
        return;
    }
    GameLayerManager::addLayer(LegionMemberInfoPanel::create(m_members[m_selectedIndex]), false);
}
