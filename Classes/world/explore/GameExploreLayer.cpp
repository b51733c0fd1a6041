/*
 * Shows a tower of eight explorer cells beside a grid of sixteen finds, both filled from the
 * server's state. init builds all cells, plates and slots up front; onState then fills, shows or
 * hides them, and a reply to exploring, picking or selling only asks for that state again. A tap
 * on an explorer runs through askToExplore, its dialog and explore, with m_goldToCheck carrying
 * the price between them. A tap on a find sets m_selectedGoods, an index into m_goods that the
 * pick and sell buttons read, so it is dropped whenever the list is rebuilt.
 */
#include "world/explore/GameExploreLayer.h"

#include <fmt/format.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/IconCells.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr float kTextSize = 19.8f;
// The position in this array ties a plate together: level 10 is index 1, so its tag is
// kFirstPlateTag + 1 and its height on the tower 200 + 130.
constexpr std::array<int, 3> kPlateLevels = {5, 10, 15};
}  // namespace

const std::array<const char*, 8> ExploreHeadCell::kPortraits = {
    "tansuo_yunhe", "tansuo_qingshu",  "tansuo_mobai",  "tansuo_lanxi",
    "tansuo_shuyu", "tansuo_hanjiang", "tansuo_zhiqiu", "tansuo_xuanlu"};

bool ExploreHeadCell::init(int explorer) {
    if (!engine::Layer::init()) return false;
    setContentSize({120, 40});
    // Explorers count from 1 and the portraits from 0. The clamp keeps the index inside the array:
    // 0 gives the first portrait and 9 the last.
    std::size_t k = static_cast<std::size_t>(std::clamp(explorer, 1, 8) - 1);
    m_portrait = engine::Sprite::create(fmt::format("head/{}.png", kPortraits[k]));
    m_portrait->setPosition(60, 40 + m_portrait->contentSize().height / 2);
    addChild(m_portrait, 0, kPortraitTag);
    auto* plate = engine::Scale9Sprite::create("ui/name_bg.png");
    plate->setContentSize({106, 24});
    plate->setColor({0, 0, 0});
    plate->setPosition(60, 28);
    addChild(plate, 1);
    m_plate = place::label(this, "古籍爱好者", kTextSize, {.position = {60, 28}, .z = 2}, kYellow);
    return true;
}

void ExploreHeadCell::setPlate(std::string_view text) {
    m_plate->setString(text);
}

// The three actions share one handler, since each ends by asking for the state again.
GameExploreLayer::GameExploreLayer() {
    m_handlers.on(msg::kExploreState, [this](InputMessage* m) { onState(m); });
    for (int id : {msg::kExplore, msg::kExplorePick, msg::kExploreSell})
        m_handlers.on(id, [this](InputMessage* m) { onAction(m); });
}

GameExploreLayer::~GameExploreLayer() = default;

bool GameExploreLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig("探索", win.width, win.height, true)) return false;
    float centreY = win.height / 2 - 20;
    m_tower = engine::Sprite::create("ui/baota.png");
    engine::Size tower = m_tower->contentSize();
    // The space left by two panels of the tower's width is split into three equal gaps. With a
    // window of 960 and a tower of 390 each gap is 60, so the centres lie at 255 and 705.
    float gap = (win.width - 2 * tower.width) / 3;
    m_tower->setPosition(gap + tower.width / 2, centreY);
    addChild(m_tower, 1);
    auto* finds = engine::Scale9Sprite::create("ui/UI_79.png");
    finds->setContentSize(tower);
    finds->setPosition(2 * gap + tower.width * 1.5f, centreY);
    addChild(finds, 1);
    m_finds = finds;

    for (int k = 1; k <= kExplorers; ++k) {
        ExploreHeadCell* cell = ExploreHeadCell::create(k);
        // Explorers 1 to 4 climb the left column and 5 to 8 the right. The last 60 is half a
        // cell's width, which brings the portraits' centres 60 to either side of the tower's
        // middle. Explorer 6 is in the right column, one floor up, at height 80 + 130 = 210.
        float x = tower.width / 2 + (k <= 4 ? -60.f : 60.f) - 60;
        cell->setPosition(x, 80 + 130 * static_cast<float>((k - 1) % 4));
        // Hidden until a state lists this explorer; hidden cells also ignore taps.
        cell->setVisible(false);
        // The explorer's number is the cell's tag, which explorer() looks up. Numbers 1 to 8 stay
        // below the plates' tags, 10 to 12, under the same parent.
        m_tower->addChild(cell, 1, k);
    }
    for (std::size_t i = 0; i < kPlateLevels.size(); ++i) {
        place::label(m_tower, fmt::format("紫薇星术\n天赋{}级开启", kPlateLevels[i]), kTextSize,
                     {.position = {tower.width / 2, 200 + 130 * static_cast<float>(i)},
                      .z = 2,
                      .tag = kFirstPlateTag + static_cast<int>(i)},
                     kYellow);
    }

    place::label(m_finds, "获取装备", kTextSize, {.position = {tower.width / 2, tower.height - 30}}, kYellow);
    for (int i = 0; i < kSlots; ++i) {
        engine::Sprite* cell = iconcells::addCell(m_finds, {.z = 1, .tag = kSlotTagBase + i});
        engine::Size size = cell->contentSize();
        // Four to a row, filled from the top: slot 5 is row 1, column 1, one cell and a gap of 20
        // to the right of slot 4 and below slot 1.
        int r = i / 4, c = i % 4;
        cell->setPosition(40 + static_cast<float>(c) * (size.width + 20),
                          420 - static_cast<float>(r) * (size.height + 20));
    }
    // Wraps an action without arguments in the callback form the button wants, and sets the button
    // in the row under the finds. The x values used below are the middles of three equal parts of
    // the panel.
    auto button = [this](std::string_view caption, float x, std::function<void()> action) {
        UIButtonObject* b = UIButtonObject::createDefault(
            this, [action = std::move(action)](engine::Ref*, uint32_t) { action(); }, caption);
        b->setPosition(x, 18);
        m_finds->addChild(b, 2);
        return b;
    };
    float w = tower.width;
    button("拾取", w / 6, [this] {
        // Without a selected find the button does nothing; the check also guards the index into
        // m_goods.
        if (m_selectedGoods) sendLocked(msg::kExplorePick, m_goods[*m_selectedGoods].m_templateId);
    });
    button("卖出", w / 2, [this] {
        if (m_selectedGoods) sendLocked(msg::kExploreSell, m_goods[*m_selectedGoods].m_templateId, false);
    });
    button("一键卖出", w * 5 / 6, [this] {
        GameDialog::create(
            "是否确认出售所有探索获得的装备？", this,
            [](bool yes) {
                // The item number -1 goes with the flag for all, so this sale does not depend on a
                // selection.
                if (yes) sendLocked(msg::kExploreSell, -1, true);
            },
            false, "提示");
    });
    m_box = UICheckBox::createDefault(
        "1", this,
        [this](engine::Ref*, uint32_t) {
            // Clearing the box drops the gold price at once; ticking it sets none, as the price
            // depends on the explorer and is worked out in askToExplore.
            if (!m_box->isOn()) m_goldToCheck = 0;
        },
        1, "花费元宝必定开启下一层");
    // The box's own caption is large; this one must fit in the strip under the buttons.
    m_box->setLabelFontSize(kTextSize);
    m_box->setLabelColor(kYellow);
    // Setting the padding again fits the box's width to its smaller caption, so that it centres.
    m_box->setLabelPadding(m_box->getLabelPadding());
    // Below the panel: the lowest row of finds reaches down to the buttons.
    m_box->setPosition(w / 2 - m_box->contentSize().width / 2, -24);
    m_finds->addChild(m_box, 2);
    // One frame serves portraits and slots alike, so it belongs to the window and not to either
    // panel. Its z of 5 puts it over both panels and under the details, which are added at 10.
    m_frame = place::sprite(this, iconcells::kSelectionFrame, {.z = 5});
    m_frame->setVisible(false);
    return true;
}

void GameExploreLayer::onEnter() {
    GameDialogBase::onEnter();
    setTouchEnabled(true);
    sendLocked(msg::kExploreState);
}

void GameExploreLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// Returns null before init has made the tower, or for a number without a cell, such as 9.
ExploreHeadCell* GameExploreLayer::explorer(int k) const {
    return m_tower ? dynamic_cast<ExploreHeadCell*>(m_tower->getChildByTag(k)) : nullptr;
}

engine::Node* GameExploreLayer::plate(int level) const {
    for (std::size_t i = 0; i < kPlateLevels.size(); ++i) {
        if (kPlateLevels[i] == level) return m_tower->getChildByTag(kFirstPlateTag + static_cast<int>(i));
    }
    return nullptr;
}

engine::Node* GameExploreLayer::slot(int index) const {
    return m_finds ? m_finds->getChildByTag(kSlotTagBase + index) : nullptr;
}

// Reads the whole message before touching the window. The reads must keep this order: explorers,
// free flag, locked floors, finds.
void GameExploreLayer::onState(InputMessage* message) {
    struct Entry {
        int explorer = 0;
        std::string plate, unused;
        int copper = 0, gold = 0;
    };
    std::vector<Entry> entries;
    readCountedList(entries, message, [](Entry& e, InputMessage* m) {
        e.explorer = m->getInt32();
        e.plate = m->getUTF8String();
        // Not shown anywhere, but it has to be read so that the two prices after it come from the
        // right place.
        e.unused = m->getUTF8String();
        e.copper = m->getInt32();
        e.gold = m->getInt32();
    });
    m_freeExplore = message->getbool();
    m_lockedFloors = message->getInt32();
    std::vector<MerchandiseDto> goods;
    readCountedList(goods, message, readMerchandiseDto);

    // An empty list leaves the explorers and prices as they were. Otherwise the list is complete:
    // an explorer missing from it is hidden.
    if (!entries.empty()) {
        std::array<bool, kExplorers + 1> listed{};
        for (const Entry& e : entries) {
            // The number indexes the price arrays and selects a cell, so one outside 1 to 8 is
            // skipped. Index 0 of the arrays stays unused.
            if (e.explorer < 1 || e.explorer > kExplorers) continue;
            std::size_t k = static_cast<std::size_t>(e.explorer);
            exploreCopperPrices[k] = e.copper;
            exploreGoldPrices[k] = e.gold;
            listed[k] = true;
            explorer(e.explorer)->setPlate(e.plate);
        }
        for (int k = 1; k <= kExplorers; ++k) explorer(k)->setVisible(listed[static_cast<std::size_t>(k)]);
    }
    // The value is the lowest floor still covered, and the plates above it stay too: 1 shows all
    // three, 2 shows those of levels 10 and 15, 3 only that of 15, and any other value none.
    bool shown5 = m_lockedFloors == 1, shown10 = m_lockedFloors == 1 || m_lockedFloors == 2,
         shown15 = m_lockedFloors >= 1 && m_lockedFloors <= 3;
    plate(5)->setVisible(shown5);
    plate(10)->setVisible(shown10);
    plate(15)->setVisible(shown15);

    m_goods.clear();
    for (int i = 0; i < kSlots; ++i) slot(i)->removeAllChildren(true);
    for (MerchandiseDto& item : goods) {
        // Finds beyond the sixteen slots are dropped. Until then the size of m_goods is the next
        // free slot, which keeps list index and slot index equal.
        if (m_goods.size() >= static_cast<std::size_t>(kSlots)) break;
        iconcells::setIcon(slot(static_cast<int>(m_goods.size())), fmt::format("item/{}.png", item.m_icon));
        m_goods.push_back(std::move(item));
    }
    clearSelection();
}

// Hides the frame, closes the details and forgets the chosen find. Left in place after the list
// changes, the index could name another item or lie past the end.
void GameExploreLayer::clearSelection() {
    if (m_frame) m_frame->setVisible(false);
    removeAllChildrenByTag(kDetailsTag);
    m_selectedGoods.reset();
}

void GameExploreLayer::onAction(InputMessage* message) {
    if (message->getMsgId() == msg::kExploreSell) {
        int copper = message->getInt32();
        clearSelection();
        GameScene::popMessage(fmt::format("获得铜钱×{}", copper), 19.8f);
    } else if (message->getMsgId() == msg::kExplorePick) {
        clearSelection();
    }
    sendLocked(msg::kExploreState);
}

// Visible explorers are tested first, then the filled slots; empty slots do not react. The touch
// is accepted even when it hits nothing.
bool GameExploreLayer::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 at = touch->location();
    for (int k = 1; k <= kExplorers; ++k) {
        ExploreHeadCell* cell = explorer(k);
        if (cell && cell->isVisible() && iconcells::contains(cell->portrait(), at)) {
            m_selectedExplorer = k;
            iconcells::markCell(m_frame, cell->portrait());
            askToExplore(k);
            return true;
        }
    }
    for (int i = 0; i < kSlots; ++i) {
        if (static_cast<std::size_t>(i) >= m_goods.size()) break;
        if (iconcells::contains(slot(i), at)) {
            selectGoods(i, at);
            return true;
        }
    }
    return true;
}

void GameExploreLayer::selectGoods(int index, engine::Vec2 at) {
    iconcells::markCell(m_frame, slot(index));
    // Closes the previous find's details first, so that at most one such view is open under this
    // tag.
    removeAllChildrenByTag(kDetailsTag);
    m_selectedGoods = static_cast<std::size_t>(index);
    auto* details = GameDetailsInfoLayer::create(
        [weak = engine::WeakRef<GameExploreLayer>(this)](engine::Ref*, uint32_t) {
            if (GameExploreLayer* self = weak.get()) self->removeAllChildrenByTag(kDetailsTag);
        },
        at, m_goods[static_cast<std::size_t>(index)].getShowInfo(), m_finds->contentSize(), 23);
    addChild(details, 10, kDetailsTag);
}

// Tells whether gold can open a next explorer after k: the box must be ticked, k must have a gold
// price, and the next explorer must be neither shown already nor behind a plate.
bool GameExploreLayer::goldOfferApplies(int k) const {
    if (!m_box || !m_box->isOn()) return false;
    if (exploreGoldPrices[static_cast<std::size_t>(k)] == 0) return false;
    // The last explorer has no next one to open.
    if (k >= kExplorers) return false;
    if (ExploreHeadCell* next = explorer(k + 1); next && next->isVisible()) return false;
    // Explorers 4 and 8 top their columns, so no plate lies above them. For the others the plate
    // is found by floor: 2 and 6 both give tag 11, the plate of level 10.
    if (k != 4 && k != 8) {
        if (engine::Node* above = m_tower->getChildByTag(kFirstPlateTag + (k - 1) % 4);
            above && above->isVisible())
            return false;
    }
    return true;
}

// Words the question for the price that applies and stores the gold part for the check in explore.
// Without the gold offer that part is reset to 0, so a price from an earlier question is not
// checked again.
void GameExploreLayer::askToExplore(int k) {
    int copper = exploreCopperPrices[static_cast<std::size_t>(k)];
    int gold = exploreGoldPrices[static_cast<std::size_t>(k)];
    std::string text;
    if (goldOfferApplies(k)) {
        m_goldToCheck = gold;
        std::string end = (k == 4 || k == 8) ? "" : "\n";
        text =
            m_freeExplore
                ? fmt::format(
                      "您将花费<font color='#FFFF00'>{}元宝</font>进行探索，并开启下一层探索家，是否确定？\n",
                      gold)
                : fmt::format(
                      "您将花费{}铜钱以及<font "
                      "color='#FFFF00'>{}元宝</font>进行探索，并开启下一层探索家，是否确定？{}",
                      copper, gold, end);
    } else {
        m_goldToCheck = 0;
        text = m_freeExplore ? std::string("本次探索免费，是否确认探索？")
                             : fmt::format("您将花费{}铜钱进行探索，是否确定？", copper);
    }
    GameDialog::create(
        text, this,
        [weak = engine::WeakRef<GameExploreLayer>(this), k](bool yes) {
            // The dialog holds only a weak reference, so an answer that comes after the window is
            // gone does nothing.
            GameExploreLayer* self = weak.get();
            if (!self) return;
            if (yes) {
                self->explore(k);
            } else {
                self->clearSelection();
            }
        },
        false, "提示");
}

// Runs after the player agreed. Unless exploring is free, gold and then copper must pass their
// checks, and a failure of either ends here with nothing sent.
void GameExploreLayer::explore(int k) {
    if (m_selectedExplorer < 1) return;
    if (!m_freeExplore) {
        if (!GameLayerManager::checkGold(this, m_goldToCheck)) return;
        if (!GameLayerManager::checkCoin(this, exploreCopperPrices[static_cast<std::size_t>(k)])) return;
    }
    sendLocked(msg::kExplore, k, m_box && m_box->isOn());
}
