/*
 * Lists the player's masters and apprentices, keeps one of them selected and offers the actions
 * that fit the relation. Entering the tab, and confirming a payment, a protection or a release,
 * resets the state and asks for the list; the reply fills m_entries, which the table hooks and the
 * button row read. The selection is a row index plus a player id, and the partner actions look the
 * entry up again by that id, so they do nothing once it is gone. Paid actions go from button to
 * dialog to gold check to send.
 */
#include "social/master/GameMasterAndApprenticeLayer.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/util/TimeFunctions.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "social/table/StripedTable.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"

namespace {
// Column positions in fifths of the table width: a table 500 wide has them at 100, 200, 300 and
// 400. Captions and row texts share these numbers, which keeps them in line.
constexpr float kColumnFifths[] = {1, 2, 3, 4};
constexpr engine::Color3B kBlue{0x17, 0xB4, 0xFF};
constexpr float kButtonGap = 5;
}  // namespace

bool GameMasterAndApprenticeLayer::init(float width, float height) {
    if (!engine::Layer::init()) return false;
    setContentSize({width, height});
    return true;
}

void GameMasterAndApprenticeLayer::onEnter() {
    engine::Layer::onEnter();
    // Registered on entry and cleared in onExit, so a reply that comes while the tab is off the
    // scene does not reach onMsg.
    m_handlers.on({msg::kVassalList, msg::kVassalQuote, msg::kVassalTribute},
                  &GameMasterAndApprenticeLayer::onMsg);
    dataInit();
    requestVassalList();
}

void GameMasterAndApprenticeLayer::onExit() {
    m_handlers.clear();
    engine::Layer::onExit();
}

void GameMasterAndApprenticeLayer::requestVassalList() {
    m_listAsks.askLocked(0);
}

void GameMasterAndApprenticeLayer::reload() {
    dataInit();
    requestVassalList();
}

// Has to run before requestVassalList: forget() drops the pending list requests, and in the other
// order it would drop the new one, whose reply onMsg would then ignore. The old table stays on
// screen until the reply, but its hooks already see an empty list, so a tap in between selects no
// partner.
void GameMasterAndApprenticeLayer::dataInit() {
    m_needTable = true;
    m_selectedIndex = -1;
    m_selectedId = 0;
    m_entries.clear();
    m_listAsks.forget();
    drawBtn(false);
}

void GameMasterAndApprenticeLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kVassalList: {
            if (!m_listAsks.answer()) return;
            // Milliseconds left, stamped with the local time of arrival so that drawBtn can take
            // off what has passed since. A negative value counts as no protection.
            m_protectionLeft = std::max(0LL, message->getInt64());
            m_protectionStamp = millisecondNow();
            std::vector<PlayerVassalDto> list =
                readCountedList<PlayerVassalDto>(message, readPlayerVassalDto);
            // Appending is enough because dataInit emptied the list before the request was made.
            m_entries.insert(m_entries.end(), list.begin(), list.end());
            if (m_needTable || !m_table) {
                createTableView();
                m_needTable = false;
            } else {
                m_table->reload();
            }
            // dataInit drew the buttons before this time was known; they are drawn again to add
            // the countdown. Nothing is selected yet, hence false.
            if (m_protectionLeft > 0) drawBtn(false);
            break;
        }
        case msg::kVassalTribute: {
            int copper = message->getInt32();
            int energy = message->getInt32();
            GameScene::popMessage(fmt::sprintf("获得铜钱%d\n获得精力%d", copper, energy));
            break;
        }
        case msg::kVassalQuote: {
            // The price alone comes back, so the partner is taken from the request book. A quote
            // asked for partner 7 is dropped if partner 9 is selected when it arrives, or if
            // nobody is.
            std::optional<long long> asked = m_quoteAsks.answer();
            int cost = message->getInt32();
            const PlayerVassalDto* partner = getSelectPlayerVassalDto();
            if (!asked || !partner || *asked != partner->playerId) return;
            // Kept for chuanGongOK, which gets only the yes or no and needs the price for its gold
            // check.
            m_quotedCost = cost;
            const char* action = partner->isApprentice ? "传功" : "孝敬";
            const char* whom = partner->isApprentice ? "徒弟" : "师傅";
            GameDialog::create(
                fmt::sprintf("本次%s，需要花费%d点元宝，同时增加亲密度100点。您确定要%s给%s吗?", action, cost,
                             action, whom),
                this, &GameMasterAndApprenticeLayer::chuanGongOK, false, "提示");
            break;
        }
        default:
            break;
    }
}

void GameMasterAndApprenticeLayer::createTableView() {
    if (m_table) m_table->removeFromParent();
    engine::Size size = contentSize();
    engine::Size box{size.width - 20, size.height - 100};
    std::vector<StripedTable::Column> columns;
    const char* captions[] = {"玩家名称", "关系", "等级", "亲密度"};
    for (int i = 0; i < 4; ++i) columns.push_back({captions[i], box.width * kColumnFifths[i] / 5});
    // The table's hooks hold the panel weakly: should they run after it is gone, they report no
    // rows, draw nothing and ignore taps.
    engine::WeakRef<GameMasterAndApprenticeLayer> self(this);
    StripedTable::Hooks hooks;
    // Six rows are laid out whatever the list holds. With 2 entries only rows 0 and 1 count as
    // loaded; with 9 entries the last three are not shown.
    hooks.rowCount = [] { return vassal::kShownRows; };
    hooks.loadedCount = [self] {
        GameMasterAndApprenticeLayer* panel = self.get();
        return panel ? std::min(static_cast<int>(panel->m_entries.size()), vassal::kShownRows) : 0;
    };
    hooks.drawRow = [self](engine::Node* row, int index) {
        if (GameMasterAndApprenticeLayer* panel = self.get()) panel->drawRow(row, index);
    };
    hooks.tapped = [self](int index) {
        if (GameMasterAndApprenticeLayer* panel = self.get()) panel->touchRow(index);
    };
    m_table = StripedTable::create(box, columns, std::move(hooks), StripedTable::Frame::Colour);
    m_table->setPosition(10, 80);
    m_table->setSelectedRow(m_selectedIndex);
    addChild(m_table);
}

// Indexes m_entries without a check, so index must lie below what the loadedCount hook returns.
void GameMasterAndApprenticeLayer::drawRow(engine::Node* row, int index) {
    const PlayerVassalDto& e = m_entries[index];
    // With a row 496 wide this gives 500, and the texts land at 98, 198, 298 and 398 after the
    // shift by 2 below.
    float width = row->contentSize().width + 4;
    float y = row->contentSize().height / 2;
    std::string texts[] = {e.playerName, e.isApprentice ? "徒弟" : "师傅", fmt::sprintf("%d", e.playerLevel),
                           fmt::sprintf("%d级(%d/%d)", e.intimacyLevel, e.intimacy, e.intimacyMax)};
    for (int i = 0; i < 4; ++i)
        place::label(row, texts[i], place::kTextSize, {.position = {width * kColumnFifths[i] / 5 - 2, y}});
}

// A tap on an unfilled row keeps its index but stores id 0 and leaves only the protection
// controls. The bound matches the one in the loadedCount hook.
void GameMasterAndApprenticeLayer::touchRow(int index) {
    m_selectedIndex = index;
    bool loaded = index >= 0 && index < std::min(static_cast<int>(m_entries.size()), vassal::kShownRows);
    m_selectedId = loaded ? m_entries[index].playerId : 0;
    drawBtn(loaded);
}

// Searches by id, not by index. The pointer leads into m_entries and becomes invalid when dataInit
// clears the list or a reply appends to it, so it must be used before reload() and not be stored.
const PlayerVassalDto* GameMasterAndApprenticeLayer::getSelectPlayerVassalDto() const {
    if (m_selectedIndex < 0) return nullptr;
    int shown = std::min(static_cast<int>(m_entries.size()), vassal::kShownRows);
    for (int i = 0; i < shown; ++i) {
        if (m_entries[i].playerId == m_selectedId) return &m_entries[i];
    }
    return nullptr;
}

// Builds the whole button row anew on each call. The selected flag alone is not enough for the
// partner buttons: the entry must also still be found.
void GameMasterAndApprenticeLayer::drawBtn(bool selected) {
    if (m_buttons) m_buttons->removeFromParent();
    m_buttons = engine::Node::create();
    addChild(m_buttons, 1);
    engine::Size size = contentSize();
    // Less than a second of protection left is over: a countdown of 0 would end, and call back,
    // inside its own creation.
    if (m_protectionLeft > 0) {
        long long now = millisecondNow();
        // Moving the stamp along with the subtraction keeps a later redraw from taking off the
        // same time twice. With 65400 ms left and 3000 passed, 62400 remain and the countdown
        // starts at 62 seconds.
        m_protectionLeft -= now - m_protectionStamp;
        m_protectionStamp = now;
        if (m_protectionLeft < 1000) m_protectionLeft = 0;
    }
    bool protectedNow = m_protectionLeft > 0;
    // The row sits higher while protection runs, which leaves room for the countdown below it.
    float y = protectedNow ? 50 : 36;
    UIButtonObject* protect =
        UIButtonObject::createDefault(this, &GameMasterAndApprenticeLayer::protection, "保护徒弟");
    float x = size.width - 80;
    protect->setPosition(x, y);
    m_buttons->addChild(protect);
    if (protectedNow) {
        float right = x + protect->contentSize().width / 2;
        UITimeLabel* countdown = UITimeLabel::create(m_protectionLeft / 1000, "0:0:0", this,
                                                     &GameMasterAndApprenticeLayer::onTimeOut);
        countdown->setFontSize(place::kTextSize);
        countdown->setAnchorPoint({1, 1});
        countdown->setPosition(right, 32);
        m_buttons->addChild(countdown);
        // Ends 4 to the left of the countdown, so it can be placed only after the countdown has
        // its font size and thus its width.
        place::label(m_buttons, "保护时间剩余:", place::kTextSize,
                     {.position = {right - countdown->contentSize().width - 4, 32}, .anchor = {1, 1}}, kBlue);
    }
    const PlayerVassalDto* partner = selected ? getSelectPlayerVassalDto() : nullptr;
    if (!partner) return;
    std::vector<UIButtonObject*> more;
    if (partner->isApprentice) {
        more.push_back(UIButtonObject::createDefault(
            this, &GameMasterAndApprenticeLayer::onGiveUpApprenticeClick, "放弃徒弟"));
        UIButtonObject* tribute =
            UIButtonObject::createDefault(this, &GameMasterAndApprenticeLayer::onGetMoneyClick, "收取孝敬");
        // Either flag is enough to enable collecting.
        tribute->setEnabled(partner->tributeFlag1 || partner->tributeFlag2, "");
        more.push_back(tribute);
        more.push_back(
            UIButtonObject::createDefault(this, &GameMasterAndApprenticeLayer::onChuanGongClick, "传功"));
        more.push_back(
            UIButtonObject::createDefault(this, &GameMasterAndApprenticeLayer::onShowInfoClick, "徒弟信息"));
    } else {
        more.push_back(
            UIButtonObject::createDefault(this, &GameMasterAndApprenticeLayer::onCallFight, "反叛师门"));
        more.push_back(
            UIButtonObject::createDefault(this, &GameMasterAndApprenticeLayer::onChuanGongClick, "孝敬"));
        more.push_back(
            UIButtonObject::createDefault(this, &GameMasterAndApprenticeLayer::onShowInfoClick, "师傅信息"));
    }
    for (UIButtonObject* button : more) {
        // Lays the buttons out from right to left, starting at the protection button's centre.
        // With x at 400 and buttons 90 wide the next centres are 305 and 210; the gap comes out as
        // 5 only between buttons of equal width.
        x = std::floor(x) - button->contentSize().width - kButtonGap;
        button->setPosition(x, y);
        m_buttons->addChild(button);
    }
}

// The countdown ran on whole seconds, so a fraction may still be counted: 62400 ms ran as 62
// seconds and leaves about 400. drawBtn treats that as over, so no new countdown starts. A partner
// still selected keeps its buttons.
void GameMasterAndApprenticeLayer::onTimeOut() {
    drawBtn(getSelectPlayerVassalDto() != nullptr);
}

// The price of 50 is written into the text, while the check in protectionOK uses
// vassal::kProtectionCost; the two have to be changed together.
void GameMasterAndApprenticeLayer::protection(engine::Ref*, uint32_t) {
    GameDialog::create("你要消耗50元宝对所有徒弟进行8小时的保护吗？在保护期间玩家不能被任何势力的玩家挑战！",
                       this, &GameMasterAndApprenticeLayer::protectionOK, false, "提示");
}

void GameMasterAndApprenticeLayer::protectionOK(bool yes) {
    // The tab is not a stacked screen: nothing is popped if the player goes to recharge.
    if (!yes || !GameLayerManager::checkGold(nullptr, vassal::kProtectionCost)) return;
    // No handler is registered for an answer to this message. The new protection time arrives with
    // the list that reload asks for.
    sendUnlocked(msg::kVassalProtect);
    reload();
}

void GameMasterAndApprenticeLayer::onGetMoneyClick(engine::Ref*, uint32_t) {
    if (const PlayerVassalDto* partner = getSelectPlayerVassalDto())
        sendLocked(msg::kVassalTribute, partner->playerId);
}

void GameMasterAndApprenticeLayer::onChuanGongClick(engine::Ref*, uint32_t) {
    const PlayerVassalDto* partner = getSelectPlayerVassalDto();
    if (!partner) return;
    // The first id is the book's key, which answer() hands back when the price arrives; the second
    // id and the kind are the message's fields.
    m_quoteAsks.askLocked(partner->playerId, partner->playerId,
                          static_cast<int>(partner->isApprentice ? vassal::kApprentice : vassal::kMaster));
}

// The partner is looked up again because the list may have been reset while the dialog was open;
// without a partner nothing is sent.
void GameMasterAndApprenticeLayer::chuanGongOK(bool yes) {
    if (!yes || !GameLayerManager::checkGold(nullptr, m_quotedCost)) return;
    const PlayerVassalDto* partner = getSelectPlayerVassalDto();
    if (!partner) return;
    sendLocked(msg::kVassalPay, partner->playerId,
               static_cast<int>(partner->isApprentice ? vassal::kApprentice : vassal::kMaster));
    // Comes last, since it empties m_entries, into which partner points.
    reload();
}

void GameMasterAndApprenticeLayer::onGiveUpApprenticeClick(engine::Ref*, uint32_t) {
    const PlayerVassalDto* partner = getSelectPlayerVassalDto();
    if (!partner) return;
    // The name is escaped so that characters in it are not taken for markup in the dialog's text.
    GameDialog::create(fmt::sprintf("确定要放弃徒弟%s吗？", markupEscape(partner->playerName)), this,
                       &GameMasterAndApprenticeLayer::onGiveUpApprenticeClick_OK, false, "提示");
}

void GameMasterAndApprenticeLayer::onGiveUpApprenticeClick_OK(bool yes) {
    const PlayerVassalDto* partner = getSelectPlayerVassalDto();
    if (!yes || !partner) return;
    sendLocked(msg::kVassalGiveUp, partner->playerId);
    reload();
}

// The challenge is addressed by challengeId, not by the playerId that the other messages carry.
void GameMasterAndApprenticeLayer::onCallFight(engine::Ref*, uint32_t) {
    if (const PlayerVassalDto* partner = getSelectPlayerVassalDto())
        sendLocked(msg::kAreaChallenge, partner->challengeId);
}

// The card turns the entry into labels while it is being created, so a later reload of the list
// does not affect an open card.
void GameMasterAndApprenticeLayer::onShowInfoClick(engine::Ref*, uint32_t) {
    if (const PlayerVassalDto* partner = getSelectPlayerVassalDto())
        GameLayerManager::addLayer(GamePlayerShowInfo::create(*partner), false);
}

// ---- The card ----

std::string GamePlayerShowInfo::benefits(const PlayerVassalDto& p) {
    // The shares are fractions: 0.05 prints as 5% and 0.125 as 12.5%. The six significant digits
    // of %g also hide the rounding error of the float values.
    return fmt::sprintf(
        "当前亲密度等级: %d\n\n师傅福利: \n徒弟每天摇钱的%g%%\n徒弟每天消耗精力的%g%%\n\n徒弟福利: "
        "\n攻击加成%g%%\n修为获取加成%g%%",
        p.intimacyLevel, p.masterMoneyShare * 100.0, p.masterEnergyShare * 100.0,
        p.apprenticeAttackBonus * 100.0, p.apprenticeCultivationBonus * 100.0);
}

bool GamePlayerShowInfo::init(const PlayerVassalDto& partner) {
    if (!initWithConfig(partner.playerName, kWidth, kHeight, true)) return false;
    float top = kHeight - 80;
    engine::Sprite* head = place::sprite(this, fmt::sprintf("head/%s.png", partner.headImage),
                                         {.position = {30, top}, .anchor = {0, 1}});
    // The portrait starts at 30, so 40 plus its width leaves a gap of 10 before the name.
    float x = 40 + head->contentSize().width;
    place::label(this, partner.playerName, place::kTextSize, {.position = {x, top - 10}, .anchor = {0, 1}},
                 kBlue);
    place::label(this, fmt::sprintf("位置: %s\n帮派: %s", partner.location, partner.legionName),
                 place::kToastSize, {.position = {x, top - 45}, .anchor = {0, 1}}, {0, 0xFF, 0});
    // At least 100 is kept for the portrait and the texts beside it. With top at 438, a portrait
    // 80 high puts the benefits at 328 and one 120 high at 308.
    float below = top - std::max(head->contentSize().height, 100.f) - 10;
    engine::Label* text =
        place::label(this, benefits(partner), place::kToastSize, {.position = {20, below}, .anchor = {0, 1}});
    text->setDimensions({kWidth - 20, 0});
    return true;
}

void GamePlayerShowInfo::close() {
    GameLayerManager::removeLayer(this, false);
}
