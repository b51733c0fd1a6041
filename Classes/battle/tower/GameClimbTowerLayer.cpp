/*
 * Shows a tower climb as a screen that server replies fill in. Entering registers the reply
 * handlers, builds empty widgets and then asks for the climb's state; responeOpenTowerLayer writes
 * that state into the widgets and keeps the floor, price, formations and rewards for later button
 * presses and touches. The record, strategy and end requests go through request books, so their
 * replies are dropped when nothing here asked for them. Leaving destroys the widgets and resets
 * the pointers to them, so the next entry builds and asks afresh.
 */
#include "battle/tower/GameClimbTowerLayer.h"

#include <fmt/printf.h>

#include <algorithm>
#include <cmath>

#include "base/AnimatePacker.h"
#include "base/CountedList.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/Singleton.h"
#include "battle/tower/GameRoleSprite.h"
#include "battle/tower/GameTowerLayer.h"
#include "common/CoolDown.h"
#include "common/GameLayerManager.h"
#include "common/GameScrollViewDialog.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/Actions.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {

constexpr const char* kTitle = "试炼之塔";
constexpr const char* kFont = "Helvetica";
constexpr float kTextSize = 23.8f;
constexpr float kTipFontSize = 23;
constexpr int kDialogWidth = 694, kDialogHeight = 518;
constexpr engine::Color3B kOrange{255, 153, 0};
// Tags need to be unique only among one parent's children. 101 is both the entries text in the top
// bar and the title in a formation box, and 200 both the chance row and the bottom button row.
constexpr int kChanceRowTag = 200;
constexpr int kFloorLineTag = 100;
constexpr int kEntriesTag = 101;
constexpr int kBoxTitleTag = 101;
constexpr int kBottomRowTag = 200;
constexpr int kRecordHolderTag = 103;
constexpr int kMarkerLabelTag = 100;
// A hostile chance count must not draw a wall of icons.
constexpr int kMaxChances = 20;
// Height on the tower bar for one floor. The fallback bar height of 400 holds exactly 100 floors,
// and a tenth of it, 40, matches ten floors.
constexpr float kPointsPerFloor = 4;

// Slot offsets in a formation box, slot = 3 x row + column; the guardian's side is mirrored.
constexpr engine::Vec2 kMineOffsets[tower::kSlots] = {{120, 95},  {100, 20}, {80, -55},  {20, 95},   {0, 20},
                                                      {-20, -55}, {-80, 95}, {-100, 20}, {-120, -55}};

const char* const kRules[] = {
    "1、试炼之塔一共有100层，层数越高，难度越大 ",
    "2、试炼之塔分为5个难度，每20层为一个难度 ",
    "3、后一个难度需要成功挑战前一难度才能够开启，开启后可以直接挑战",
    "4、玩家每天有2次免费挑战试炼之塔的机会，可以花费元宝购买1次挑战机会",
    "5、玩家的每1次挑战机会，都可以一直挑战到成功打通试炼之塔或者挑战失败3次",
    "6、玩家首次通关第20、40、60、80、100层，可以额外获得一个神功袋",
    "7、挑战中途，如果玩家下线，重新上线后，可以继续挑战，但只保留至次日凌晨5点前",
    "8、成功挑战20、40、60、80、100的层数，系统会发放相应的神功袋奖励。",
};

UIButtonObject* button(engine::Node* parent, GameClimbTowerLayer* owner, const char* caption,
                       void (GameClimbTowerLayer::*handler)(engine::Ref*, uint32_t), engine::Vec2 at,
                       engine::Vec2 anchor = {0.5f, 0.5f}) {
    UIButtonObject* b = UIButtonObject::createDefault(owner, handler, caption);
    b->setAnchorPoint(anchor);
    b->setPosition(at);
    parent->addChild(b, 2);
    return b;
}

}  // namespace

GameClimbTowerLayer* GameClimbTowerLayer::create(int group) {
    return engine::create<GameClimbTowerLayer>(group);
}

bool GameClimbTowerLayer::init(int group) {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig(kTitle, win.width, win.height, true)) return false;
    m_group = group;
    return true;
}

void GameClimbTowerLayer::registerWithTouchDispatcher() {
    // Priority 0, swallowing: the bags answer any touch that reaches the screen.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

void GameClimbTowerLayer::onEnter() {
    GameDialogBase::onEnter();
    m_handlers.on(msg::kClimbOpen, &GameClimbTowerLayer::responeOpenTowerLayer);
    m_handlers.on(msg::kTowerBuyEntry, &GameClimbTowerLayer::responeBuyTimes);
    m_handlers.on(msg::kClimbRecord, &GameClimbTowerLayer::responeRecord);
    m_handlers.on(msg::kClimbStrategy, &GameClimbTowerLayer::responeStrategy);
    m_handlers.on(msg::kClimbFight, &GameClimbTowerLayer::responeGoFighting);
    m_handlers.on(msg::kClimbEnd, &GameClimbTowerLayer::responeEndClimb);
    setTouchEnabled(true);
    // Handlers and widgets must both be in place before the request goes out, because
    // responeOpenTowerLayer gives up when the floor line does not exist.
    build();
    requestOpenTowerLayer();
}

void GameClimbTowerLayer::onExit() {
    // Back from a battle the climb goes on where it stands.
    m_group = 0;
    m_rewards.clear();
    closeTip();
    // The content node itself stays and is reused by build; only its children go. The members
    // below are raw pointers that do not keep those children alive, so they must be reset together
    // with this call.
    if (engine::Node* node = content()) node->removeAllChildren();
    m_floorLine = nullptr;
    m_chanceRow = nullptr;
    m_entriesBox = nullptr;
    m_recordHolder = nullptr;
    m_marker = nullptr;
    m_handlers.clear();
    GameDialogBase::onExit();
}

// ---- Building ----

engine::Node* GameClimbTowerLayer::content() const {
    return getChildByTag(kContentTag);
}

// Null when any level is absent, as after onExit, when the content node is still there but its
// panel is gone. Callers have to check.
engine::Node* GameClimbTowerLayer::column() const {
    engine::Node* node = content();
    engine::Node* panel = node ? node->getChildByTag(kTowerPanelTag) : nullptr;
    return panel ? panel->getChildByTag(kColumnTag) : nullptr;
}

engine::Node* GameClimbTowerLayer::formationBox(bool mine) const {
    engine::Node* node = content();
    engine::Node* panel = node ? node->getChildByTag(kTowerPanelTag) : nullptr;
    return panel ? panel->getChildByTag(mine ? kMineBoxTag : kGuardianBoxTag) : nullptr;
}

void GameClimbTowerLayer::build() {
    engine::Size size = getInContentSize();
    engine::Node* node = content();
    if (!node) {
        node = engine::Node::create();
        node->setContentSize(size);
        addChild(node, 1, kContentTag);
    }
    // Starts from an empty node, so building again does not lay a second set of widgets over the
    // first.
    node->removeAllChildren();
    buildTopBar(node, size);
    buildTowerPanel(node, size);
    buildButtons(node, size);
}

void GameClimbTowerLayer::buildTopBar(engine::Node* content, engine::Size size) {
    auto* bar = engine::Node::create();
    bar->setContentSize({size.width, 50});
    bar->setIgnoreAnchorPointForPosition(false);
    bar->setAnchorPoint({0.5f, 0.5f});
    bar->setPosition(size.width / 2, size.height - 25);
    content->addChild(bar, 1, kTopBarTag);
    m_floorLine = GameLabelTTF::create("", kFont, kTextSize);
    m_floorLine->setAnchorPoint({0, 0.5f});
    m_floorLine->setPosition(20, 25);
    bar->addChild(m_floorLine, 1, kFloorLineTag);
    m_chanceRow = engine::Node::create();
    m_chanceRow->setIgnoreAnchorPointForPosition(false);
    // Anchored at its right edge, 20 left of the entries caption, so a wider row grows to the left
    // and does not push into the caption.
    m_chanceRow->setAnchorPoint({1, 0.5f});
    m_chanceRow->setPosition(size.width - 320, 25);
    bar->addChild(m_chanceRow, 1, kChanceRowTag);
    engine::Label* entries =
        place::label(bar, "进入次数:", kTextSize,
                     {.position = {size.width - 300, 25}, .anchor = {0, 0.5f}, .z = 1}, kOrange);
    m_entriesBox = GameTTFLabelTextSprite::create("  0/2", false);
    m_entriesBox->setAnchorPoint({0, 0.5f});
    // Placed by the caption's measured width, so a change of caption text or font needs no new
    // coordinate here.
    m_entriesBox->setPosition(entries->position().x + entries->contentSize().width + 5, 25);
    bar->addChild(m_entriesBox, 1, kEntriesTag);
    UIButtonObject* plus = UIButtonObject::createIconButton("UI_72.png", this, &GameClimbTowerLayer::addNum);
    plus->setAnchorPoint({1, 0.5f});
    plus->setPosition(size.width - 5, 25);
    bar->addChild(plus, 2);
}

void GameClimbTowerLayer::buildTowerPanel(engine::Node* content, engine::Size size) {
    // The 110 taken from the height is 60 for the button row below, where the panel starts, plus
    // 50 for the top bar. The panel never gets lower than 200.
    UIPanelBox* panel =
        UIPanelBox::create(size.width - 20, std::max(200.f, size.height - 110), "ui/UI_06.png");
    panel->setPosition(10, 60);
    content->addChild(panel, 1, kTowerPanelTag);
    engine::Size ps = panel->contentSize();

    auto* column = engine::Node::create();
    column->setContentSize({200, ps.height});
    panel->addChild(column, 1, kColumnTag);
    engine::Sprite* bar =
        place::sprite(column, "climbTower/colorBar.png",
                      {.position = {80, (60 + ps.height) / 2}, .anchor = {0, 0.5f}, .tag = kBarTag});
    engine::Size barSize = bar ? bar->contentSize() : engine::Size{30, 400};
    // The bar is anchored at its vertical middle, so its lower end is half its height below that.
    // With a panel 500 high and a bar of 400 the middle is at 280 and the bottom at 80. Kept as a
    // member because later replies place the marker from it.
    m_barBottom = (60 + ps.height) / 2 - barSize.height / 2;
    // One step is ten floors, rounded down to whole points. Label i sits in the middle of its
    // step: with a bottom of 80 and a step of 40, the first label is at 100 and the second at 140.
    float step = std::floor(barSize.height / 10);
    float barRight = 80 + barSize.width;
    float bagX = barRight;
    for (int i = 0; i < 10; ++i) {
        engine::Label* label =
            place::label(column, fmt::format("{}0层", i + 1), 19.8f,
                         {.position = {barRight + 5, m_barBottom + i * step + step / 2}, .anchor = {0, 0.5f}},
                         engine::colors::kYellow);
        if (i == 0) bagX = label->position().x + label->contentSize().width + 15;
    }
    float bagRight = bagX;
    for (int j = 0; j < tower::kGroups; ++j) {
        // A floor group covers two steps, so its bag hangs where they meet: with a step of 40, bag
        // 0 is 40 above the bar's bottom and bag 1 is 120 above it. The tag j doubles as the index
        // into m_rewards in onTouchBegan.
        engine::Sprite* bag = place::sprite(
            column, fmt::format("item/{}.png", tower::kBagImages[j]),
            {.position = {bagX, m_barBottom + (2 * j + 1) * step}, .anchor = {0, 0.5f}, .z = 1, .tag = j});
        if (!bag) continue;
        bag->setScale(0.7f);
        if (j == 0) bagRight = bagX + bag->contentSize().width * 0.7f;
    }

    // Splits what is left of the panel between two boxes with a gap of 10 before each. For a panel
    // 900 wide with bags ending at 300, each box is 290 wide; they start at 310 and 610, and the
    // second ends at 900.
    float boxWidth = std::max(100.f, (ps.width - bagRight) / 2 - 10);
    float boxHeight = std::max(100.f, ps.height - 90);
    for (bool mine : {true, false}) {
        UIPanelBox* box = UIPanelBox::create(boxWidth, boxHeight);
        box->setPosition(bagRight + 10 + (mine ? 0 : boxWidth + 10), 70);
        panel->addChild(box, 1, mine ? kMineBoxTag : kGuardianBoxTag);
        place::label(box, mine ? "我方阵型：" : "敌方阵型", kTextSize,
                     {.position = {boxWidth / 2, boxHeight - 20}, .z = 2, .tag = kBoxTitleTag},
                     engine::colors::kYellow);
    }

    m_marker = engine::Node::create();
    m_marker->setContentSize({80, 80});
    m_marker->setIgnoreAnchorPointForPosition(false);
    m_marker->setAnchorPoint({0, 0.5f});
    // Hidden until a reply names a floor. It must be a child of the column, since its height is
    // worked out from m_barBottom, which is in the column's coordinates.
    m_marker->setVisible(false);
    // The arrow points at the floor; the floor numbers stand under it.
    place::sprite(m_marker, "UI_30.png", {.position = {40, 40}});
    place::label(m_marker, "", 19.8f, {.position = {40, 12}, .tag = kMarkerLabelTag});
    column->addChild(m_marker, 3, kMarkerTag);

    button(panel, this, "挑战记录", &GameClimbTowerLayer::challengeRewordBtnCallBack,
           {ps.width / 2 - 80, 35});
    button(panel, this, "爬塔", &GameClimbTowerLayer::comingTower, {ps.width / 2 + 80, 35});
}

void GameClimbTowerLayer::buildButtons(engine::Node* content, engine::Size size) {
    auto* row = engine::Node::create();
    row->setContentSize({size.width, 60});
    content->addChild(row, 1, kBottomRowTag);
    UIButtonObject* strategy =
        button(row, this, "爬塔攻略", &GameClimbTowerLayer::climbStrategyBtnCallBack, {10, 30}, {0, 0.5f});
    float x = strategy->position().x + strategy->contentSize().width + 10;
    UIButtonObject* about =
        button(row, this, "说明", &GameClimbTowerLayer::detailBtnCallBack, {x, 30}, {0, 0.5f});
    x = about->position().x + about->contentSize().width + 20;
    m_recordHolder =
        place::label(row, "", 19.8f, {.position = {x, 30}, .anchor = {0, 0.5f}, .tag = kRecordHolderTag},
                     engine::colors::kYellow);
    button(row, this, "结束爬塔", &GameClimbTowerLayer::endClimbBtnCallBack, {size.width - 10, 30},
           {1, 0.5f});
}

// ---- Requests and buttons ----

void GameClimbTowerLayer::requestOpenTowerLayer() {
    // The group given to create goes out on the first entry only; onExit sets it to 0, so later
    // entries ask with 0.
    sendLocked(msg::kClimbOpen, m_group);
}

void GameClimbTowerLayer::requestRecord() {
    m_recordAsks.askLocked(0);
}

void GameClimbTowerLayer::requestStrategy() {
    m_strategyAsks.askLocked(m_floor, m_floor);
}

void GameClimbTowerLayer::requestBuyTimes() {
    sendLocked(msg::kTowerBuyEntry);
}

void GameClimbTowerLayer::requestGoFighting() {
    // The floor comes from the latest state reply and is 0 until the first one has arrived.
    sendLocked(msg::kClimbFight, m_floor);
}

void GameClimbTowerLayer::requestEndClimb() {
    m_endAsks.askLocked(0);
}

void GameClimbTowerLayer::comingTower(engine::Ref*, uint32_t) {
    requestGoFighting();
}

void GameClimbTowerLayer::challengeRewordBtnCallBack(engine::Ref*, uint32_t) {
    requestRecord();
}

void GameClimbTowerLayer::climbStrategyBtnCallBack(engine::Ref*, uint32_t) {
    requestStrategy();
}

void GameClimbTowerLayer::endClimbBtnCallBack(engine::Ref*, uint32_t) {
    requestEndClimb();
}

void GameClimbTowerLayer::detailBtnCallBack(engine::Ref*, uint32_t) {
    std::string text;
    for (const char* line : kRules) {
        if (!text.empty()) text += "\n";
        text += line;
    }
    GameScrollViewDialog::create(text, kDialogWidth, kDialogHeight, "爬塔说明");
}

void GameClimbTowerLayer::addNum(engine::Ref*, uint32_t) {
    // Copied so that the gold check uses the same price the player was shown, even if a new state
    // reply changes m_entryPrice while the question is open.
    int price = m_entryPrice;
    confirmThen(fmt::sprintf("是否花费<font color='#FFFF00'>%d元宝</font>购买进入爬塔次数?", price), this,
                [this, price] {
                    if (GameLayerManager::checkGold(this, price)) requestBuyTimes();
                });
}

// ---- Replies ----

void GameClimbTowerLayer::responeOpenTowerLayer(InputMessage* message) {
    ClimbState state;
    readClimbState(state, message);
    // The content node outlives onExit, so it is the floor line that tells whether the widgets are
    // built. The widgets used below without a check of their own are created and reset along with
    // it.
    if (!content() || !m_floorLine) return;
    m_floor = state.floor;
    m_floorLine->setText(
        fmt::sprintf("<font color='#ff9900'>第%d层   </font><font color='#ffff00'>守关主将：%s %d级</font>",
                     state.floor, state.guardianName, state.guardianLevel));
    if (!state.recordHolder.empty() && m_recordHolder)
        m_recordHolder->setString(fmt::sprintf("关卡记录保持者：%s", state.recordHolder));
    m_entriesBox->setString(fmt::sprintf(" %d/%d", state.entriesLeft, state.entriesPerDay));
    // Moved out of the local state, so the drawing below must read the members and no longer
    // state.mine or state.guardian.
    m_mine = std::move(state.mine);
    m_guardian = std::move(state.guardian);
    m_entryPrice = state.entryPrice;

    m_marker->setVisible(true);
    // Limits only the marker's position; its label prints the number as received. With the bar's
    // bottom at 80, floor 25 puts the marker at 80 + 4 x 25 = 180, the middle of the third step,
    // which is labelled 30.
    float floor = static_cast<float>(std::clamp(state.floor, -1000, 1000));
    m_marker->setPosition(10, m_barBottom + kPointsPerFloor * floor);
    if (auto* label = dynamic_cast<engine::Label*>(m_marker->getChildByTag(kMarkerLabelTag)))
        label->setString(fmt::sprintf("%d/%d", state.floor, state.markerNumber));

    drawChances(state.chances, state.chancesUsed);
    m_rewards = std::move(state.rewards);
    drawFormation(m_mine, true);
    drawFormation(m_guardian, false);

    // Stays last, since it takes this screen down and puts the tower screen in its place. The
    // extra reference keeps the object alive until the method returns, even if removeLayer drops
    // the last other one.
    if (state.entriesUsedUp) {
        engine::RefPtr<GameClimbTowerLayer> keep(this);
        GameLayerManager::removeLayer(this, false);
        GameLayerManager::addLayer(GameTowerLayer::create(), false);
        GameScene::popMessage("今天攻塔次数已用完");
    }
}

void GameClimbTowerLayer::drawChances(int chances, int used) {
    m_chanceRow->removeAllChildren();
    // The total is limited first because it is the upper bound for the used count. A total of 3
    // with 5 used draws 3 lost icons, a total of -1 draws none, and 50 draws 20.
    chances = std::clamp(chances, 0, kMaxChances);
    used = std::clamp(used, 0, chances);
    // Created only to measure an icon and not added to the row.
    engine::Sprite* probe = place::sprite("climbTower/chance.png");
    engine::Size icon = probe ? probe->contentSize() : engine::Size{30, 30};
    m_chanceRow->setContentSize({icon.width * chances, icon.height});
    for (int i = 0; i < chances; ++i) {
        // Lost chances fill the row from the left: 3 chances with 1 used show one lost icon, then
        // two open ones.
        const char* file = i < used ? "climbTower/chance_lose.png" : "climbTower/chance.png";
        place::sprite(m_chanceRow, file,
                      {.position = {i * (icon.width + 5), icon.height / 2}, .anchor = {0, 0.5f}});
    }
}

void GameClimbTowerLayer::drawFormation(const MatrixInfo& matrix, bool mine) {
    engine::Node* box = formationBox(mine);
    if (!box) return;
    // Removes only what an earlier call drew, so the box keeps its title. Figures use the tags
    // from kFigureTagBase up, one a slot, and the formation picture takes the next tag after them.
    for (int s = 0; s < tower::kSlots; ++s) box->removeAllChildrenByTag(kFigureTagBase + s);
    box->removeAllChildrenByTag(kFigureTagBase + tower::kSlots);
    engine::Size size = box->contentSize();
    std::string name = formationName(matrix.formationId);
    if (mine) {
        if (auto* title = dynamic_cast<engine::Label*>(box->getChildByTag(kBoxTitleTag)))
            title->setString(fmt::sprintf("我方阵型：%s", name));
    }
    std::string picture = formationPicture(matrix.formationId);
    if (!picture.empty()) {
        if (engine::Sprite* sprite = place::sprite(box, picture,
                                                   {.position = {size.width / 2, size.height / 2 - 60},
                                                    .tag = kFigureTagBase + tower::kSlots})) {
            // Starts at 200 because the loop fades from there to 100 and back in three seconds;
            // another starting value would show as a jump in the first round.
            sprite->setOpacity(200);
            sprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeTo::create(1.5f, 100), engine::FadeTo::create(1.5f, 200))));
        }
    }
    float lift = mine ? 70 : 80;
    for (int s = 0; s < tower::kSlots; ++s) {
        // An empty slot has no general and stays blank.
        const GeneralDto* general = matrix.generalAt(s);
        if (!general) continue;
        Singleton<AnimatePacker>::getInstance()->loadAnimations(
            fmt::format("fight/npc/{}.xml", general->m_simpleText));
        GameRoleSprite* figure = GameRoleSprite::create(*general, false);
        engine::Vec2 offset = kMineOffsets[s];
        // Own box is on the left and the guardian's on the right, so mirroring x brings slots 0 to
        // 2 nearest the opponent on both sides: slot 0 stands 120 right of the middle in the own
        // box and 120 left of it in the other.
        if (!mine) offset.x = -offset.x;
        figure->setIgnoreAnchorPointForPosition(false);
        figure->setAnchorPoint({0.5f, 0.5f});
        // Offsets count from a point 60 below the box's middle, where the formation picture is
        // also placed, and lift raises the figure above it. Slot 4, offset 20, ends up 30 above
        // the middle for the player and 40 above it for the guardian.
        figure->setPosition(size.width / 2 + offset.x, size.height / 2 - 60 + offset.y + lift);
        figure->setScale(0.8f);
        // The guardian's generals face the player's side.
        if (!mine) {
            if (engine::Sprite* p = figure->picture()) p->setFlipX(true);
        }
        box->addChild(figure, 1, kFigureTagBase + s);
    }
}

void GameClimbTowerLayer::responeRecord(InputMessage* message) {
    // Checked before anything is read or opened, so an unasked reply leaves the screen as it was.
    if (!m_recordAsks.answer()) return;
    std::vector<std::string> texts;
    readCountedList(texts, message, readText);
    std::string text;
    for (const std::string& t : texts) text += t + "\n\n";
    GameScrollViewDialog::create(text, kDialogWidth, kDialogHeight, "个人挑战记录");
}

void GameClimbTowerLayer::responeStrategy(InputMessage* message) {
    if (!m_strategyAsks.answer()) return;
    ClimbStrategy strategy;
    readClimbStrategy(strategy, message);
    std::string text =
        "首次击败：" + strategy.firstDefeat + "\n" + "最佳击败：" + strategy.bestDefeat + "\n" + "最近击败：";
    // The first recent entry follows its caption on the same line; the 18 spaces after each line
    // break indent the next entry so that it stands roughly below the first.
    for (const std::string& recent : strategy.recent) text += recent + "\n" + std::string(18, ' ');
    GameScrollViewDialog::create(text, kDialogWidth, kDialogHeight,
                                 fmt::sprintf("爬塔第%d层攻略", strategy.floor));
}

void GameClimbTowerLayer::responeBuyTimes(InputMessage* message) {
    int left = message->getInt32();
    // The box is null after onExit, so the check is needed for a reply that finds the screen
    // closed.
    if (m_entriesBox) m_entriesBox->setString(fmt::sprintf(" %d/%d", left, 2));
}

void GameClimbTowerLayer::responeEndClimb(InputMessage*) {
    if (!m_endAsks.answer()) return;
    GameScene::popMessage("你已放弃此次爬塔");
    // Holds the screen until the method ends, as removeLayer may release it.
    engine::RefPtr<GameClimbTowerLayer> keep(this);
    GameLayerManager::removeLayer(this, false);
}

// ---- Bag tips ----

bool GameClimbTowerLayer::onTouchBegan(engine::Touch* touch) {
    engine::Node* bags = column();
    if (!bags) return true;
    // Bounded by the rewards as well as the groups: before the first state reply the list is empty
    // and no bag answers.
    for (int i = 0; i < static_cast<int>(m_rewards.size()) && i < tower::kGroups; ++i) {
        engine::Node* bag = bags->getChildByTag(i);
        if (!bag) continue;
        // The point is converted into the bag's own space, which undoes the 0.7 scale, so it is
        // compared with the unscaled size. On a bag 100 wide, drawn 70 wide, a touch 35 from the
        // left gives x = 50.
        engine::Vec2 local = bag->convertTouchToNodeSpace(touch);
        engine::Size s = bag->contentSize();
        if (local.x < 0 || local.y < 0 || local.x > s.width || local.y > s.height) continue;
        // Reached only on a hit, so one tip is open at a time, while a touch beside the bags
        // leaves an open tip alone here.
        closeTip();
        // Converted again for this layer, because the tip becomes its child and not the bag's.
        engine::Vec2 point = convertTouchToNodeSpace(touch);
        GameDetailsInfoLayer* tip =
            GameDetailsInfoLayer::create(this, &GameClimbTowerLayer::onCloseInfoLayer, point,
                                         m_rewards[i].getShowInfo(), getInContentSize(), kTipFontSize);
        if (tip) addChild(tip, 10);
        m_tip = tip;
        break;
    }
    // Claims the touch whether or not a bag was hit; being registered as swallowing, it does not
    // pass on to receivers after this one.
    return true;
}

void GameClimbTowerLayer::onCloseInfoLayer(engine::Ref*, uint32_t) {
    closeTip();
}

void GameClimbTowerLayer::closeTip() {
    // The weak reference yields null once the tip is gone, so closing twice, or with no tip open,
    // does nothing.
    if (GameDetailsInfoLayer* tip = m_tip.get()) tip->removeFromParent();
    m_tip = nullptr;
}
