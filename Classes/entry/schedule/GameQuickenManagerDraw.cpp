// The schedule window's drawing: two panels redrawn whole from the kept reply.
#include <fmt/format.h>

#include <algorithm>

#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/schedule/GameQuickenManager.h"
#include "entry/schedule/ScheduleRoutes.h"
#include "ui/GameTouchMenu.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UITimeController.h"

namespace {

constexpr engine::Color3B kCaptionColor{255, 127, 0};
constexpr engine::Color3B kHintColor{150, 150, 150};
constexpr float kHintSize = 19.8f;
constexpr float kShortcutCaptionSize = 23.8f;
constexpr const char* kShortcutFont = "Helvetica";
constexpr const char* kBoardImage = "ui/UI_06.png";

// Rows: caption at x 40, countdown at x 160 and 12 lower; fixed rows 80 apart from 40 below the
// panel's top, talent rows 80 apart from 45 below it.
constexpr float kCaptionX = 40, kBoxX = 160, kBoxDrop = 12, kRowStep = 80;
constexpr float kFixedTop = 40, kTalentTop = 45;
constexpr engine::Vec2 kBottomButtonAt{100, 40};
constexpr float kHintX = 180, kHintHeight = 80;

// Guide steps and anchors that point into this window.
constexpr int kTrainingStep = 6;
constexpr int kShortcutStep = 23;
constexpr int kForgeStep = 3;
constexpr int kAnchorTrainingBox = 61, kAnchorWindow = 62;
constexpr int kAnchorTeaHouse = 231, kAnchorMines = 232, kAnchorForge = 34;
constexpr engine::Vec2 kTrainingBoxOffset{175, 10};

// Asks for a guide layer on top first, so the step is read only while the guide is showing.
// Outside the guide every step test fails and the window draws without setting anchors.
bool guideAtStep(int step) {
    return GameNewbieGuideManager::hasTopLayer() && GameNewbieGuideManager::getCGuideStep() == step;
}

// A node's position is relative to its parent, so the parent does the conversion. The node must
// already hang in the window when this is called, or the result lacks the offsets of the ancestors
// still to be attached.
engine::Vec2 worldPositionOf(const engine::Node* node) {
    const engine::Node* parent = node->parent();
    return parent ? parent->convertToWorldSpace(node->position()) : node->position();
}

void caption(engine::Node* panel, std::string_view text, engine::Vec2 at) {
    place::label(panel, text, place::kTextSize, {at, {0, 0.5f}}, kCaptionColor);
}

void hint(engine::Node* panel, std::string_view text, float width) {
    auto* label =
        engine::Label::create(text, place::kFont, kHintSize, engine::Size{std::max(width, 1.f), kHintHeight},
                              engine::TextAlign::Left, engine::VerticalAlign::Center);
    label->setColor(kHintColor);
    label->setAnchorPoint({0, 0.5f});
    label->setPosition(kHintX, kBottomButtonAt.y);
    panel->addChild(label, 0, GameQuickenManager::kHintTag);
}

// Counting queues show red and cannot be opened from their title; free ones show yellow.
void startBox(UITimeController* box, const ScheduleQueue& queue) {
    // A queue the server opened early may still have seconds left: it is not counting, so it shows
    // yellow although its time goes on.
    box->setTimeLabelColorByState(true, queue.counting() ? engine::colors::kRed : engine::colors::kYellow);
    box->setTimeLabelColorByState(false, engine::colors::kYellow);
    // Starts the countdown last, once the colours are in place. The row code likewise sets its end
    // callback before calling startBox, so that a countdown never starts without it.
    box->instanceTimeController(queue.secondsLeft());
}

void placeBox(engine::Node* panel, UITimeController* box, float rowY, int tag = engine::Node::kInvalidTag) {
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(kBoxX, rowY - kBoxDrop);
    panel->addChild(box, 1, tag);
}

}  // namespace

// Each panel takes half of what three borders leave: left, middle and right. With a width of 960
// and a border of 10, a panel is 465 wide; the left one covers 10 to 475 and the right one 485 to
// 950. The tag is what the next redraw removes it by.
UIPanelBox* GameQuickenManager::addPanel(int tag, float x) {
    engine::Size size = contentSize();
    float m = borderWidth();
    UIPanelBox* panel = UIPanelBox::create((size.width - 3 * m) / 2, size.height - titleBarHeight() - 2 * m);
    panel->setPosition(x, m);
    addChild(panel, 1, tag);
    return panel;
}

void GameQuickenManager::drawByCacheData() {
    removeAllChildrenByTag(kLeftPanelTag);
    removeAllChildrenByTag(kRightPanelTag);
    // The old menu belonged to the left panel just removed. It stays null until drawShortcuts
    // builds a new one, so shortcutMenu() does not hand out the old pointer.
    m_shortcuts = nullptr;
    float m = borderWidth();
    UIPanelBox* left = addPanel(kLeftPanelTag, m);
    UIPanelBox* right = addPanel(kRightPanelTag, contentSize().width / 2 + m / 2);
    // Before the first reply the two panels stay empty. A pending question does not stop drawing,
    // as the kept data is still there.
    if (m_state != kNothingLoaded) {
        drawFixedQueues(left);
        drawShortcuts(left);
        drawClearAll(left);
        drawTalentQueues(right);
    }
}

UITimeController* GameQuickenManager::drawQueueRow(UIPanelBox* panel, int row, ScheduleData::Fixed which) {
    struct Row {
        const char* caption;
        void (GameQuickenManager::*title)(engine::Ref*);
        void (GameQuickenManager::*clear)(engine::Ref*, uint32_t);
    };
    // Indexed by ScheduleData::Fixed, so the order must follow the enum. There is no entry for
    // kForging: callers may pass only the first three values.
    static constexpr Row kRows[] = {
        {"摇钱/兑换", &GameQuickenManager::menuSelectorYQ, &GameQuickenManager::buttonCallBackYQ},
        {"经脉/阵法", &GameQuickenManager::menuSelectorJM, &GameQuickenManager::buttonCallBackJM},
        {"修练", &GameQuickenManager::menuSelectorXL, &GameQuickenManager::buttonCallBackXL},
    };
    const Row& r = kRows[which];
    const ScheduleQueue& queue = m_data.fixed[which];
    float y = panel->contentSize().height - kFixedTop - kRowStep * row;
    caption(panel, r.caption, {kCaptionX, y});

    std::string title;
    if (which == ScheduleData::kMoneyTree) {
        // The title follows the shakes left today, not the countdown: with 0 left it says so even
        // when the queue itself is free.
        title = m_data.shakesLeft >= 1 ? "当前可摇钱" : "今日已摇尽";
    } else {
        title = which == ScheduleData::kMeridians ? "升级经脉" : "激发潜能";
    }
    // The pawn shop also exchanges copper, so its title opens it even while the tree waits.
    bool titleOpens = which == ScheduleData::kMoneyTree || !queue.counting();
    // A null selector leaves the title without an action while the queue counts. The clear button
    // gets its callback in either case.
    UITimeController* box = UITimeController::create(title, this, titleOpens ? r.title : nullptr, r.clear);
    placeBox(panel, box, y);
    // Only a queue that is counting reloads at its end: a free one ends at once, and would ask
    // again with every reply.
    if (queue.counting()) box->setTimeOverCallback([] { postData(); });
    startBox(box, queue);
    return box;
}

void GameQuickenManager::drawFixedQueues(UIPanelBox* panel) {
    drawQueueRow(panel, 0, ScheduleData::kMoneyTree);
    drawQueueRow(panel, 1, ScheduleData::kMeridians);
    UITimeController* training = drawQueueRow(panel, 2, ScheduleData::kTraining);
    float y = panel->contentSize().height - kFixedTop - 2 * kRowStep;
    float width = 0;
    // Looks up the training caption among the panel's labels to learn its drawn width, so that the
    // seat count follows straight after it. The text must equal the caption in kRows; if it is not
    // found, the width stays 0 and the count lands on top of the caption.
    for (const auto& child : panel->children()) {
        auto* label = dynamic_cast<engine::Label*>(child.get());
        if (label && label->string() == "修练") width = label->contentSize().width;
    }
    caption(panel, fmt::format("({}/{})", m_data.seatsUsed, m_data.seatsTotal), {kCaptionX + width, y});
    guideAfterQueues(training);
}

// Runs once the training row hangs in the panel, because its world position is needed. The window
// anchor is set for both outcomes, the box anchor only while training counts down; the guide then
// goes on with 0 when counting and 2 when the queue is free.
void GameQuickenManager::guideAfterQueues(UITimeController* training) {
    if (!guideAtStep(kTrainingStep)) return;
    GameGuideLayer::postEventFristly(kTrainingStep);
    engine::Size win = engine::Director::instance().winSize();
    GameGuideCache::setRectPoint(kAnchorWindow, {win.width / 2, win.height / 2 - 60}, true);
    if (m_data.fixed[ScheduleData::kTraining].counting()) {
        // The guide waits on the training countdown instead of the window reloading.
        training->setTimeOverCallback(this, &GameQuickenManager::guideTimeOver);
        // The box is anchored at its left middle, so its position alone would point at the left
        // edge; the offset moves the anchor 175 to the right and 10 up, onto the box.
        GameGuideCache::setRectPoint(kAnchorTrainingBox, worldPositionOf(training) + kTrainingBoxOffset,
                                     true);
        GameGuideLayer::toShowNextGuide(0);
    } else {
        GameGuideLayer::toShowNextGuide(2);
    }
}

void GameQuickenManager::drawShortcuts(UIPanelBox* panel) {
    struct Shortcut {
        const char* normal;
        const char* selected;
        void (GameQuickenManager::*select)(engine::Ref*);
        std::string caption;
        bool open;
    };
    using schedule::isFeatureOpen;
    // The counters come from the last reply, but whether a feature is open comes from the layer
    // manager's flags. A closed feature shows its closed caption in red and its item is disabled,
    // whatever the counters say.
    const ScheduleData& d = m_data;
    bool caravan = isFeatureOpen(schedule::kCaravanFeature), arena = isFeatureOpen(schedule::kArenaFeature);
    bool tea = isFeatureOpen(schedule::kTeaHouseFeature), mines = isFeatureOpen(schedule::kMinesFeature);
    // The order fixes the places on the board and is also what guideAfterShortcuts indexes by. Tea
    // house and mines show what remains, not what was used: 10 in total with 3 used reads 7/10.
    const Shortcut shortcuts[] = {
        {"ui/menu/mm_18_1.png", "ui/menu/mm_18_2.png", &GameQuickenManager::menuSelectorLL, "历练", true},
        {"ui/menu/mm_19_1.png", "ui/menu/mm_19_2.png", &GameQuickenManager::menuSelectorBD,
         caravan ? std::string(escortStateText(d.escortState)) : "运镖(未开启)", caravan},
        {"ui/menu/mm_23_1.png", "ui/menu/mm_23_2.png", &GameQuickenManager::menuSelectorBW,
         arena ? fmt::format("比武({}次)", d.arenaLeft) : "比武(未开启)", arena},
        {"ui/menu/mm_20_1.png", "ui/menu/mm_20_2.png", &GameQuickenManager::menuSelectorCG,
         tea ? fmt::format("茶馆({}/{})", d.teaTotal - d.teaUsed, d.teaTotal) : "茶馆(未开启)", tea},
        {"ui/menu/mm_22_1.png", "ui/menu/mm_22_2.png", &GameQuickenManager::menuSelectorDZ,
         fmt::format("打造({}%)", d.forgeRate), true},
        {"ui/menu/mm_21_1.png", "ui/menu/mm_21_2.png", &GameQuickenManager::menuSelectorKC,
         mines ? fmt::format("矿产({}/{})", d.minesTotal - d.minesUsed, d.minesTotal) : "矿产(未开启)",
         mines},
    };

    float c = panel->contentSize().height - kFixedTop;
    float boardWidth = panel->contentSize().width - 20;
    // The board starts at 80, above the bottom button, and ends 50 below the training row. In a
    // panel 500 high, c is 460, the board is 170 high and reaches 250, while the training row
    // stands at 300. A panel too low for this gets height 0 rather than a negative one.
    float boardHeight = std::max(c - 290, 0.f);
    UIPanelBox* board = UIPanelBox::create(boardWidth, boardHeight, kBoardImage);
    board->setPosition(10, 80);
    panel->addChild(board);

    std::vector<engine::MenuItem*> items;
    for (const Shortcut& s : shortcuts) {
        auto* item = engine::create<engine::MenuItemImage>(s.normal, s.selected, this, s.select);
        item->setEnabled(s.open);
        place::label(item, s.caption, kShortcutCaptionSize, {{40, -15}},
                     s.open ? engine::colors::kGreen : engine::colors::kRed, kShortcutFont);
        items.push_back(item);
    }
    m_shortcuts = GameTouchMenu::create(items);
    // The columns stand on the menu's half height: measured against the board, not the window.
    m_shortcuts->setContentSize({boardWidth, boardHeight});
    m_shortcuts->setWideSpacing(kShortcutItemSpacing);
    // The gap between columns scales with the window width: 55 at 960 and 110 at 1920.
    m_shortcuts->setNarrowSpacing(engine::Director::instance().winSize().width *
                                  kShortcutColumnSpacingPer960 / 960);
    // The counts must add up to the number of shortcuts above, now six; adding a shortcut means
    // changing both.
    m_shortcuts->alignItemsInRows({2, 2, 2});
    m_shortcuts->setPosition(boardWidth / 2 - 25, boardHeight / 2 - 25);
    board->addChild(m_shortcuts);
    // Comes after the menu has its layout, its position and its parent, since the guide anchors
    // are world positions of its items.
    guideAfterShortcuts();
}

void GameQuickenManager::guideAfterShortcuts() {
    enum { kTeaHouseItem = 3, kForgeItem = 4, kMinesItem = 5 };
    const auto& items = m_shortcuts->children();
    // The indices follow the table in drawShortcuts. The largest one is checked here, which covers
    // the two smaller ones as well.
    if (items.size() <= kMinesItem) return;
    if (guideAtStep(kShortcutStep)) {
        GameGuideCache::setRectPoint(kAnchorTeaHouse, worldPositionOf(items[kTeaHouseItem].get()), true);
        GameGuideCache::setRectPoint(kAnchorMines, worldPositionOf(items[kMinesItem].get()), true);
        GameGuideLayer::toShowNextGuide(0);
    } else if (guideAtStep(kForgeStep)) {
        GameGuideCache::setRectPoint(kAnchorForge, worldPositionOf(items[kForgeItem].get()), true);
        GameGuideLayer::toShowNextGuide(0);
    }
}

void GameQuickenManager::drawClearAll(UIPanelBox* panel) {
    UIButtonObject* button =
        UIButtonObject::createDefault(this, &GameQuickenManager::buttonCallBackClearQuicken, "一键冷却");
    button->setPosition(kBottomButtonAt);
    // Both panels use the same tags for their button and hint, so a lookup has to start from the
    // right panel and not from the window.
    panel->addChild(button, 1, kBottomButtonTag);
    hint(panel, "提示:一键冷却所有等待时间\n(VIP6级开启本功能)", panel->contentSize().width - 144);
}

void GameQuickenManager::drawTalentQueues(UIPanelBox* panel) {
    float top = panel->contentSize().height - kTalentTop;
    int rows = static_cast<int>(m_data.talents.size());
    // Rows that would fall below the panel are not drawn: a long list costs no more than a full one.
    int fitting = static_cast<int>(top / kRowStep) + 1;
    for (int row = 0; row < std::min(rows, fitting); ++row) {
        float y = top - kRowStep * row;
        const ScheduleQueue& queue = m_data.talents[row];
        caption(panel, "天赋升级", {kCaptionX, y});
        // A counting talent queue has no title action, as for meridians and training.
        auto title = queue.counting() ? nullptr : &GameQuickenManager::menuSelectorTF;
        UITimeController* box =
            UITimeController::create("可升级天赋", this, title, &GameQuickenManager::buttonCallBackTF);
        // The tag is the queue's index in m_data.talents. It shares the panel with kHintTag and
        // kBottomButtonTag, so row indices must stay below 100.
        placeBox(panel, box, y, row);
        if (queue.counting()) box->setTimeOverCallback([] { postData(); });
        startBox(box, queue);
    }
    // With more queues than the standard rows, the panel ends here without filler, buy button or
    // hint. With exactly six, the filler loop does nothing and the button is still drawn.
    if (rows > kTalentRows) return;
    for (int row = rows; row < kTalentRows; ++row) {
        float y = top - kRowStep * row;
        caption(panel, "天赋升级", {kCaptionX, y});
        // Filler rows have no target or callbacks and carry no index tag. They start at 0 seconds
        // and so never ask for a reload.
        UITimeController* box = UITimeController::create("未开启", nullptr, nullptr, nullptr);
        placeBox(panel, box, y);
        box->instanceTimeController(0);
    }
    UIButtonObject* button =
        UIButtonObject::createDefault(this, &GameQuickenManager::buttonCallBackAddQuicken, "增加列队");
    button->setPosition(kBottomButtonAt);
    panel->addChild(button, 1, kBottomButtonTag);
    hint(
        panel,
        m_data.canBuyTalentQueue ? "提示:花费元宝增加新的天赋冷却队列" : "提示:提高VIP等级可购买更多天赋列队",
        panel->contentSize().width - 200);
}
