/*
 * Builds the liveness window and keeps it in step with the server's replies. onEnter registers the
 * handlers, builds the empty panels and asks for the state; responeOpenLiveness then fills the
 * rings, the bonus button, the score, the bar and the task table from one reply. A touch on a ring
 * leads through LivenessBuyLayer to buyRingBtnEvent and a purchase message, and the purchase and
 * bonus replies ask for the state again. Task rows find this window through s_window to read the
 * multiplier and re-roll cost, so both must be stored before a row is pressed. onExit drops the
 * built nodes and the records, and a later onEnter starts again from nothing.
 */
#include "activity/liveness/GameLivenessLayer.h"

#include <fmt/format.h>

#include "activity/liveness/LivenessBuyLayer.h"
#include "activity/liveness/LivenessTaskCell.h"
#include "activity/liveness/RingCell.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/scene/Director.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIPanelColor.h"
#include "ui/UIProgressBar.h"

namespace {

constexpr float kText = 23.8f;
constexpr float kToast = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr float kRingPanelWidth = 224;
constexpr int kRowsInView = 6;
constexpr const char* kMarkFrame = "r_c.png";

// Weak, so this entry does not keep the window alive, and shareGameLivenessLayer gives null once
// the window is gone.
engine::WeakRef<GameLivenessLayer> s_window;

void toast(std::string_view text) {
    GameScene::popMessage(text, kToast);
}

}  // namespace

GameLivenessLayer* GameLivenessLayer::create() {
    return engine::create<GameLivenessLayer>();
}

bool GameLivenessLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig("活跃度", win.width, win.height, true)) return false;
    setTouchEnabled(true);
    GameLayerManager::instance()->m_livenessFlag = false;
    // Registered only after initWithConfig succeeds, so a window that failed to build is not
    // handed out.
    s_window = this;
    return true;
}

GameLivenessLayer::~GameLivenessLayer() {
    // A window that dies after a newer one was initialised must leave the newer one registered, so
    // the entry is cleared only when it is this window's or already empty.
    if (s_window.get() == this || !s_window.get()) s_window = nullptr;
}

GameLivenessLayer* GameLivenessLayer::shareGameLivenessLayer() {
    return s_window.get();
}

// Static, so it needs no window. This class handles the reply only between onEnter and onExit,
// while its handler is registered.
void GameLivenessLayer::requestOpenLiveness() {
    sendLocked(msg::kOpenLiveness);
}

void GameLivenessLayer::registerWithTouchDispatcher() {
    // Priority 0, swallowing: the window takes every touch that reaches it.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// ---- Building ----

void GameLivenessLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    m_handlers.on(msg::kOpenLiveness, &GameLivenessLayer::responeOpenLiveness);
    m_handlers.on(msg::kClaimAllPoints, &GameLivenessLayer::responeGetAllTaskLiveness);
    // While the window is open its rings are what a purchase reply is about.
    m_handlers.on(msg::kWorkshopBuy, &GameLivenessLayer::responeBuyRing);
    // The parts are built before the request goes out, because responeOpenLiveness ignores a reply
    // when m_content is null and writes straight into these nodes when it is not.
    buildContent();
    requestOpenLiveness();
}

void GameLivenessLayer::onExit() {
    m_handlers.off(msg::kOpenLiveness);
    m_handlers.off(msg::kClaimAllPoints);
    m_handlers.off(msg::kWorkshopBuy);
    // The marker goes first, while the ring cell that carries it still exists. Removing m_content
    // then takes the panels, cells and table with it, so the raw pointers to them are cleared
    // below. m_selectedGoodsId and m_buyQuestion are kept on purpose: showRings needs them to
    // restore the marker on re-entry.
    forgetMark();
    if (m_content) m_content->removeFromParent(true);
    m_content = nullptr;
    m_ringPanel = m_taskPanel = nullptr;
    m_liveBar = nullptr;
    m_scoreLabel = nullptr;
    m_claimAllButton = nullptr;
    m_table = nullptr;
    m_ringCells.clear();
    m_tasks.clear();
    m_rings.clear();
    GameDialogBaseLayer::onExit();
}

// Lays the window out from its own size. At 960 by 640 the ring panel starts at x 726 and is 490
// high; the task panel starts at x 10 and is 696 wide, which leaves a gap of 20. It starts at y
// 100 and is 400 high, so both panels end at y 500, with the headings at 530.
void GameLivenessLayer::buildContent() {
    engine::Size win = contentSize();
    m_content = engine::Node::create();
    addChild(m_content, 2);
    float ringHeight = win.height - 150;
    m_ringPanel = UIPanelBox::create(kRingPanelWidth, ringHeight);
    float ringX = win.width - 10 - kRingPanelWidth;
    m_ringPanel->setPosition(ringX, 10);
    m_content->addChild(m_ringPanel, 1);
    float ringTop = 10 + ringHeight;
    m_taskPanel = UIPanelBox::create(ringX - 20 - 10, ringTop - 100, "ui/UI_06.png");
    m_taskPanel->setPosition(10, 100);
    m_content->addChild(m_taskPanel, 1);

    float headingY = win.height - 110;
    engine::Label* live =
        place::label(m_content, "今日活跃度", kText, {.position = {10, headingY}, .anchor = {0, 0.5f}});
    m_liveBar = UIProgressBar::create();
    m_liveBar->setAnchorPoint({0, 0.5f});
    m_liveBar->setPosition(10 + live->contentSize().width + 20, headingY);
    m_content->addChild(m_liveBar, 1);
    engine::Label* points =
        place::label(m_content, "活跃度积分:", kText, {.position = {ringX, headingY}, .anchor = {0, 0.5f}});
    m_scoreLabel = place::label(
        m_content, "0", kText,
        {.position = {ringX + points->contentSize().width, headingY}, .anchor = {0, 0.5f}}, kYellow);

    m_claimAllButton = UIButtonObject::createDefault(this, &GameLivenessLayer::claimAllPressed, "领取");
    m_claimAllButton->setAnchorPoint({0, 0});
    m_claimAllButton->setPosition(20, 20);
    m_content->addChild(m_claimAllButton, 1);
    // Disabled until showBonus has a reply that says the bonus can be claimed.
    m_claimAllButton->setEnabled(false, {});
    float textX = 20 + m_claimAllButton->contentSize().width + 20;
    place::label(m_content, "完成所有活跃任务可以领取10点积分", kToast,
                 {.position = {textX, 20 + m_claimAllButton->contentSize().height / 2}, .anchor = {0, 0.5f}},
                 kYellow);
}

// ---- Replies ----

void GameLivenessLayer::responeOpenLiveness(InputMessage* message) {
    LivenessState state;
    // The whole reply is read into a local record before anything on screen is touched; a reply
    // that arrives after onExit is read and then dropped.
    readLivenessState(state, message);
    if (!m_content) return;
    m_tasks = std::move(state.tasks);
    m_rings = std::move(state.rings);
    m_score = state.score;
    // LivenessTaskCell::claimPressed reads these two values back from the window when a claim
    // dialog opens.
    setFactor(state.factor);
    setMorePointCost(state.refreshCost);
    showRings();
    showBonus(state.allCompleted, state.allClaimed);
    m_scoreLabel->setString(fmt::format("{}", m_score));
    long long completed = 0;
    for (const TaskDtoList& task : m_tasks) completed += task.completed ? 1 : 0;
    // With no tasks the bar stays empty rather than dividing by nothing.
    long long percent = m_tasks.empty() ? 0 : completed * 100 / static_cast<long long>(m_tasks.size());
    m_liveBar->setPercentage(static_cast<float>(percent));
    rebuildTable();
}

// Rebuilds the ring column from m_rings, then puts the marker back if the purchase question is
// still on the layer stack.
void GameLivenessLayer::showRings() {
    // Every earlier cell goes, and with it the marker that may sit on one.
    forgetMark();
    for (RingCell* cell : m_ringCells) cell->removeFromParent(true);
    m_ringCells.clear();
    float height = m_ringPanel->contentSize().height;
    for (std::size_t i = 0; i < m_rings.size(); ++i) {
        // The cell copies the record it is given, so it does not depend on m_rings, which the next
        // reply replaces.
        RingCell* cell = RingCell::create(&m_rings[i]);
        if (!cell) continue;
        // Cells are stacked from the top down, each height / 4.3 below the last. In a panel 430
        // high the step is 100, so the first four sit at 330, 230, 130 and 30.
        cell->setPosition(10, height - static_cast<float>(i + 1) * height / 4.3f);
        m_ringPanel->addChild(cell, 1, static_cast<int>(i));
        m_ringCells.push_back(cell);
    }
    // A reload while the question is still up (the window was covered and came back) leaves the
    // ring it asks about marked.
    LivenessBuyLayer* question = m_buyQuestion.get();
    GameLayerManager* manager = GameLayerManager::instance();
    // The question may still be referenced somewhere after it has left the stack, so being alive
    // is not enough; it must also be on the stack.
    if (!question || !manager || !manager->stack().contains(question)) return;
    for (RingCell* cell : m_ringCells) {
        // The cells are new objects by now, so the ring is found by its template id and not by
        // pointer.
        if (cell->ring().m_templateId == m_selectedGoodsId) {
            markRing(cell);
            break;
        }
    }
}

// Three outcomes: tasks unfinished shows the claim caption disabled, finished but unclaimed shows
// it enabled and highlighted, and finished and claimed shows the claimed caption disabled.
void GameLivenessLayer::showBonus(bool allCompleted, bool allClaimed) {
    bool claimable = allCompleted && !allClaimed;
    m_claimAllButton->setButtonLabel(allCompleted && allClaimed ? "已领取" : "领取");
    m_claimAllButton->setEnabled(claimable, {});
    m_claimAllButton->setHighlight(claimable);
}

// Replaces the table outright, so the scroll position is not carried over. m_tasks must already
// hold the new tasks, since reloadData calls back into this object for the row count, sizes and
// cells.
void GameLivenessLayer::rebuildTable() {
    if (m_table) m_table->removeFromParent(true);
    engine::Size panel = m_taskPanel->contentSize();
    m_table = engine::TableView::create(this, engine::Size{panel.width - 4, panel.height - 8});
    m_table->setDelegate(this);
    m_table->setDirection(engine::ScrollDirection::Vertical);
    m_table->setVerticalFillOrder(engine::TableFillOrder::TopDown);
    m_table->setPosition(2, 4);
    m_taskPanel->addChild(m_table, 1);
    m_table->reloadData();
}

// The reply's value is not needed: the new state request brings the score and the button's claimed
// caption.
void GameLivenessLayer::responeGetAllTaskLiveness(InputMessage*) {
    toast("领取积分成功");
    requestOpenLiveness();
}

void GameLivenessLayer::responeBuyRing(InputMessage* message) {
    // True means the purchase did not go through for lack of bag space. The state is asked for
    // again in both cases.
    bool bagFull = message->getbool();
    toast(bagFull ? "背包已满" : "购买成功,物品已放入背包");
    forgetMark();
    requestOpenLiveness();
}

// ---- Table ----

engine::Size GameLivenessLayer::cellSizeForTable(engine::TableView*) {
    // onExit clears the panel pointer, so a table that still asks afterwards gets a small non-zero
    // size.
    if (!m_taskPanel) return {1, 1};
    engine::Size panel = m_taskPanel->contentSize();
    return {panel.width - 2, panel.height / kRowsInView};
}

unsigned GameLivenessLayer::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<unsigned>(m_tasks.size());
}

// Builds a fresh cell on each call and does not reuse old ones. An index beyond m_tasks still gets
// its background strip, only without a row on it.
engine::TableViewCell* GameLivenessLayer::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    auto* cell = engine::TableViewCell::create();
    engine::Size size = cellSizeForTable(table);
    cell->setContentSize(size);
    engine::Color4B strip = idx % 2 ? engine::Color4B{0, 0, 0, 220} : engine::Color4B{28, 28, 28, 255};
    UIPanelColor* back = UIPanelColor::create(strip, size.width, size.height);
    cell->addChild(back, 0);
    if (idx < m_tasks.size()) {
        if (LivenessTaskCell* row = LivenessTaskCell::create(m_tasks[idx], size)) back->addChild(row, 1);
    }
    return cell;
}

// ---- Rings and the bonus ----

bool GameLivenessLayer::onTouchBegan(engine::Touch* touch) {
    // The loop walks a copy of the list because opening the question pushes a layer, and
    // m_ringCells may be rebuilt or cleared by what that sets off. The copy holds plain pointers
    // and does not keep the cells alive.
    for (RingCell* cell : std::vector<RingCell*>(m_ringCells)) {
        engine::Sprite* back = cell->background();
        if (!back) continue;
        // The touch is tested in the background's own coordinates, edges included, so only the
        // picture reacts and not the name or price beside it.
        engine::Vec2 local = back->convertTouchToNodeSpace(touch);
        engine::Size size = back->contentSize();
        if (local.x < 0 || local.y < 0 || local.x > size.width || local.y > size.height) continue;
        // Stored before the question opens: buyRingBtnEvent sends this id, and showRings uses it
        // to find the ring again.
        m_selectedGoodsId = cell->ring().m_templateId;
        markRing(cell);
        m_buyQuestion =
            LivenessBuyLayer::create(cell->ring().getShowInfo(), this, &GameLivenessLayer::buyRingBtnEvent);
    }
    return true;
}

// Drops the earlier marker first, so at most one ring is marked. The marker is a child of the
// ring's background and goes with it when the cell is removed. A cell that is not on the stage has
// no background and gets no marker.
void GameLivenessLayer::markRing(RingCell* cell) {
    forgetMark();
    engine::Sprite* back = cell->background();
    if (!back) return;
    engine::Size size = back->contentSize();
    m_selectMark = place::sprite(back, kMarkFrame, {.position = {size.width / 2, size.height / 2}, .z = 2});
}

void GameLivenessLayer::forgetMark() {
    if (engine::Sprite* mark = m_selectMark.get()) mark->removeFromParent(true);
    m_selectMark = nullptr;
}

// Receives the answer from LivenessBuyLayer. Declining sends nothing and leaves the marker until
// the next ring touch, reply or exit removes it.
void GameLivenessLayer::buyRingBtnEvent(bool buy) {
    if (buy) sendUnlocked(msg::kWorkshopBuy, kRingShopKind, m_selectedGoodsId, 1);
}

void GameLivenessLayer::claimAllPressed(engine::Ref*, uint32_t) {
    sendLocked(msg::kClaimAllPoints);
}
