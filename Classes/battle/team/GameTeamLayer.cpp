/*
 * Runs the lobby as a cycle of requests and replies. init registers the reply handlers, starts the
 * refresh timer and asks for the opponent, the invitation price and the parties. A party list
 * replaces m_parties, the role flags and m_selected together, and the buttons and both tables are
 * drawn from these. The buttons that change a party leave that state alone: they send their
 * request and ask for the list again, so the screen follows the server. Widgets exist from onEnter
 * to onExit, while the opponent's details and the chosen party's id outlast them.
 */
#include "battle/team/GameTeamLayer.h"

#include <fmt/format.h>

#include <utility>

#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "battle/team/GameTeamCreateLayer.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIPanelColor.h"
#include "world/experience/NpcTypeColor.h"

// Shared by all lobbies, so one opened later shows the last known price until its own reply comes;
// 0 before the first.
int callNpcGold = 0;

namespace {

constexpr float kInfoSize = 19.8f;
constexpr float kRowTextSize = 23.8f;
constexpr float kInfoHeight = 144;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kCaptionColor{220, 220, 150};
constexpr engine::Color4B kStripe{10, 10, 10, 255};
// createTTF puts this tag on the value box and setTaggedTextSpriteText looks the box up by it, so
// both must use the same one.
constexpr int kValueBoxTag = 2;
constexpr float kButtonY = 50;

int64_t playerId() {
    GameLayerManager* manager = GameLayerManager::instance();
    return manager ? manager->m_userData.m_userId : 0;
}

// A control the player's role does not offer is hidden and takes no taps.
void offer(UIButtonObject* button, bool on) {
    if (!button) return;
    button->setVisible(on);
    button->setTouchEnabled(on);
}

}  // namespace

void setTaggedTextSpriteText(engine::Node* parent, std::string_view text, int tag) {
    engine::Node* field = parent ? parent->getChildByTag(tag) : nullptr;
    auto* box = field ? dynamic_cast<GameTTFLabelTextSprite*>(field->getChildByTag(kValueBoxTag)) : nullptr;
    if (box) box->setString(text);
}

// ---- Creation ----

GameTeamLayer* GameTeamLayer::create(int npcId, bool forceAttack) {
    auto* lobby = engine::create<GameTeamLayer>();
    if (lobby && !lobby->init(npcId, forceAttack)) return nullptr;
    return lobby;
}

bool GameTeamLayer::init(int npcId, bool forceAttack) {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig("组队战", win.width, win.height, true)) return false;
    m_force = forceAttack;
    // Must be set before anything is asked, as the replies about the opponent and the parties are
    // compared with it.
    m_npcId = npcId;
    // The handlers are in place before the first request goes out, so no reply finds the lobby
    // without a listener.
    m_handlers.on(msg::kLobbyNpcInfo, &GameTeamLayer::onNpcInfoMsg);
    m_handlers.on(msg::kLobbyList, &GameTeamLayer::onTeamListMsg);
    m_handlers.on(msg::kLobbyAttack, &GameTeamLayer::onFightMsg);
    m_handlers.on(msg::kLobbyInvitePrice, &GameTeamLayer::onCallNpcGoldMsg);
    schedule(&GameTeamLayer::updateTeamList, kRefreshSeconds);
    sendLocked(msg::kLobbyNpcInfo, npcId);
    sendUnlocked(msg::kLobbyInvitePrice);
    requestTeamList(npcId);
    return true;
}

GameTeamLayer::~GameTeamLayer() {
    // Stops the refresh timer, whose callback runs on this object.
    unscheduleAllSelectors();
}

void GameTeamLayer::callAddTeam(int64_t teamId) {
    sendUnlocked(msg::kLobbyJoin, static_cast<long long>(teamId));
}

void GameTeamLayer::requestTeamList(int npcId) {
    // The first argument is filed in the book and comes back from answer() with the reply; the
    // second travels in the request.
    m_lists.askUnlocked(npcId, npcId);
}

void GameTeamLayer::updateTeamList(float) {
    requestTeamList(m_npcId);
}

// ---- Entering and leaving ----

// The UI is built afresh each time the lobby comes up; one that was covered shows the opponent
// again at once and asks for the parties then, not at the next refresh, and finds the party the
// player had chosen in the new list.
void GameTeamLayer::onEnter() {
    GameDialogBase::onEnter();
    // Entering twice without an onExit between must not build a second set of widgets.
    if (m_built) return;
    // Read before the flag is set below. On the first entry init has already asked for the list,
    // so only a return asks again.
    bool again = m_builtBefore;
    buildUI();
    m_builtBefore = true;
    // The details may have come while there was no panel to show them; drawNpcInfo then returned
    // early and they waited in m_npcInfo.
    if (m_npcInfo) drawNpcInfo();
    if (again) requestTeamList(m_npcId);
}

void GameTeamLayer::onExit() {
    // Has to come before m_selected is cleared. The id is kept instead of the object, because the
    // next list makes new party objects.
    m_selectAgain = m_selected ? std::optional<int64_t>(m_selected->getTeamId()) : std::nullopt;
    // All that buildUI makes hangs under this node and goes with it. The plain pointers into it
    // must be cleared in the same step, since replies can still arrive and reloadTables, showPrice
    // and drawNpcInfo test them for null.
    if (m_content) m_content->removeFromParent(true);
    m_content = nullptr;
    m_partyTable = m_memberTable = nullptr;
    m_infoPanel = nullptr;
    m_announce = m_invite = m_attack = m_leave = m_create = m_join = m_disband = nullptr;
    // From here on onTeamListMsg drops lists, as it would have no widgets to fill.
    m_built = false;
    m_selected = nullptr;
    m_parties.clear();
    GameDialogBase::onExit();
}

engine::Node* GameTeamLayer::createTTF(std::string_view caption, std::string_view value, float fontSize,
                                       bool wide) {
    // A plain node holds the two, as a label would stretch its text to a wider size.
    engine::Node* field = engine::Node::create();
    engine::Label* label = engine::Label::create(caption, "Helvetica", fontSize);
    label->setColor(kCaptionColor);
    label->setAnchorPoint({0, 0});
    field->addChild(label);
    auto* box = engine::create<GameTTFLabelTextSprite>(value, wide);
    engine::Size c = label->contentSize();
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(c.width + 4, c.height / 2);
    field->addChild(box, 0, kValueBoxTag);
    // The node takes the size of both parts, so that it can be anchored as one piece: a caption 80
    // wide and a box 60 wide give 144. buildButtons relies on this to align the member counter by
    // its right edge.
    field->setContentSize({c.width + box->contentSize().width + 4, c.height});
    return field;
}

void GameTeamLayer::buildUI() {
    engine::Size win = engine::Director::instance().winSize();
    float w = win.width, h = win.height;
    m_content = engine::Node::create();
    addChild(m_content, 1);
    buildInfoPanel(w, h);

    constexpr float kTop = kInfoHeight + 14 + 66;
    // The 48 is three gaps of 16, left, middle and right. A width of 960 gives boxes of 456, at 16
    // and at 488, the second ending at 944.
    float boxWidth = (w - 48) / 2, boxHeight = h - kTop - 14 - 73;
    // Must be known before buildBox, which sizes the tables by it. A height of 640 leaves a box of
    // 329, and (329 - 19.8) / 72 cut to a whole number is 4 rows. A very low window still gets
    // one.
    m_rows = std::max(1, static_cast<int>((boxHeight - kInfoSize) / 72));
    m_partyTable = buildBox(16, h - kTop, boxWidth, boxHeight, "队伍列表", 0);
    m_memberTable = buildBox(boxWidth + 32, h - kTop, boxWidth, boxHeight, "队伍成员", 1);
    buildButtons(w);
    setContentSize(win);
    m_built = true;
}

void GameTeamLayer::buildInfoPanel(float w, float h) {
    m_infoPanel = UIPanelBox::create(w - 32, kInfoHeight);
    m_infoPanel->setIgnoreAnchorPointForPosition(false);
    m_infoPanel->setAnchorPoint({0.5f, 1});
    m_infoPanel->setPosition(w / 2, h - 66);
    m_content->addChild(m_infoPanel);
    float panelWidth = m_infoPanel->contentSize().width;
    place::label(m_infoPanel, "高手信息", kInfoSize, {{panelWidth / 2, kInfoHeight - 2}, {0.5f, 1}});

    // The column step is cut to a whole number: 960 gives 286, so the columns start at 50, 336 and
    // 622.
    float c = static_cast<float>(static_cast<int>((w - 100) / 3));
    struct FieldAt {
        const char* caption;
        int tag;
        float x, y;
    };
    const FieldAt fields[] = {
        {"攻击对象", kTargetField, 50, kInfoHeight - kInfoSize - 14},
        {"敌人数量", kEnemyCountField, 50, kInfoHeight - 67.6f},
        {"敌人等级", kEnemyLevelField, 50, kInfoHeight - 101.4f},
        {"推荐人数", kSizeField, c + 50, kInfoHeight - kInfoSize - 14},
        {"最大连胜", kStreakField, c + 50, kInfoHeight - 67.6f},
        {"消耗精力", kEnergyField, c + 50, kInfoHeight - 101.4f},
        {"基础修为", kCultivationField, 2 * c + 50, kInfoHeight - kInfoSize - 14},
        {"获得铜钱", kCopperField, 2 * c + 50, kInfoHeight - 67.6f},
        {"掉落物品", kDropsField, 2 * c + 50, kInfoHeight - 101.4f},
    };
    for (const FieldAt& f : fields) {
        // The values start empty. drawNpcInfo later finds each field by the tag given here, so a
        // new field needs a tag of its own and a line there.
        engine::Node* field = createTTF(f.caption, "", kInfoSize, true);
        field->setAnchorPoint({0, 1});
        field->setPosition(f.x, f.y);
        m_infoPanel->addChild(field, 0, f.tag);
    }
}

engine::TableView* GameTeamLayer::buildBox(float x, float y, float width, float height,
                                           std::string_view title, float tableDx) {
    auto* box = UIPanelColor::create(engine::Color4B{28, 28, 28, 255}, width, height,
                                     engine::Color4B{255, 255, 255, 125}, 1);
    box->setIgnoreAnchorPointForPosition(false);
    box->setAnchorPoint({0, 1});
    box->setPosition(x, y);
    m_content->addChild(box);
    place::label(box, title, kInfoSize, {{width / 2, height - 4}, {0.5f, 1}, 2});
    float tableHeight = static_cast<float>(m_rows) * kRowHeight;
    // The header takes the height the rows leave over: a box of 329 with 4 rows of 73 leaves 329 -
    // 292 - 2 = 35.
    auto* header = engine::LayerColor::create(kStripe, width - 4, height - tableHeight - 2);
    header->setIgnoreAnchorPointForPosition(false);
    header->setAnchorPoint({0, 1});
    header->setPosition(2, height - 2);
    box->addChild(header, 1);

    auto* holder = engine::Layer::create();
    m_content->addChild(holder, 1);
    engine::TableView* table = engine::TableView::create(this, engine::Size{width - 2, tableHeight});
    table->setDelegate(this);
    table->setDirection(engine::ScrollDirection::Vertical);
    table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    // x and y name the box's top left corner, but the table is placed from its bottom, hence the
    // subtraction. A box of 329 with its top at 416 has its table at 88, one above the lower edge.
    table->setPosition(x + tableDx, y - height + 1);
    holder->addChild(table);
    // The caller has not stored this table yet, so a question to the data source from here matches
    // neither member and is answered with m_rows blank rows.
    table->reloadData();
    return table;
}

void GameTeamLayer::buildButtons(float w) {
    auto make = [this](const char* caption, void (GameTeamLayer::*action)(engine::Ref*, uint32_t),
                       engine::Vec2 anchor, float x) {
        UIButtonObject* b = UIButtonObject::createDefault(this, action, caption);
        b->setAnchorPoint(anchor);
        b->setPosition(x, kButtonY);
        m_content->addChild(b, 2);
        // The player's role is unknown until the first list, so the buttons start hidden and
        // showButtonsForRole brings out the right ones.
        offer(b, false);
        return b;
    };
    m_announce = make("组队公告", &GameTeamLayer::teamPor, {0, 0.5f}, 20);
    m_invite = make("付费邀请", &GameTeamLayer::payForNpc, {0, 0.5f}, m_announce->contentSize().width + 40);
    // Attack and join share this place, and disband, leave and create share the next one to the
    // left. They never overlap on screen, because showButtonsForRole offers at most one button per
    // place.
    m_attack = make("发动攻击", &GameTeamLayer::attNpc, {1, 0.5f}, w - 20);
    m_join = make("加入队伍", &GameTeamLayer::joinTeam, {1, 0.5f}, w - 20);
    float second = w - (m_attack->contentSize().width + 40);
    m_disband = make("解散队伍", &GameTeamLayer::freeTeam, {1, 0.5f}, second);
    m_leave = make("离开队伍", &GameTeamLayer::leaveTeam, {1, 0.5f}, second);
    m_create = make("创建队伍", &GameTeamLayer::createTeam, {1, 0.5f}, second);

    engine::Size invite = m_invite->contentSize();
    // Built with the current price, since the reply may have come before there was a label. The
    // tag lets showPrice change the text later.
    place::label(m_invite, fmt::format("消耗{}元宝", callNpcGold), 23.8f,
                 {{invite.width + 10, invite.height / 2}, {0, 0.5f}, 0, kInvitePriceTag}, kYellow);

    engine::Node* count = createTTF("人数", "1/4", kInfoSize, false);
    count->setAnchorPoint({1, 0.5f});
    count->setPosition(w - 2 * (m_attack->contentSize().width + 20) - 20, kButtonY);
    // The "1/4" is a placeholder; the counter stays hidden until a party is selected.
    count->setVisible(false);
    m_content->addChild(count, 2, kMemberCountTag);
}

// ---- Replies ----

void GameTeamLayer::onNpcInfoMsg(InputMessage* message) {
    TeamNpcInfo read = readTeamNpcInfo(*message);
    // The lobby is one opponent's: the late details of a lobby the player left name another.
    if (read.npcId != m_npcId) return;
    m_npcInfo = std::move(read);
    const TeamNpcInfo& info = *m_npcInfo;
    m_npcId = info.npcId;
    // The upper recommended size also serves as the number after the slash in the member counter.
    // The filter on the next line decides what GameTeamCreateLayer offers.
    m_capacity = info.sizeHigh;
    m_filter = info.filter;
    m_targetName = info.target;
    drawNpcInfo();
}

void GameTeamLayer::drawNpcInfo() {
    if (!m_infoPanel || !m_npcInfo) return;
    const TeamNpcInfo& info = *m_npcInfo;
    auto number = [](int n) { return fmt::format("{}", n); };
    setTaggedTextSpriteText(m_infoPanel, info.target, kTargetField);
    setTaggedTextSpriteText(m_infoPanel, number(info.enemyLevel), kEnemyLevelField);
    setTaggedTextSpriteText(m_infoPanel, fmt::format("{}-{}", info.sizeLow, info.sizeHigh), kSizeField);
    setTaggedTextSpriteText(m_infoPanel, number(info.cultivation), kCultivationField);
    setTaggedTextSpriteText(m_infoPanel, number(info.enemyCount), kEnemyCountField);
    setTaggedTextSpriteText(m_infoPanel, info.drops, kDropsField);
    setTaggedTextSpriteText(m_infoPanel, number(info.copper), kCopperField);
    setTaggedTextSpriteText(m_infoPanel, number(info.energy), kEnergyField);
    // Added as long long, so two large streak values cannot overflow an int.
    setTaggedTextSpriteText(
        m_infoPanel, fmt::format("{}连胜", static_cast<long long>(info.firstStreak) + info.secondStreak),
        kStreakField);
}

void GameTeamLayer::onTeamListMsg(InputMessage* message) {
    std::optional<int> asked = m_lists.answer();
    // A list is dropped when this lobby asked for none, when it was asked for another opponent, or
    // when the widgets are gone. Past this line m_content is set, as m_built is true only between
    // buildUI and onExit.
    if (!asked || *asked != m_npcId || !m_built) return;
    std::vector<TeamPartyEntry> entries = readTeamList(*message);
    int64_t me = playerId();
    // The choice is carried over by id and must be read before m_selected is cleared below. A live
    // selection wins over the one remembered by onExit, which serves for one list and is then
    // forgotten.
    std::optional<int64_t> chosen =
        m_selected ? std::optional<int64_t>(m_selected->getTeamId()) : m_selectAgain;
    m_selectAgain.reset();
    int64_t selectedId = chosen.value_or(0);
    bool hadSelection = chosen.has_value();
    m_isLeader = m_isMember = false;
    m_parties.clear();
    m_selected = nullptr;
    TeamListTable* mine = nullptr;
    for (const TeamPartyEntry& entry : entries) {
        TeamListTable* party = TeamListTable::create(entry, me);
        m_parties.emplace_back(party);
        if (party->getIsTeamLeader()) m_isLeader = true;
        if (party->getIsMyTeam()) {
            m_isMember = true;
            if (!mine) mine = party;
        }
        if (hadSelection && party->getTeamId() == selectedId && !m_selected) m_selected = party;
    }
    // With party 7 chosen and parties 5, 7 and 9 listed, 7 stays selected even if the player
    // belongs to 9. Once 7 is gone the selection falls back to 9, and a player without a party is
    // left with none.
    if (!m_selected) m_selected = mine;

    if (engine::Node* count = m_content->getChildByTag(kMemberCountTag)) {
        count->setVisible(m_selected != nullptr);
        if (m_selected) {
            // The counter hangs directly under m_content, not in the information panel, so that
            // node is the parent to search.
            setTaggedTextSpriteText(m_content, fmt::format("{}/{}", m_selected->members().size(), m_capacity),
                                    kMemberCountTag);
        }
    }
    // Comes last, because the buttons read the role flags and the tables read m_parties and
    // m_selected, which must all be from the new list.
    showButtonsForRole();
    reloadTables();
}

void GameTeamLayer::showButtonsForRole() {
    // Exactly one of the three is true. A leader whose party also counts as his own is not a
    // member here, so he is offered disbanding and not leaving.
    bool leader = m_isLeader, member = !m_isLeader && m_isMember, neither = !m_isLeader && !m_isMember;
    offer(m_announce, leader || member);
    offer(m_invite, leader);
    offer(m_attack, leader);
    offer(m_disband, leader);
    offer(m_leave, member);
    offer(m_create, neither);
    offer(m_join, neither);
}

void GameTeamLayer::onFightMsg(InputMessage*) {
    // A reply to an attack this lobby did not launch is ignored. Removing the layer may free it,
    // so nothing of it is used afterwards.
    if (!m_attacks.answer()) return;
    GameLayerManager::removeLayer(this, false);
}

void GameTeamLayer::onCallNpcGoldMsg(InputMessage* message) {
    // The price is stored even with no button to show it; showPrice then does nothing and the next
    // buildButtons picks the value up.
    callNpcGold = message->getInt32();
    showPrice();
}

void GameTeamLayer::showPrice() {
    if (!m_invite) return;
    if (auto* label = dynamic_cast<engine::Label*>(m_invite->getChildByTag(kInvitePriceTag)))
        label->setString(fmt::format("消耗{}元宝", callNpcGold));
}

// ---- Tables ----

void GameTeamLayer::reloadTables() {
    if (m_partyTable) m_partyTable->reloadData();
    if (m_memberTable) m_memberTable->reloadData();
}

unsigned GameTeamLayer::numberOfCellsInTableView(engine::TableView* table) {
    std::size_t entries = 0;
    if (table == m_partyTable) entries = m_parties.size();
    if (table == m_memberTable && m_selected) entries = m_selected->members().size();
    // Short lists are padded with blank rows to fill the table: with 4 rows, 2 parties give 4
    // cells and 7 parties give 7. The row drawers must therefore accept an index past the end of
    // the list.
    return static_cast<unsigned>(std::max<std::size_t>(static_cast<std::size_t>(m_rows), entries));
}

engine::Size GameTeamLayer::cellSizeForTable(engine::TableView* table) {
    return {table ? table->viewSize().width : 0, kRowHeight};
}

engine::TableViewCell* GameTeamLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    // A fresh cell is made for each call, so nothing drawn for an earlier row or selection has to
    // be cleared.
    auto* cell = engine::TableViewCell::create();
    float width = table->viewSize().width;
    cell->setContentSize({width, kRowHeight});
    if (idx % 2 == 1) {
        auto* stripe = engine::LayerColor::create(kStripe, width, kRowHeight);
        stripe->setPosition(0, 0);
        cell->addChild(stripe);
    }
    if (table == m_partyTable) drawPartyRow(cell, idx, width);
    if (table == m_memberTable) drawMemberRow(cell, idx, width);
    return cell;
}

void GameTeamLayer::drawPartyRow(engine::TableViewCell* cell, unsigned idx, float width) {
    if (idx >= m_parties.size()) return;
    TeamListTable* party = m_parties[idx].get();
    engine::Label* first = place::label(
        cell, fmt::format("{}  Lv{}", party->leaderName(), party->getLeaderLevel()), kRowTextSize,
        {{40, 69}, {0, 1}}, party->getIsMyTeam() ? kYellow : engine::colors::kWhite);
    float second = 65 - first->contentSize().height;
    place::label(cell, party->description(), kRowTextSize, {{40, second}, {0, 1}});
    place::label(cell, fmt::format("{}/{}", party->getCurrentNum(), party->getMaxNum()), kRowTextSize,
                 {{width - 40, second}, {1, 1}}, kYellow);
    // Comparing pointers is enough, because m_selected is taken from m_parties and both are
    // replaced or cleared together.
    if (party == m_selected.get()) {
        auto* mark = engine::Scale9Sprite::createWithSpriteFrameName("r_c.png");
        mark->setContentSize({width, kRowHeight});
        mark->setAnchorPoint({0, 0});
        mark->setPosition(0, 0);
        cell->addChild(mark, 2);
    }
}

void GameTeamLayer::drawMemberRow(engine::TableViewCell* cell, unsigned idx, float width) {
    if (!m_selected || idx >= m_selected->members().size()) return;
    RoleTable* role = m_selected->members()[idx].get();
    place::label(cell, role->getName(), kRowTextSize, {{20, 36.5f}, {0, 0.5f}},
                 getColorByNPCType(role->getNpcType()));
    // The level is a second label at the same position as the name. Its leading full-width spaces
    // push it into a column of its own, so levels line up however long the names are.
    place::label(cell, fmt::format("　　　　　　　Lv{}", role->getPlayerLevel()), kRowTextSize,
                 {{20, 36.5f}, {0, 0.5f}}, getColorByNPCType(role->getNpcType()));
    // The icons appear only in a party the player leads, and not on the player's own row. A leader
    // looking at another party sees plain rows.
    if (!m_selected->getIsTeamLeader() || role->getPlayerId() == playerId()) return;
    struct Icon {
        const char* frame;
        bool flipY;
        void (GameTeamLayer::*action)(engine::Ref*, uint32_t);
        float x;
    };
    // Both move buttons use the same frame, turned upside down for the upward one.
    for (const Icon& icon : {Icon{"UI_10.png", true, &GameTeamLayer::onUpRoleClick, width - 170},
                             Icon{"UI_10.png", false, &GameTeamLayer::onDownRoleClick, width - 100},
                             Icon{"UI_70.png", false, &GameTeamLayer::onMoveRoleClick, width - 30}}) {
        UIButtonObject* b =
            UIButtonObject::createIconButton(icon.frame, this, icon.action, false, icon.flipY);
        b->setAnchorPoint({0.5f, 0.5f});
        b->setPosition(icon.x, 36.5f);
        // memberAtButton reads the row back from this tag. The cells are rebuilt whenever the
        // selected party changes, which keeps tags and members in step.
        b->setTag(static_cast<int>(idx));
        cell->addChild(b, 1);
    }
}

void GameTeamLayer::tableCellTouched(engine::TableView* table, engine::TableViewCell* cell) {
    // Taps on the member table and on the blank padding rows choose nothing.
    if (table != m_partyTable || !cell || cell->idx() >= m_parties.size()) return;
    // Choosing is local and asks the server nothing; the next list finds the same party again by
    // its id.
    m_selected = m_parties[cell->idx()];
    if (engine::Node* count = m_content ? m_content->getChildByTag(kMemberCountTag) : nullptr) {
        count->setVisible(true);
        setTaggedTextSpriteText(m_content, fmt::format("{}/{}", m_selected->members().size(), m_capacity),
                                kMemberCountTag);
    }
    reloadTables();
}

// ---- Buttons ----

RoleTable* GameTeamLayer::memberAtButton(engine::Ref* sender) const {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || !m_selected) return nullptr;
    int index = node->tag();
    const auto& members = m_selected->members();
    // The tag is checked against the members as they are now, and the callers do nothing on null.
    if (index < 0 || static_cast<std::size_t>(index) >= members.size()) return nullptr;
    return members[static_cast<std::size_t>(index)].get();
}

void GameTeamLayer::teamPor(engine::Ref*, uint32_t) {
    sendLocked(msg::kLobbyAnnounce);
    // Shown at once, without waiting for the server's answer.
    GameScene::popMessage("消息已发送!", 19.8f);
}

void GameTeamLayer::payForNpc(engine::Ref*, uint32_t) {
    // Nothing is sent when checkGold turns the current price down.
    if (!GameLayerManager::checkGold(this, callNpcGold)) return;
    sendUnlocked(msg::kLobbyInvite);
    requestTeamList(m_npcId);
}

void GameTeamLayer::attNpc(engine::Ref*, uint32_t) {
    // The filed value carries no meaning; onFightMsg tests only that there is an answer, which
    // marks the reply as this lobby's.
    m_attacks.askLocked(true, m_npcId);
    requestTeamList(m_npcId);
}

void GameTeamLayer::joinTeam(engine::Ref*, uint32_t) {
    if (!m_selected) {
        GameScene::popMessage("请选择一个队伍加入!", 19.8f);
        return;
    }
    callAddTeam(m_selected->getTeamId());
    requestTeamList(m_npcId);
}

void GameTeamLayer::leaveTeam(engine::Ref*, uint32_t) {
    sendUnlocked(msg::kLobbyLeave);
    requestTeamList(m_npcId);
}

void GameTeamLayer::freeTeam(engine::Ref*, uint32_t) {
    sendUnlocked(msg::kLobbyDisband);
    requestTeamList(m_npcId);
}

void GameTeamLayer::onUpRoleClick(engine::Ref* sender, uint32_t) {
    if (RoleTable* role = memberAtButton(sender)) {
        // The member is named by player id, not by row, so a list reordered in the meantime does
        // not make it mean someone else. The last argument is the direction: 0 for up, and 1 in
        // onDownRoleClick for down.
        sendUnlocked(msg::kLobbyMove, static_cast<long long>(role->getPlayerId()), 0);
        requestTeamList(m_npcId);
    }
}

void GameTeamLayer::onDownRoleClick(engine::Ref* sender, uint32_t) {
    if (RoleTable* role = memberAtButton(sender)) {
        sendUnlocked(msg::kLobbyMove, static_cast<long long>(role->getPlayerId()), 1);
        requestTeamList(m_npcId);
    }
}

void GameTeamLayer::onMoveRoleClick(engine::Ref* sender, uint32_t) {
    if (RoleTable* role = memberAtButton(sender)) {
        sendUnlocked(msg::kLobbyRemove, static_cast<long long>(role->getPlayerId()));
        requestTeamList(m_npcId);
    }
}

void GameTeamLayer::createTeam(engine::Ref*, uint32_t) {
    // The dialog needs this lobby for its filter now, and for the opponent and the force flag when
    // it sends.
    GameLayerManager::addLayer(GameTeamCreateLayer::create(this), false);
}

void GameTeamLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    engine::RefPtr<GameTeamLayer> keep(this);
    // The leader is tested first, since both flags can be set for him and he has to disband, not
    // leave. A player without a party sends nothing and just closes.
    if (m_isLeader) {
        freeTeam(nullptr, 0);
    } else if (m_isMember) {
        leaveTeam(nullptr, 0);
    }
    GameLayerManager::removeLayer(this, false);
}
