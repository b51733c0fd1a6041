/*
 * Shows a server-held list a page at a time and leaves the kind, captions and requests to its
 * subclasses. dataInit empties the state, requestPage asks for page 1, and onList appends the
 * answer and builds or reloads the table. The table's hooks drive the rest: drawing the last
 * loaded row can ask for the next page, and a tap stores the selection and redraws the buttons.
 * dataInit has to come before the request, since it also forgets requests under way.
 */
#include "social/friends/RelationListPanel.h"

#include <algorithm>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "common/GameDialogConfirm.h"
#include "common/Place.h"
#include "common/Request.h"
#include "social/table/StripedTable.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr float kButtonY = 36;
constexpr float kButtonGap = 10;
// Middles of three equal columns: at a width of 600 they fall at 100, 300 and 500.
constexpr float kColumnSixths[] = {1, 3, 5};
}  // namespace

bool RelationListPanel::init(float width, float height) {
    if (!engine::Layer::init()) return false;
    setContentSize({width, height});
    return true;
}

void RelationListPanel::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(msg::kRelationPage, &RelationListPanel::onMsg);
    if (kind() == relation::kBlacklist) m_handlers.on(msg::kAddBlack, &RelationListPanel::onMsg);
    dataInit();
    requestPage(m_page);
}

void RelationListPanel::onExit() {
    m_handlers.clear();
    engine::Layer::onExit();
}

// Pages count from 1 and the first index from 0: page 3 asks from 3 * 6 - 6 = 12, for 6 rows.
void RelationListPanel::sendPage(int page) {
    m_pageAsks.askLocked(page, static_cast<int>(kind()),
                         page * relation::kRowsPerPage - relation::kRowsPerPage, relation::kRowsPerPage,
                         std::string());
}

void RelationListPanel::dataInit() {
    m_needTable = true;
    m_selectedIndex = -1;
    m_selectedId = 0;
    m_page = 1;
    m_entries.clear();
    // Pages still on their way belong to the list as it was.
    m_pageAsks.forget();
    drawBtn(false);
}

void RelationListPanel::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kRelationPage:
            onList(message);
            break;
        case msg::kAddBlack:
            dataInit();
            requestPage(1);
            GameScene::popMessage("已成功添加到黑名单");
            break;
        default:
            break;
    }
}

void RelationListPanel::onList(InputMessage* message) {
    std::optional<int> page = m_pageAsks.answer();
    // An answer with no request to match, such as one forgotten by dataInit, is dropped before it
    // can mix with the new list.
    if (!page) return;
    if (*page == 1) m_entries.clear();
    m_totalCount = std::clamp(message->getInt32(), 0, relation::kMaxRows);
    // Rounds up: 7 rows give 12 / 6 = 2 pages, 12 give 17 / 6 = 2 and 13 give 3. An empty list
    // still counts as one page.
    m_pageCount = m_totalCount < 7 ? 1 : (m_totalCount + 5) / 6;
    std::vector<FriendInfoDto> entries = readCountedList<FriendInfoDto>(message, readFriendInfoDto);
    m_entries.insert(m_entries.end(), entries.begin(), entries.end());
    if (m_needTable || !m_table) {
        createTableView();
        m_needTable = false;
    } else {
        m_table->reload();
    }
}

void RelationListPanel::createTableView() {
    if (m_table) m_table->removeFromParent();
    engine::Size size = contentSize();
    engine::Size box{size.width - 20, size.height - 100};
    std::vector<StripedTable::Column> columns;
    const char* captions[] = {"玩家名称", "等级", "势力"};
    for (int i = 0; i < 3; ++i) columns.push_back({captions[i], box.width * kColumnSixths[i] / 6});
    // The hooks hold a weak reference so that the table neither keeps the panel alive nor calls
    // into one that is gone.
    engine::WeakRef<RelationListPanel> self(this);
    StripedTable::Hooks hooks;
    hooks.rowCount = [self] {
        RelationListPanel* panel = self.get();
        if (!panel) return 0;
        // A total of 3 still makes six rows, and a total of 40 makes 40 rows even while just the
        // first page is loaded.
        return std::max(
            {panel->m_totalCount, relation::kRowsPerPage, static_cast<int>(panel->m_entries.size())});
    };
    hooks.loadedCount = [self] { return self.get() ? static_cast<int>(self.get()->m_entries.size()) : 0; };
    hooks.drawRow = [self](engine::Node* row, int index) {
        if (RelationListPanel* panel = self.get()) panel->drawRow(row, index);
    };
    hooks.tapped = [self](int index) {
        if (RelationListPanel* panel = self.get()) panel->touchRow(index);
    };
    hooks.lastLoadedDrawn = [self](int index) {
        RelationListPanel* panel = self.get();
        // A row drawn again while its next page is on the way asks nothing more; a page whose
        // answer was lost is asked again, as the one after those loaded.
        if (!panel || panel->m_pageAsks.awaiting()) return;
        int loaded = static_cast<int>(panel->m_entries.size());
        // Worked out from what is loaded, not from the last request: 12 entries mean page 2, so
        // the next one asked for is page 3.
        panel->m_page = loaded / relation::kRowsPerPage;
        if (StripedTable::wantsNextPage(index, loaded, panel->m_page, panel->m_pageCount)) {
            panel->m_page += 1;
            panel->requestPage(panel->m_page);
        }
    };
    m_table = StripedTable::create(box, columns, std::move(hooks), StripedTable::Frame::Colour);
    m_table->setPosition(10, 80);
    m_table->setSelectedRow(m_selectedIndex);
    addChild(m_table);
}

void RelationListPanel::drawRow(engine::Node* row, int index) {
    const FriendInfoDto& entry = m_entries[index];
    float width = row->contentSize().width + 4;
    float y = row->contentSize().height / 2;
    std::string texts[] = {entry.playerName, fmt::sprintf("%d", entry.playerLevel), entry.forceName};
    for (int i = 0; i < 3; ++i)
        place::label(row, texts[i], place::kTextSize, {.position = {width * kColumnSixths[i] / 6 - 2, y}});
}

void RelationListPanel::touchRow(int index) {
    m_selectedIndex = index;
    bool loaded = index >= 0 && index < static_cast<int>(m_entries.size());
    // Tapping an empty row keeps its index but drops the id, so just the add button remains.
    m_selectedId = loaded ? m_entries[index].playerId : 0;
    drawBtn(loaded);
}

// Matches by id, so the entry is found wherever it now stands; the index test keeps the cleared id
// 0 from matching when nothing is selected. The pointer holds only until m_entries changes.
const FriendInfoDto* RelationListPanel::selectedEntry() const {
    auto found = std::find_if(m_entries.begin(), m_entries.end(), [this](const FriendInfoDto& e) {
        return m_selectedIndex >= 0 && e.playerId == m_selectedId;
    });
    return found == m_entries.end() ? nullptr : &*found;
}

void RelationListPanel::drawBtn(bool selected) {
    if (m_buttons) m_buttons->removeFromParent();
    m_buttons = engine::Node::create();
    addChild(m_buttons, 1);
    std::vector<engine::Node*> buttons;
    buttons.push_back(UIButtonObject::createDefault(this, &RelationListPanel::addFriend, addCaption()));
    if (selected) addSelectionButtons(buttons);
    // Buttons are laid from the right edge leftward, the add button first; one 100 wide puts the
    // next 110 further left.
    float x = contentSize().width - 80;
    for (engine::Node* button : buttons) {
        button->setPosition(x, kButtonY);
        m_buttons->addChild(button);
        x -= button->contentSize().width + kButtonGap;
    }
}

void RelationListPanel::addFriend(engine::Ref*, uint32_t) {
    GameDialogConfirm::create("请输入玩家名称:", this, &RelationListPanel::addFriendOK,
                              engine::EditBoxInputMode::Any, relation::kMaxName);
}

void RelationListPanel::addFriendOK(engine::Node*, std::optional<std::string> name) {
    if (name) addByName(*name);
}

void RelationListPanel::onDelClick(engine::Ref*, uint32_t) {
    const FriendInfoDto* entry = selectedEntry();
    if (!entry) return;
    // The id is used before dataInit runs, because that empties m_entries and leaves entry
    // pointing at nothing valid.
    deleteEntry(entry->playerId);
    // The list is loaded again at once, without waiting for the answer.
    dataInit();
    requestPage(1);
}
