/*
 * Loads the legions page by page into m_legions and shows them in a striped table with look and
 * apply or withdraw buttons. onEnter asks for page 1; afterwards the table's lastLoadedDrawn hook
 * asks for the next page as the player scrolls, and onList appends it. Each request is noted in
 * m_pageAsks, which tells onList which page an answer belongs to. A successful apply or withdrawal
 * empties the list and starts again from page 1, since the reply to that request brings the new
 * applied legion id.
 */
#include "legion/list/LegionListPanel.h"

#include <algorithm>
#include <optional>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "common/GameDialogConfirm.h"
#include "common/Place.h"
#include "common/Request.h"
#include "legion/window/LegionMessages.h"
#include "social/table/StripedTable.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kBarHeight = 60;
constexpr int kApplyMessageLength = 20;
constexpr engine::Color3B kAppliedColor{0, 255, 0};

// Ranks 1 to 3 have their own colours; any other value, 0 included, is white.
engine::Color3B rankColor(int rank) {
    switch (rank) {
        case 1:
            return {0xE6, 0x73, 0xD7};
        case 2:
            return {0xFF, 0, 0};
        case 3:
            return {0xFF, 0xFF, 0};
        default:
            return engine::colors::kWhite;
    }
}

// Column centres as sevenths of the box width.
constexpr float kColumnSevenths[] = {0.5f, 1.5f, 2.5f, 3.5f, 4.5f, 6.0f};
}  // namespace

LegionListPanel* LegionListPanel::create(engine::Size size, engine::Ref* target, LookHandler selector) {
    return engine::create<LegionListPanel>(size, target, std::move(selector));
}

bool LegionListPanel::init(engine::Size size, engine::Ref* target, LookHandler selector) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    // Held weakly, so the panel neither keeps the window alive nor calls into it once it is gone.
    m_lookTarget = engine::WeakRef<engine::Ref>(target);
    m_lookSelector = std::move(selector);
    return true;
}

void LegionListPanel::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on({msg::kLegionList, msg::kLegionApply, msg::kLegionWithdraw}, &LegionListPanel::onMsg);
    // Only the first entry loads. A later one keeps the rows already fetched and builds the table
    // if there is none.
    if (!m_loaded) {
        requestPage(1);
    } else if (!m_table) {
        drawTable();
        drawButtons();
    }
}

void LegionListPanel::onExit() {
    m_handlers.clear();
    engine::Layer::onExit();
}

void LegionListPanel::requestPage(int page) {
    m_page = page;
    // The first page is the note kept in the book for onList; the second goes out with the
    // request.
    m_pageAsks.askLocked(page, page, legion::kRowsPerPage, m_filter);
}

// Drops rows, selection, table and the pending page requests, so a late answer can't mix old rows
// into the new list. The applied id, the page count and the buttons stay as they were until the
// next list answer replaces them.
void LegionListPanel::resetList() {
    m_selectedRow = -1;
    m_selectedId = 0;
    m_selected = {};
    m_page = 1;
    m_legions.clear();
    m_pageAsks.forget();
    if (m_table) m_table->removeFromParent();
    m_table = nullptr;
}

void LegionListPanel::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kLegionList:
            onList(message);
            break;
        case msg::kLegionApply:
        case msg::kLegionWithdraw:
            GameScene::popMessage(message->getMsgId() == msg::kLegionApply ? "申请成功!" : "取消申请!");
            resetList();
            requestPage(1);
            break;
        default:
            break;
    }
}

void LegionListPanel::onList(InputMessage* message) {
    // An answer that matches no noted request is dropped before any of its fields are read.
    std::optional<int> page = m_pageAsks.answer();
    if (!page) return;
    if (*page == 1) m_legions.clear();
    // Reading consumes the message, so the order is fixed: applied id, page count, then the rows.
    m_appliedLegionId = message->getInt32();
    // Keeps at least one page, so a count of 0 becomes 1, and caps what the table has to reserve
    // rows for.
    m_pageCount = std::clamp(message->getInt32(), 1, legion::kMaxPages);
    std::vector<LegionDto> rows = readCountedList<LegionDto>(message, readLegionDto);
    m_legions.insert(m_legions.end(), rows.begin(), rows.end());
    m_loaded = true;
    // The highlighted row stays chosen across appended pages.
    selectRow(m_selectedRow);
    // An existing table is kept when a page is appended; it reads the new counts through its
    // hooks.
    if (m_table) {
        m_table->setSelectedRow(m_selectedRow);
    } else {
        drawTable();
    }
    // Redrawn with each answer because the applied id decides between the apply and withdraw
    // buttons.
    drawButtons();
}

void LegionListPanel::drawTable() {
    engine::Size size = contentSize();
    engine::Size box{size.width - 20, size.height - 80};
    std::vector<StripedTable::Column> columns;
    const char* captions[] = {"排名", "名称", "等级", "势力", "成员数", "帮主"};
    // Six columns share seven parts, the last one taking two: a box 700 wide gives centres at 50,
    // 150, 250, 350, 450 and 600.
    for (int i = 0; i < 6; ++i) columns.push_back({captions[i], box.width / 7 * kColumnSevenths[i]});
    // The hooks hold the panel weakly and check it on each call, so one that outlives the panel
    // does nothing or reports 0 rows.
    engine::WeakRef<LegionListPanel> self(this);
    StripedTable::Hooks hooks;
    hooks.rowCount = [self] {
        LegionListPanel* panel = self.get();
        if (!panel) return 0;
        // Reserves stripes for pages not loaded yet; at 10 rows a page, 3 pages give 30 rows from
        // the start. The larger value wins, so loaded rows stay reachable if the page count
        // shrinks.
        return std::max(panel->m_pageCount * legion::kRowsPerPage, static_cast<int>(panel->m_legions.size()));
    };
    hooks.loadedCount = [self] { return self.get() ? static_cast<int>(self.get()->m_legions.size()) : 0; };
    hooks.drawRow = [self](engine::Node* row, int index) {
        if (LegionListPanel* panel = self.get()) panel->drawRow(row, index);
    };
    hooks.tapped = [self](int index) {
        if (LegionListPanel* panel = self.get()) panel->selectRow(index);
    };
    hooks.lastLoadedDrawn = [self](int index) {
        LegionListPanel* panel = self.get();
        // A row drawn again while its next page is on the way asks nothing more; a page whose
        // answer was lost is asked again, as the one after those loaded.
        if (!panel || panel->m_pageAsks.awaiting()) return;
        int loaded = static_cast<int>(panel->m_legions.size());
        // Derived from the rows held, because requestPage moves m_page on before the answer comes.
        // At 10 rows a page, 20 loaded rows give 2, so page 3 is asked for even if an earlier
        // request for it got no answer.
        panel->m_page = loaded / legion::kRowsPerPage;
        if (StripedTable::wantsNextPage(index, loaded, panel->m_page, panel->m_pageCount))
            panel->requestPage(panel->m_page + 1);
    };
    m_table = StripedTable::create(box, columns, std::move(hooks));
    m_table->setPosition(10, 70);
    m_table->setSelectedRow(m_selectedRow);
    addChild(m_table);
}

// The index must be that of a loaded row, as m_legions is read without a bounds check.
void LegionListPanel::drawRow(engine::Node* row, int index) {
    const LegionDto& legion = m_legions[index];
    // The applied colour wins over the rank colour. The test for a positive id keeps a legion with
    // id 0 from being marked when there is no application.
    engine::Color3B colour = legion.m_legionId == m_appliedLegionId && m_appliedLegionId > 0
                                 ? kAppliedColor
                                 : rankColor(legion.rank());
    std::string texts[] = {fmt::sprintf("%d", legion.rank()),
                           legion.m_legionName,
                           fmt::sprintf("%d", legion.m_legionLevel),
                           legion.forceName(),
                           fmt::sprintf("%d/%d", legion.memberCount(), legion.m_memberMax),
                           legion.leader()};
    // Adding 4 here and taking off 2 below lines the cells up with the captions: a row 696 wide
    // counts as 700, and the first cell is centred at 48 in it.
    float boxWidth = row->contentSize().width + 4;
    float y = row->contentSize().height / 2;
    for (int i = 0; i < 6; ++i) {
        place::label(row, texts[i], place::kTextSize,
                     {.position = {boxWidth / 7 * kColumnSevenths[i] - 2, y}}, colour);
    }
}

// Keeps a copy of the record, not a pointer into m_legions, which may move its elements when a
// page is appended. The row number is kept even for an empty stripe, so onList can choose the
// legion that later fills it.
void LegionListPanel::selectRow(int index) {
    m_selectedRow = index;
    if (index >= 0 && index < static_cast<int>(m_legions.size())) {
        m_selected = m_legions[index];
        m_selectedId = m_selected.m_legionId;
    } else {
        // An empty stripe chooses nothing: the buttons must not act on an unmarked legion.
        m_selected = {};
        m_selectedId = 0;
    }
}

void LegionListPanel::drawButtons() {
    if (m_buttons) m_buttons->removeFromParent();
    engine::Size size = contentSize();
    m_buttons = engine::Node::create();
    m_buttons->setContentSize({size.width, kBarHeight});
    addChild(m_buttons, 1);
    UIButtonObject* look = UIButtonObject::createDefault(this, &LegionListPanel::controlLook, "查看");
    look->setPosition(size.width - 230, 35);
    m_buttons->addChild(look);
    // A pending application replaces the apply button, so the player must withdraw it before
    // applying elsewhere.
    UIButtonObject* act =
        m_appliedLegionId > 0
            ? UIButtonObject::createDefault(this, &LegionListPanel::controlWithdraw, "取消申请")
            : UIButtonObject::createDefault(this, &LegionListPanel::controlApply, "申请");
    act->setPosition(size.width - 90, 35);
    m_buttons->addChild(act);
}

void LegionListPanel::controlLook(engine::Ref*, uint32_t) {
    if (m_selectedId <= 0) {
        GameScene::popMessage("请选择要查看的帮派");
        return;
    }
    // The lock holds the window for the length of the call.
    engine::RefPtr<engine::Ref> target = m_lookTarget.lock();
    if (target && m_lookSelector) m_lookSelector(this);
}

void LegionListPanel::controlApply(engine::Ref*, uint32_t) {
    if (m_selectedId <= 0) {
        GameScene::popMessage("请选择要申请的帮派");
        return;
    }
    GameDialogConfirm::create("申请留言", this, &LegionListPanel::onApplyMessage,
                              engine::EditBoxInputMode::Any, kApplyMessageLength);
}

void LegionListPanel::onApplyMessage(engine::Node*, std::optional<std::string> text) {
    // No text means no application, while an empty text is still sent. The selection is tested
    // again because a reload may have cleared it while the dialog was open; the id sent is the one
    // selected now, not when the dialog opened.
    if (!text || m_selectedId <= 0) return;
    sendLocked(msg::kLegionApply, m_selectedId, *text);
}

void LegionListPanel::controlWithdraw(engine::Ref*, uint32_t) {
    sendLocked(msg::kLegionWithdraw);
}
