/*
 * Runs the arena screen: the player's rank and cool-down beside a row of opponents, a list of
 * fight reports, and the streak and season rewards. init makes the lasting panels; onEnter
 * registers reply handlers, redraws the changing parts and asks for the arena state, whose reply
 * fills them. Claiming a reward or paying to clear the cool-down ends in that same request, so
 * what is shown comes from a new reply and not from local sums. Reports have a handler set of
 * their own and survive redraws.
 */
#include "battle/arena/GameArenaLayer.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "battle/arena/PlayerCell.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ScrollView.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeController.h"

namespace {

constexpr const char* kTitle = "比武大擂台";
constexpr const char* kPanelImage = "ui/UI_06.png";
constexpr const char* kFont = "Helvetica";
constexpr float kTextSize = 19.8f;
constexpr float kMargin = 15;
constexpr float kLowerHeight = 200;
constexpr float kStreakWidth = 305;
// Tags of the main panel: the portrait box, the opponents' box, its scroll view; the labels
// redrawn with them.
enum MainTag {
    kPortraitTag = 0,
    kOpponentTag = 2,
    // The scroll view is a child of the opponents' box, not of the main panel, so it goes when the
    // box is removed.
    kCardViewTag = 3,
    kNickTag = 4,
    kRankTag,
    kRankRewardTag,
    kChallengesTag,
    kCoolDownTag
};
enum StreakTag {
    kStreakBtnTag = 0,
    kStreakTag,
    kStreakNoteTag,
    kSeasonBtnTag,
    kSeasonRankTag,
    kSeasonRewardTag,
    kSeasonNoteTag
};
// The redraws remove the tags from 0 up to these two, so each must name the highest tag of its
// enum; a child with a higher tag would stay behind and pile up.
constexpr int kLastMainTag = kCoolDownTag;
constexpr int kLastStreakTag = kSeasonNoteTag;
// Written with %X, this comes out as FFFF, without leading zeros.
constexpr int kRankColor = 0xFFFF;
constexpr int kChallengesColor = 0xFF00;
constexpr int kRewardColor = 0xFFFF00;

// Places the label under its tag through place::replaceChild, so applyStreakPanel can call it
// again with the same tag to show new text.
GameLabelTTF* richLabel(engine::Node* parent, const std::string& text, engine::Vec2 at, engine::Vec2 anchor,
                        int tag, float wrap = 0) {
    GameLabelTTF* label = GameLabelTTF::create(text, kFont, kTextSize, wrap);
    label->setAnchorPoint(anchor);
    label->setPosition(at);
    place::replaceChild(parent, tag, label, 1);
    return label;
}

// Formats twice: `unit` takes the number first, then the result goes into the coloured mark-up as
// text. A value of 500 with "%d铜钱" shows 500铜钱; 0 or less shows 无. `unit` must take exactly one
// integer.
std::string valueOrNone(const char* head, int value, const char* unit) {
    if (value < 1) return fmt::sprintf("%s<font color='#%X'>无</font>", head, kRewardColor);
    return fmt::sprintf("%s<font color='#%X'>%s</font>", head, kRewardColor, fmt::sprintf(unit, value));
}

void enable(UIButtonObject* button, bool on) {
    if (!button) return;
    button->setEnabled(on, {});
    button->setHighlight(on);
}

}  // namespace

GameArenaLayer* GameArenaLayer::create() {
    return engine::create<GameArenaLayer>();
}

bool GameArenaLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig(kTitle, win.width, win.height, true)) return false;
    // Registered here and not in onEnter, and left alone by onExit, so it does not depend on the
    // screen being in the scene.
    m_reportHandlers.on(msg::kArenaFight, &GameArenaLayer::responeFightReport);
    m_clear.setCheckFirst(true);
    m_clear.setQuestion([this](int cost, InputMessage*) { return clearQuestion(cost); });
    // A purchase changes more than the timer, so the whole state is asked for again, which also
    // lays out the cards with their new button state.
    m_clear.setBought([this](InputMessage*) { requestOpenArena(); });
    // The price is checked before the question is put (and not again).
    m_cardContainer = engine::Node::create();
    buildPanels();
    return true;
}

void GameArenaLayer::buildPanels() {
    engine::Size content = getInContentSize();
    UIButtonObject* intro =
        UIButtonObject::createDefault(this, &GameArenaLayer::introBtnCallBack, "比武说明");
    intro->setAnchorPoint({0, 0.5f});
    intro->setPosition(kMargin, 90);
    addChild(intro, 2);
    float buttonWidth = intro->contentSize().width;
    // The report panel takes the width that the button and the streak panel leave, but at least
    // 100. With content 960 wide and a button 120 wide it is 490 wide at x 145, and the streak
    // panel stands at 650 and ends at 955.
    float reportWidth = std::max(100.f, content.width - buttonWidth - 350);
    float reportX = kMargin + buttonWidth + 10;
    m_reportPanel = UIPanelBox::create(reportWidth, kLowerHeight, kPanelImage);
    m_reportPanel->setPosition(reportX, kMargin);
    addChild(m_reportPanel, 1);
    m_streakPanel = UIPanelBox::create(kStreakWidth, kLowerHeight, kPanelImage);
    m_streakPanel->setPosition(reportX + reportWidth + kMargin, kMargin);
    addChild(m_streakPanel, 1);
    // The main panel fills what is left above the lower row: it starts at 15 + 200 + 20 = 235, so
    // content 600 high gives it 355. It never gets lower than 120.
    float mainY = kMargin + kLowerHeight + 20;
    m_mainPanel =
        UIPanelBox::create(content.width - 30, std::max(120.f, content.height - mainY - 10), kPanelImage);
    m_mainPanel->setPosition(kMargin, mainY);
    addChild(m_mainPanel, 1);
}

void GameArenaLayer::onEnter() {
    GameDialogBase::onEnter();
    // Handlers come before requestOpenArena at the end, so that its reply finds them in place.
    m_handlers.on({msg::kArenaOpen, msg::kArenaStreakReward, msg::kArenaSeasonReward, msg::kArenaRules},
                  &GameArenaLayer::responeInfo);
    m_handlers.on(CoolDown::kQueueClear.quote, &GameArenaLayer::responeClearCDCost);
    m_handlers.on(CoolDown::kQueueClear.buy, &GameArenaLayer::responeClearCD);
    drawMainPanel();
    drawStreakPanel();
    // Made only once, so the reports already listed are still there when the player comes back,
    // while the other two panels are rebuilt on every entry.
    if (!m_reportView) drawReportPanel();
    requestOpenArena();
}

void GameArenaLayer::onExit() {
    // From here on only fight reports still have a handler of this screen; the next onEnter
    // registers the others again.
    m_handlers.clear();
    GameDialogBase::onExit();
}

// ---- Drawing ----

void GameArenaLayer::drawMainPanel() {
    // This drops the labels, the timer and the card view that the member pointers refer to, so
    // each of those pointers must be set again below before a reply uses it.
    for (int tag = 0; tag <= kLastMainTag; ++tag) m_mainPanel->removeAllChildrenByTag(tag);
    engine::Size size = m_mainPanel->contentSize();
    // A square that leaves room for the text lines below it: a panel 355 high gives a side of 270,
    // from y 80 to 350.
    float side = std::max(40.f, size.height - 85);
    UIPanelBox* portrait = UIPanelBox::create(side, side);
    portrait->setPosition(kMargin, 80);
    m_mainPanel->addChild(portrait, 1, kPortraitTag);
    const LoginUserData& me = GameLayerManager::instance()->m_userData;
    if (engine::Sprite* picture =
            place::sprite(portrait, fmt::format("new/{}.png", getLargerImageFromLittlerImage(me.m_headImage)),
                          {.position = {0, 0}, .anchor = {0, 0}})) {
        // Scaled to the box's width, and never taller than the box.
        engine::Size pic = picture->contentSize();
        // The smaller ratio wins: a 300 by 540 picture in a 270 box gets min(0.9, 0.5) = 0.5. The
        // test before it keeps a picture without a size from causing a division by zero.
        if (pic.width > 0 && pic.height > 0) picture->setScale(std::min(side / pic.width, side / pic.height));
    }
    place::label(m_mainPanel, me.m_nickName, kTextSize,
                 {.position = {kMargin, 55}, .anchor = {0, 0}, .z = 1, .tag = kNickTag});
    m_rankLabel = richLabel(m_mainPanel, "当前排名：", {kMargin, 31}, {0, 0}, kRankTag);
    m_rankRewardLabel = richLabel(m_mainPanel, "排名奖励：", {kMargin, 7}, {0, 0}, kRankRewardTag);

    // The 45 is three margins: left of the portrait, between the boxes and right of the opponents.
    // The box is never narrower than one card, so layOutCards can always fit at least one.
    m_cardBoxWidth = std::max(PlayerCell::kWidth, size.width - side - 45);
    UIPanelBox* box = UIPanelBox::create(m_cardBoxWidth, side);
    box->setPosition(kMargin + side + kMargin, 80);
    m_mainPanel->addChild(box, 1, kOpponentTag);
    // The cards live across redraws: an empty refresh keeps the ones shown.
    m_cardContainer->removeFromParent();
    // Only widens: a container stretched by a long row of cards keeps its width, because those
    // cards are still in it.
    if (m_cardContainer->contentSize().width < m_cardBoxWidth)
        m_cardContainer->setContentSize({m_cardBoxWidth, side - 2});
    m_cardView = engine::ScrollView::create(engine::Size{m_cardBoxWidth, side - 2}, m_cardContainer.get());
    m_cardView->setDirection(engine::ScrollDirection::Horizontal);
    m_cardView->setTouchEnabled(false);
    m_cardView->setPosition(0, 1);
    box->addChild(m_cardView, 1, kCardViewTag);

    m_challengesLabel = richLabel(m_mainPanel, "", {size.width - 80, 55}, {1, 0}, kChallengesTag);
    // A tap on the timer's button starts the paid clearing, and the end of the countdown calls
    // timeIsOver.
    m_coolDown = UITimeController::create("00:00:00", this, nullptr, &GameArenaLayer::requestClearCDCost);
    m_coolDown->setTimeLabelColor(engine::colors::kRed);
    m_coolDown->setTimeOverCallback(this, &GameArenaLayer::timeIsOver);
    m_coolDown->setAnchorPoint({1, 0});
    m_coolDown->setPosition(size.width - 20, 4);
    // Hidden until a reply reports a cool-down. requestClearCDCost relies on this flag to tell
    // whether there is anything to clear.
    m_coolDown->setVisible(false);
    m_mainPanel->addChild(m_coolDown, 2, kCoolDownTag);
}

void GameArenaLayer::drawStreakPanel() {
    for (int tag = 0; tag <= kLastStreakTag; ++tag) m_streakPanel->removeAllChildrenByTag(tag);
    m_streakBtn = UIButtonObject::createDefault(this, &GameArenaLayer::combWinBtnCallBack, "3连胜");
    m_streakBtn->setAnchorPoint({0, 0});
    m_streakBtn->setPosition(172, 132);
    // Both reward buttons start disabled; applyStreakPanel enables them once a reply says the
    // reward can be claimed.
    enable(m_streakBtn, false);
    m_streakPanel->addChild(m_streakBtn, 1, kStreakBtnTag);
    richLabel(m_streakPanel, "当前连胜：", {6, 140}, {0, 0}, kStreakTag);
    place::label(m_streakPanel, "【如战败则连胜清零，奖励重置】", kTextSize,
                 {.position = {2, 100}, .anchor = {0, 0}, .z = 1, .tag = kStreakNoteTag},
                 engine::colors::kGreen);
    m_seasonBtn = UIButtonObject::createDefault(this, &GameArenaLayer::lastSeasonBtnCallBack, "领 取");
    m_seasonBtn->setAnchorPoint({0, 0});
    m_seasonBtn->setPosition(172, 36);
    enable(m_seasonBtn, false);
    m_streakPanel->addChild(m_seasonBtn, 1, kSeasonBtnTag);
    richLabel(m_streakPanel, "上届排名：", {6, 60}, {0, 0}, kSeasonRankTag);
    richLabel(m_streakPanel, "奖励：", {6, 32}, {0, 0}, kSeasonRewardTag);
    place::label(m_streakPanel, "【每周周三、周日晚上24点刷新】", kTextSize,
                 {.position = {2, 6}, .anchor = {0, 0}, .z = 1, .tag = kSeasonNoteTag},
                 engine::colors::kGreen);
}

void GameArenaLayer::drawReportPanel() {
    engine::Size size = m_reportPanel->contentSize();
    auto* container = engine::Node::create();
    // Height starts at 0 because reportlist::add adds each label's step to it; any other start
    // would count as content that is not there.
    container->setContentSize({size.width - 10, 0});
    m_reportView = engine::ScrollView::create(engine::Size{size.width - 10, size.height - 10}, container);
    m_reportView->setDirection(engine::ScrollDirection::Vertical);
    m_reportView->setPosition(5, 5);
    m_reportPanel->addChild(m_reportView, 1);
}

// ---- Requests and buttons ----

void GameArenaLayer::requestOpenArena() {
    sendLocked(msg::kArenaOpen);
}

// First step of the paid clearing. The quote's reply goes to m_clear, which puts the question from
// clearQuestion; that question's callback buys, and a completed purchase leads back to
// requestOpenArena.
void GameArenaLayer::requestClearCDCost(engine::Ref*, uint32_t) {
    // A hidden box has nothing to clear, and its button must not take the tap.
    if (!m_coolDown || !m_coolDown->isVisible()) return;
    m_clear.quote({cooldown::kArena, 0});
}

CoolDown::Ask GameArenaLayer::clearQuestion(int cost) {
    return {fmt::sprintf(
                "您确定花费<font color='#FF7F00'>%d元宝</font><font color='#FFFFFF'>清除该冷却时间?</font>",
                cost),
            [this] { requestClearCD(); }};
}

void GameArenaLayer::requestClearCD() {
    m_clear.buy();
}

void GameArenaLayer::responeClearCDCost(InputMessage* message) {
    m_clear.onQuote(message);
}

void GameArenaLayer::responeClearCD(InputMessage* message) {
    m_clear.onBuyReply(message);
}

void GameArenaLayer::introBtnCallBack(engine::Ref*, uint32_t) {
    // Paired with m_rulesAsks.answer() in responeInfo, which decides whether the reply is shown.
    m_rulesAsks.askLocked(0);
}

void GameArenaLayer::combWinBtnCallBack(engine::Ref*, uint32_t) {
    // The stage is the one from the latest state reply, the same that chose the button's caption.
    sendLocked(msg::kArenaStreakReward, m_streakStage);
}

void GameArenaLayer::lastSeasonBtnCallBack(engine::Ref*, uint32_t) {
    sendLocked(msg::kArenaSeasonReward);
}

// Acts on the local countdown without asking the server: the timer disappears and every card can
// be fought, including cards laid out while challenges were refused.
void GameArenaLayer::timeIsOver() {
    if (m_coolDown) m_coolDown->setVisible(false);
    for (PlayerCell* card : cards()) card->setFightBtnTouchEnable(true);
}

// Appends a card at the right end. The container is at least as wide as the view, so the card
// starts outside it and the row slides left: in a view and container both 600 wide, a card 120
// wide is put at x 600, the content becomes 720, and the offset moves to -120 within a second.
void GameArenaLayer::addNewPlayerCell(PlayerCell* cell) {
    if (!cell || !m_cardView) return;
    engine::Size size = m_cardContainer->contentSize();
    cell->setIgnoreAnchorPointForPosition(false);
    cell->setAnchorPoint({0, 0.5f});
    cell->setPosition(size.width, size.height / 2);
    m_cardContainer->addChild(cell);
    size.width += cell->contentSize().width;
    m_cardView->setContentSize(size);
    if (size.width > m_cardView->viewSize().width)
        m_cardView->setContentOffsetInDuration({m_cardView->viewSize().width - size.width, 0}, 1.0f);
}

// ---- Replies ----

void GameArenaLayer::responeInfo(InputMessage* message) {
    // One handler serves four messages, so the id picks the reader; each reply has its own layout.
    switch (message->getMsgId()) {
        case msg::kArenaOpen:
            responeOpenArena(message);
            break;
        case msg::kArenaStreakReward:
            responeGetCombWinReward(message);
            break;
        case msg::kArenaSeasonReward:
            responeGetLastSeasonReward(message);
            break;
        case msg::kArenaRules:
            // A reply that answers no question of this screen is dropped before its text is read,
            // so no dialog opens.
            if (!m_rulesAsks.answer()) return;
            GameDialog::create(message->getUTF8String(), nullptr, GameDialog::Callback(), true, "活动说明");
            break;
        default:
            break;
    }
}

void GameArenaLayer::responeOpenArena(InputMessage* message) {
    ArenaState state;
    // The whole message is read before anything is drawn, so the drawing steps below need not
    // follow the order of its fields.
    readArenaState(state, message);
    m_streakStage = state.streakStage;
    layOutCards(state);
    applyLabels(state);
    applyCoolDown(state);
    applyStreakPanel(state);
}

void GameArenaLayer::layOutCards(const ArenaState& state) {
    // Returning here also leaves the old cards' prices and fight buttons as they were.
    if (state.opponents.empty()) return;
    m_cardContainer->removeAllChildren();
    float boxHeight = m_cardContainer->contentSize().height;
    float w = PlayerCell::kWidth;
    float box = m_cardBoxWidth;
    int fit = static_cast<int>(std::floor(box / w));
    int n = static_cast<int>(state.opponents.size());
    // Five opponents are spread over the whole box instead of leaving empty places. With cards 120
    // wide in a box of 900, seven would fit; counting five makes the gap (900 - 600) / 6 = 50
    // instead of 7.5.
    if (n == 5 && fit > 5) fit = 5;
    // There is a gap before each fitting card and one after the last, hence fit + 1.
    float gap = (box - fit * w) / (fit + 1);
    float right = box;
    // The first record read stands at the right end.
    for (int k = 1; k <= n; ++k) {
        const ArenaInfoDto& info = state.opponents[k - 1];
        PlayerCell* card = PlayerCell::create(info.playerId, info.power, info.name, info.headImage, info.rank,
                                              state.energyCost);
        // Mirrors the order: of five records the first gets place 5. With cards 120 wide and gaps
        // of 50 it stands at 4 * 120 + 5 * 50 = 730 and ends at 850, one gap short of the box's
        // edge at 900.
        int p = n - k + 1;
        float x = (p - 1) * w + p * gap;
        card->setIgnoreAnchorPointForPosition(false);
        card->setAnchorPoint({0, 0.5f});
        card->setPosition(x, boxHeight / 2);
        card->setFightBtnTouchEnable(state.canChallenge);
        m_cardContainer->addChild(card);
        // Grows past the box only when there are more cards than fit. Six cards 120 wide in a box
        // of 650 have gaps of about 8.3, so the last place starts at 650 and the content becomes
        // about 778 wide.
        right = std::max(right, x + w + std::max(0.f, gap));
    }
    m_cardView->setContentSize({right, boxHeight});
    // Shows the left end, so when the row is wider than the box, the last records read are the
    // ones in view.
    m_cardView->setContentOffset({0, 0});
}

void GameArenaLayer::applyLabels(const ArenaState& state) {
    // These labels are changed in place, through the pointers drawMainPanel stored.
    m_rankLabel->setText(fmt::sprintf("当前排名：<font color='#%X'>第%d名</font>", kRankColor, state.rank));
    m_challengesLabel->setText(
        fmt::sprintf("今日可挑战<font color='#%X'>%d</font>场", kChallengesColor, state.challengesLeft));
    if (state.rankReward < 1) {
        m_rankRewardLabel->setText(fmt::sprintf("排名奖励：<font color='#%X'>无</font>", kRewardColor));
    } else {
        m_rankRewardLabel->setText(
            fmt::sprintf("排名奖励：<font color='#%X'>%d铜钱</font>", kRewardColor, state.rankReward));
    }
}

void GameArenaLayer::applyCoolDown(const ArenaState& state) {
    // Only exactly 0 hides the timer; a negative time still shows it, counting from 0.
    if (state.coolDownMillis == 0) {
        m_coolDown->setVisible(false);
        return;
    }
    // White when the player may still challenge during the cool-down, red when it blocks him.
    m_coolDown->setTimeLabelColorByState(true,
                                         state.canChallenge ? engine::colors::kWhite : engine::colors::kRed);
    m_coolDown->setVisible(true);
    // Milliseconds are cut to whole seconds: 1500 counts down from 1.
    m_coolDown->instanceTimeController(std::max(0LL, state.coolDownMillis / 1000));
}

void GameArenaLayer::applyStreakPanel(const ArenaState& state) {
    enable(m_streakBtn, state.streakClaimable);
    // A stage without a caption keeps the text the button already has.
    if (const char* caption = streakCaption(state.streakStage)) m_streakBtn->setButtonLabel(caption);
    // No pointers to these three labels are kept, so they are made anew under their tags instead
    // of being changed in place.
    richLabel(m_streakPanel,
              fmt::sprintf("当前连胜: <font color='#%X'>%d连胜</font>", kRewardColor, state.streak), {6, 140},
              {0, 0}, kStreakTag);
    richLabel(m_streakPanel, valueOrNone("上届排名:", state.seasonRank, "第%d名"), {6, 60}, {0, 0},
              kSeasonRankTag);
    richLabel(m_streakPanel, valueOrNone("奖励:", state.seasonReward, "%d铜钱"), {6, 32}, {0, 0},
              kSeasonRewardTag);
    enable(m_seasonBtn, state.seasonClaimable);
}

void GameArenaLayer::responeFightReport(InputMessage* message) {
    std::string text = message->getUTF8String();
    // The handler exists from init on, but the list is made on the first onEnter, so a report may
    // come before there is a place for it.
    if (!m_reportView) return;
    // Wrapped to the list's width at creation, because reportlist::add takes the finished label's
    // height to decide how far the older ones move up.
    GameLabelTTF* label = GameLabelTTF::create(text, kFont, kTextSize, m_reportView->viewSize().width - 1);
    reportlist::add(m_reportView, label);
}

void GameArenaLayer::responeGetCombWinReward(InputMessage* message) {
    GameScene::popMessage(fmt::sprintf("获得%d元宝", message->getInt32()));
    // The new state sets the button, its caption and the stage to send next, so nothing is
    // adjusted here.
    requestOpenArena();
}

void GameArenaLayer::responeGetLastSeasonReward(InputMessage* message) {
    GameScene::popMessage(fmt::sprintf("获得%d铜钱", message->getInt32()));
    requestOpenArena();
}

// ---- For tests ----

std::vector<PlayerCell*> GameArenaLayer::cards() const {
    std::vector<PlayerCell*> found;
    // timeIsOver depends on this list too. The pointers do not own the cards and go stale once
    // layOutCards replaces them, so they should not be kept.
    for (auto& child : m_cardContainer->children()) {
        if (auto* card = dynamic_cast<PlayerCell*>(child.get())) found.push_back(card);
    }
    return found;
}

engine::Node* GameArenaLayer::opponentBox() const {
    // Null until drawMainPanel has run, and a different box after each redraw.
    return m_mainPanel ? m_mainPanel->getChildByTag(kOpponentTag) : nullptr;
}
