/*
 * Draws the travel window and keeps it in step with the server. Entering the scene asks for the
 * state; the reply refills the combination list, the offered and toured cells, the prices and the
 * selection. Taps change the selection locally, and the travel button sends the selected place.
 * Replies to a journey or a refresh do not alter the drawn state themselves but ask for the state
 * again, so responeOpneTour is the one place where server data reaches the panels.
 */
#include "world/tour/GameTourLayer.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/TableIndex.h"
#include "base/TextTrim.h"
#include "base/util/QualityColor.h"
#include "base/util/TextFunctions.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/IconCells.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/input/Touch.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "world/common/FightGate.h"

namespace {

constexpr float kSmallText = 17.8f;
constexpr float kText = 19.8f;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kPaleYellow{253, 254, 126};
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr engine::Color4B kDarkStripe{28, 28, 28, 255};
constexpr engine::Color4B kShadedStripe{0, 0, 0, 220};
constexpr float kPlacesBoxHeight = 412;
constexpr int kMarkZ = 2;
constexpr float kTouredBottomMargin = 6;
constexpr float kRewardGap = 20;

constexpr const char* kIntroText =
    "1、您可以在可游历地点中选一个进行游历\n2、进行游历可获得随机奖励，游历地点星级越高奖励越好\n"
    "3、按照一定的地点顺序进行游历还能获得额外的装备奖励\n"
    "4、游历需消耗精力，不同等级的玩家每天都能进行不等次数的免费游历";

// The anchor 0, 0 makes the position the text's lower left corner.
engine::Label* cornerLabel(engine::Node* parent, std::string_view text, float size, engine::Vec2 at,
                           engine::Color3B colour = engine::colors::kWhite) {
    return place::label(parent, text, size, {.position = at, .anchor = {0, 0}}, colour);
}

// Anchored at the lower right corner, so buttons of different widths line up on their right edges,
// and positionX() later returns that right edge.
UIButtonObject* button(engine::Node* parent, std::string_view caption, engine::Vec2 lowerRight,
                       engine::Control::EventHandler handler) {
    UIButtonObject* b = UIButtonObject::createDefault(parent, std::move(handler), caption);
    b->setAnchorPoint({1, 0});
    b->setPosition(lowerRight);
    parent->addChild(b, 2);
    return b;
}

}  // namespace

GameTourLayer::GameTourLayer() {
    m_handlers.on(msg::kTourOpen, [this](InputMessage* m) { responeOpneTour(m); });
    m_handlers.on(msg::kTourRefresh, [this](InputMessage* m) { responeTourRefresh(m); });
    m_handlers.on(msg::kTourTravel, [this](InputMessage* m) { responeTour(m); });
}

// The order matters: each box is stored in its member before the draw method that fills it runs,
// and the right-hand boxes take their width and top edge from the left one.
bool GameTourLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig("游历", win.width, win.height, true)) return false;
    engine::Size inner = getInContentSize();
    float w = inner.width, h = inner.height;

    auto* left = engine::Scale9Sprite::create("ui/UI_06.png");
    left->setContentSize({(w - 60) / 2, h - 60});
    left->setAnchorPoint({1, 0.5f});
    left->setPosition(w / 2 - 10, h / 2);
    addChild(left, 1);
    m_leftBox = left;
    drawLeftPanel();

    engine::Size leftSize = left->contentSize();
    float top = h / 2 + leftSize.height / 2;
    UIPanelBox* places = UIPanelBox::create(leftSize.width, kPlacesBoxHeight);
    places->setPosition(w / 2 + 10, top - kPlacesBoxHeight);
    addChild(places, 1);
    m_placesBox = places;
    drawRightPanelUp();

    float placesBottom = top - kPlacesBoxHeight;
    // With an inner height of 640 the top is 610, the places box ends at 198, and this box is 168
    // high. It is placed at 198 - 10 - 168 = 20, so its lower edge stays at 20 whatever the window
    // height.
    float touredHeight = placesBottom - 30;
    UIPanelBox* toured = UIPanelBox::create(leftSize.width, touredHeight);
    toured->setPosition(w / 2 + 10, placesBottom - 10 - touredHeight);
    addChild(toured, 1);
    m_touredBox = toured;
    drawRightPanelDown();
    return true;
}

void GameTourLayer::drawLeftPanel() {
    engine::Size box = m_leftBox->contentSize();
    // Leaves 3 units free at each side and 2 at top and bottom; the 13 stripes share the rest of
    // the height.
    engine::Size stripe{box.width - 6, (box.height - 4) / kStripes};
    for (int i = 0; i < kStripes; ++i) {
        auto* row = engine::create<engine::LayerColor>(i % 2 == 0 ? kDarkStripe : kShadedStripe, stripe.width,
                                                       stripe.height);
        // Stripes are placed by their lower edge and counted from the top: stripe 0 lies just
        // under the upper margin, stripe 12 ends at y = 2.
        row->setPosition(3, box.height - 2 - static_cast<float>(i + 1) * stripe.height);
        // The index doubles as the tag by which drawCombinations finds the stripe again.
        m_leftBox->addChild(row, 1, i);
    }
    // Stripes 0 and 1 carry fixed captions; combinations start at kFirstCombinationStripe, so
    // clearing those never removes the captions.
    cornerLabel(m_leftBox->getChildByTag(0), "已知事件", kSmallText, {4, 10}, kYellow);
    engine::Node* headers = m_leftBox->getChildByTag(1);
    cornerLabel(headers, "游历地点", kSmallText, {4, 10}, kPaleYellow);
    cornerLabel(headers, "获得物品", kSmallText, {354, 10}, kPaleYellow);
}

void GameTourLayer::drawRightPanelUp() {
    engine::Size box = m_placesBox->contentSize();
    cornerLabel(m_placesBox, "可游历地点", kText, {20, 350}, kYellow);
    UIButtonObject* refresh = button(m_placesBox, "刷新", {box.width - 10, 344},
                                     UIControl::bind(this, &GameTourLayer::refreshBtnEvent));
    // The right edge shared by the buttons of this box, and the reference for the refresh price,
    // which ends 10 units left of the refresh button.
    float buttonsX = refresh->positionX();
    m_refreshCostLabel = place::label(
        m_placesBox, "", kText,
        {.position = {buttonsX - refresh->contentSize().width - 10, 350}, .anchor = {1, 0}}, kOrange);

    for (int i = 0; i < kOfferedCells; ++i) {
        // Tags 0 to 2 are how offeredCell finds the cells; another child of this box needs a tag
        // outside that range, as the description frame has with 10.
        engine::Sprite* cell = iconcells::addCell(m_placesBox, {.z = 1, .tag = i});
        cell->setPosition(120 + static_cast<float>(i) * (cell->contentSize().width + 30), 280);
    }
    cornerLabel(m_placesBox, "当前游历地点", kText, {20, 200}, kYellow);
    auto* frame = engine::Scale9Sprite::create("ui/UI_06.png");
    frame->setContentSize({272, 142});
    frame->setAnchorPoint({0, 0});
    frame->setPosition(20, 50);
    m_placesBox->addChild(frame, 1, kDescriptionFrameTag);
    // Hung from its upper left corner so that the text starts at the top of the frame; the fixed
    // dimensions set next keep it to the frame's size.
    m_descriptionLabel = place::label(frame, "", kText, {.position = {2, 140}, .anchor = {0, 1}}, kGreen);
    m_descriptionLabel->setDimensions({272, 142});
    m_descriptionLabel->setHorizontalAlignment(engine::TextAlign::Left);

    button(m_placesBox, "游历说明", {buttonsX, 110},
           UIControl::bind(this, &GameTourLayer::tourIntroBtnEvent));
    UIButtonObject* tour =
        button(m_placesBox, "游历", {buttonsX, 40}, UIControl::bind(this, &GameTourLayer::tourBtnEvent));
    m_costLabel =
        place::label(m_placesBox, "", kText, {.position = {tour->positionX(), 10}, .anchor = {1, 0}});

    cornerLabel(m_placesBox, "今日免费次数", kText, {20, 10}, kPaleYellow);
    auto* count = engine::Scale9Sprite::create("ui/UI_16.png");
    count->setContentSize({141, 27});
    count->setAnchorPoint({0, 0});
    count->setPosition(150, 8);
    m_placesBox->addChild(count, 1);
    m_freeCountLabel = place::label(count, "", kText, {.position = {141.0f / 2, 27.0f / 2}});

    // One mark serves all three cells and is moved between them. It stays hidden until a state
    // with at least one place has arrived.
    m_selectMark = place::sprite(m_placesBox, iconcells::kSelectionFrame, {.z = kMarkZ});
    m_selectMark->setVisible(false);
}

void GameTourLayer::drawRightPanelDown() {
    engine::Size box = m_touredBox->contentSize();
    float labelY = 0.75f * box.height;
    cornerLabel(m_touredBox, "已游历地点", kText, {20, labelY}, kYellow);
    for (int i = 0; i < kTouredCells; ++i) {
        engine::Sprite* cell = iconcells::addCell(m_touredBox, {.anchor = {0, 1}, .z = 1, .tag = i});
        // Cells taller than the room under the caption shrink to it, pictures and all.
        float room = labelY - 10 - kTouredBottomMargin;
        float cellHeight = cell->contentSize().height;
        // A cell 100 high with room for 80 is scaled to 0.8. The check for positive room avoids a
        // zero or negative scale in a very low box.
        if (cellHeight > room && room > 0) cell->setScale(room / cellHeight);
        // The content size does not include the scale, so it is multiplied in before the gaps are
        // worked out.
        float cellWidth = cell->contentSize().width * cell->scaleX();
        // Five cells have six gaps, counting both ends. A box 460 wide with cells of 80 leaves 60,
        // so gaps of 10 and cells at 10, 100, 190, 280 and 370.
        float gap = (box.width - kTouredCells * cellWidth) / (kTouredCells + 1);
        cell->setPosition(gap + static_cast<float>(i) * (cellWidth + gap), labelY - 10);
    }
}

// Asking here rather than in init means the window fetches a new state each time it enters the
// scene.
void GameTourLayer::onEnter() {
    GameDialogBase::onEnter();
    requestOpenTourLayer();
    setTouchEnabled(true);
}

void GameTourLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// Null for an index outside the cells and also before init has made the box.
engine::Node* GameTourLayer::offeredCell(int i) const {
    return i >= 0 && i < kOfferedCells && m_placesBox ? m_placesBox->getChildByTag(i) : nullptr;
}

engine::Node* GameTourLayer::touredCell(int i) const {
    return i >= 0 && i < kTouredCells && m_touredBox ? m_touredBox->getChildByTag(i) : nullptr;
}

void GameTourLayer::requestOpenTourLayer() {
    sendLocked(msg::kTourOpen);
}

// Goes through the request book, unlike the other two requests, because responeTour drops a reward
// that the book has no journey for.
void GameTourLayer::requestTour(int placeId) {
    m_journeys.askLocked(placeId, placeId);
}

void GameTourLayer::requestTourRefresh() {
    sendLocked(msg::kTourRefresh);
}

// ---- The state ----

void GameTourLayer::responeOpneTour(InputMessage* message) {
    // Back to the first place, matching the cell that loadImageFromTourId marks below. showCost
    // can't be relied on for this, as it leaves the index alone while travels are free.
    m_selectedIndex = 0;
    TourState state;
    readTourState(state, message);
    drawCombinations(state.combinations);

    m_placeIds.clear();
    // An empty field offers no place (not one place of id 0).
    if (!state.placeIds.empty()) {
        for (const std::string& piece : getSubStringFromString(state.placeIds))
            m_placeIds.push_back(decimalValue(piece));
    }
    // Prices stay as text: showCost prints them unchanged, and tourBtnEvent converts one when it
    // needs the number. Entry i belongs to offered place i.
    m_energyCosts = getSubStringFromString(state.energyCosts);
    // Must be stored before showCost runs, since that decides by it between the free notice and
    // the price.
    m_freeTours = state.freeTours;
    m_freeCountLabel->setString(fmt::format("{}", m_freeTours));
    m_refreshCost = state.refreshCost;
    m_refreshCostLabel->setString(fmt::sprintf("花费%d元宝", m_refreshCost));

    loadImageFromTourId(m_placeIds);
    // An empty list means no place yet today: the cells must not keep yesterday's pictures.
    std::vector<std::string> toured;
    if (!state.touredPictures.empty()) toured = getSubStringFromString(state.touredPictures);
    // Called for an empty list too, because the call is what removes the old pictures.
    loadImageFromTouredString(toured);
    if (!m_energyCosts.empty()) showCost(0);
}

void GameTourLayer::drawCombinations(const std::vector<TourCombination>& combinations) {
    // Every stripe is cleared, so a shorter list leaves no old combination behind.
    for (int stripe = kFirstCombinationStripe; stripe < kStripes; ++stripe) {
        if (engine::Node* row = m_leftBox->getChildByTag(stripe)) row->removeAllChildren(true);
    }
    for (std::size_t i = 0; i < combinations.size(); ++i) {
        // Tags 2 to 12 give room for 11 combinations. A twelfth finds no stripe, and the loop ends
        // there without an error.
        engine::Node* row = m_leftBox->getChildByTag(kFirstCombinationStripe + static_cast<int>(i));
        if (!row) break;
        std::string places = combinations[i].places;
        // Works on a copy, so the state's record keeps its commas: "A,B,C" is shown as "A+B+C".
        StringReplace(places, ",", "+");
        cornerLabel(row, places, kSmallText, {4, 10});
        cornerLabel(row, combinations[i].rewardName, kSmallText, {354, 10},
                    getQualityColor(combinations[i].rewardQuality));
    }
}

void GameTourLayer::loadImageFromTourId(const std::vector<int>& placeIds) {
    for (int i = 0; i < kOfferedCells; ++i) {
        // Each of the three cells is handled on every call. One beyond the list, or whose id has
        // no picture, is passed an empty name rather than being skipped.
        std::string key = static_cast<std::size_t>(i) < placeIds.size()
                              ? getTourImageFromId(placeIds[static_cast<std::size_t>(i)])
                              : "";
        iconcells::setIcon(offeredCell(i), key.empty() ? "" : "travel/" + key, kCellPictureTag);
    }
    // With nothing offered, the mark, texts and selected place of the previous state are all taken
    // back, so nothing on screen refers to a place that can no longer be chosen.
    if (placeIds.empty()) {
        m_selectMark->setVisible(false);
        m_descriptionLabel->setString("");
        m_costLabel->setString("");
        m_selectedPlace = 0;
        return;
    }
    // The first place is selected in advance, so the travel button works without a tap on a cell.
    iconcells::markCell(m_selectMark, offeredCell(0));
    m_descriptionLabel->setString(getTourInfoFromId(placeIds.front()));
    m_selectedPlace = placeIds.front();
}

void GameTourLayer::loadImageFromTouredString(const std::vector<std::string>& pictures) {
    for (int i = 0; i < kTouredCells; ++i) {
        engine::Node* cell = touredCell(i);
        // Comes before the checks that skip a cell, so a cell without a new picture still loses
        // its old one. Removing by tag leaves other children of the cell in place.
        cell->removeAllChildrenByTag(kCellPictureTag);
        if (static_cast<std::size_t>(i) >= pictures.size()) continue;
        const std::string& name = pictures[static_cast<std::size_t>(i)];
        if (name.empty()) continue;
        engine::Sprite* picture = place::sprite(cell, fmt::format("travel/{}-s.png", name),
                                                {.anchor = {0, 0}, .tag = kCellPictureTag});
        engine::Size cellSize = cell->contentSize(), size = picture->contentSize();
        // Centres the picture: a cell of 100 and a picture of 80 give an offset of 10. A picture
        // larger than its cell starts at the lower left corner instead of at a negative offset.
        // Sizes and position are in the cell's own unscaled units, so this also holds for cells
        // that were shrunk.
        picture->setPosition(std::max(0.0f, (cellSize.width - size.width) / 2),
                             std::max(0.0f, (cellSize.height - size.height) / 2));
    }
}

// The price of the place at `index`; free travels cost nothing whichever place it is.
void GameTourLayer::showCost(int index) {
    // Returns without recording the index. That does no harm, as tourBtnEvent reads
    // m_selectedIndex only when no free travels are left, and a change of m_freeTours comes with a
    // new state that resets the index.
    if (m_freeTours > 0) {
        m_costLabel->setString("可以免费游历");
        m_costLabel->setColor(kGreen);
        return;
    }
    // The price list can be shorter than the list of places; a place without an entry gets an
    // empty label.
    const std::string* price = entryAt(m_energyCosts, index);
    m_costLabel->setString(price ? fmt::sprintf("消耗%s点精力", *price) : std::string());
    m_costLabel->setColor(engine::colors::kWhite);
    m_selectedIndex = index;
}

bool GameTourLayer::onTouchBegan(engine::Touch* touch) {
    engine::Vec2 at = touch->location();
    for (int i = 0; i < kOfferedCells; ++i) {
        // A cell the server offered no place for has nothing to choose.
        if (static_cast<std::size_t>(i) >= m_placeIds.size()) break;
        // Tests the touch against the cell's area. A hit changes the selection at once, when the
        // finger goes down.
        if (iconcells::contains(offeredCell(i), at)) selectPlace(i);
    }
    // The touch is claimed wherever it lands, not just on a cell.
    return true;
}

// The index must be below the number of offered places, because m_placeIds is read unchecked;
// onTouchBegan ensures this. Nothing is sent here: the server learns of the choice when the travel
// button is pressed.
void GameTourLayer::selectPlace(int index) {
    iconcells::markCell(m_selectMark, offeredCell(index));
    int placeId = m_placeIds[static_cast<std::size_t>(index)];
    m_descriptionLabel->setString(getTourInfoFromId(placeId));
    m_selectedPlace = placeId;
    if (!m_energyCosts.empty()) showCost(index);
}

// ---- The buttons ----

void GameTourLayer::tourBtnEvent(engine::Ref*, uint32_t) {
    // Also covers a press before the first state has arrived, when m_selectedPlace is still 0 and
    // names no offered place.
    if (m_placeIds.empty()) return;
    if (m_freeTours <= 0) {
        // The energy check is skipped while free travels remain. Otherwise the price is looked up
        // by index, whereas the request below names the place by id, so both members must describe
        // the same cell. A missing price is checked as 0.
        const std::string* price = entryAt(m_energyCosts, m_selectedIndex);
        if (!fightgate::checkEnergy(price ? decimalValue(*price) : 0)) return;
    }
    requestTour(m_selectedPlace);
}

void GameTourLayer::refreshBtnEvent(engine::Ref*, uint32_t) {
    // Compares against the price from the latest state, the same one the label shows; the request
    // goes out only if the check passes.
    if (GameLayerManager::checkGold(this, m_refreshCost)) requestTourRefresh();
}

void GameTourLayer::tourIntroBtnEvent(engine::Ref*, uint32_t) {
    GameDialog::create(kIntroText, nullptr, nullptr, true, "游历说明");
}

// The reply's content is not read. The new places and prices come with the state asked for here.
void GameTourLayer::responeTourRefresh(InputMessage*) {
    requestOpenTourLayer();
}

// ---- A journey ----

void GameTourLayer::responeTour(InputMessage* message) {
    // Another window's journey: that window has closed since, and this one asked for none.
    if (!m_journeys.answer()) return;
    TourResult result;
    readTourResult(result, message);
    // Both reward lists are replaced for each journey; m_resources is cleared inside
    // handleUnvaluedData. They must be filled before rewardLayer, which reads them.
    m_rewards.clear();
    for (const TourItemReward& item : result.items) m_rewards.push_back({item.icon, item.name, item.quality});
    handleUnvaluedData(result.gold, result.copper, result.energy, result.cultivation, result.snowLotus);
    rewardLayer();
    // Asked even when the journey gave nothing and no dialog opened, since the offered places,
    // toured list and free count may have changed.
    requestOpenTourLayer();
}

// Keeps the resources that are not zero, in the order of the table. That order decides what the
// player sees, because rewardLayer draws the first entry: 500 copper and 20 cultivation leave two
// entries, and copper is drawn.
void GameTourLayer::handleUnvaluedData(int gold, int copper, int energy, int cultivation, int snowLotus) {
    m_resources.clear();
    const UnvaluedBase all[] = {{"元宝", "yuanbao.png", gold},
                                {"铜钱", "tongqian.png", copper},
                                {"精力", "jingli.png", energy},
                                {"修为", "xiuwei.png", cultivation},
                                {"天山雪莲", "tianshanxuelian.png", snowLotus}};
    for (const UnvaluedBase& resource : all) {
        if (resource.amount != 0) m_resources.push_back(resource);
    }
}

// The dialog shows one resource and one item side by side: the first of each.
void GameTourLayer::rewardLayer() {
    if (m_rewards.empty() && m_resources.empty()) return;
    // The text is nothing but blank lines, as the pictures and captions are added on top as
    // children of the dialog.
    GameDialog* dialog = GameDialog::create(" \n \n \n \n \n", nullptr, nullptr, true, "领取奖励");
    if (!dialog) return;
    engine::Size size = dialog->contentSize();
    // Raised by one gap above the centre to balance the caption that goes under the picture.
    engine::Vec2 middle{size.width / 2, size.height / 2 + kRewardGap};
    // Reads the icon's position at the moment of the call, so an icon must be in its final place
    // first. An icon at y = 200 and 80 high gets its caption at 200 - 40 - 20 = 140.
    auto caption = [dialog](engine::Sprite* icon, std::string_view text, engine::Color3B colour) {
        float y = icon->positionY() - icon->contentSize().height / 2 - kRewardGap;
        place::label(dialog, text, kText, {.position = {icon->positionX(), y}, .z = 2}, colour);
    };
    // Takes the front of m_rewards unchecked. Both calls are covered: the first by the test that
    // not both lists are empty, the second by its own check.
    auto drawItem = [&](engine::Vec2 at, int tag) {
        const RewardBase& item = m_rewards.front();
        engine::Sprite* icon = place::sprite(dialog, fmt::format("item/{}.png", item.icon),
                                             {.position = at, .z = 2, .tag = tag});
        caption(icon, item.name, getQualityColor(item.quality));
    };
    // An item on its own takes the middle and the tag of the first picture; beside a resource it
    // gets kItemIconTag instead.
    if (m_resources.empty()) {
        drawItem(middle, kIconTag);
        return;
    }
    const UnvaluedBase& resource = m_resources.front();
    engine::Sprite* icon =
        place::sprite(dialog, "item/" + resource.picture, {.position = middle, .z = 2, .tag = kIconTag});
    if (!m_rewards.empty()) {
        // Side by side: the resource one icon width left of the middle, the item as far right.
        float width = icon->contentSize().width;
        // With the middle at x = 240 and an icon 80 wide, the resource moves to 160 and the item
        // goes to 320.
        icon->setPosition(middle.x - width, middle.y);
        drawItem({middle.x + width, middle.y}, kItemIconTag);
    }
    // Left until after the possible move to the left; captioned earlier, the text would stay in
    // the middle.
    caption(icon, fmt::sprintf("%s×%d", resource.name, resource.amount), engine::colors::kWhite);
}
