/*
 * Shows the sign-in week and keeps it in step with the server. buildContent lays out the seven
 * DayCells and the two buttons, then asks for the status; onStatus redraws marks, captions and
 * rewards from the reply. Signing, claiming the week and making up a day change nothing here by
 * themselves: each is answered by a reward, and onReward asks for the status again. The make-up
 * cost is shared with DayCell through s_makeUpCost, and the open window through getInstance.
 */
#include "activity/signin/ActivitySevenLoginLayer.h"

#include <array>
#include <charconv>

#include <fmt/format.h>

#include "activity/pages/ClaimButton.h"
#include "activity/signin/DayCell.h"
#include "base/GameScene.h"
#include "base/util/TextFunctions.h"
#include "common/Place.h"
#include "common/Request.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"

namespace {
// The window opened last; it is not owned here, and the destructor clears it.
ActivitySevenLoginLayer* g_live = nullptr;

constexpr std::array<const char*, 7> kDayNames{"周一", "周二", "周三", "周四", "周五", "周六", "周日"};
// One place for each reward slot, 5 daily and 3 weekly; drawRewards indexes these arrays up to the
// slot count, so the two must change together.
constexpr engine::Vec2 kDailyPoints[] = {{160, 440}, {260, 440}, {120, 340}, {220, 340}, {320, 340}};
constexpr engine::Vec2 kWeeklyPoints[] = {{120, 160}, {220, 160}, {320, 160}};
constexpr engine::Color3B kPast{166, 166, 166};
constexpr engine::Color3B kToday{255, 255, 0};
constexpr engine::Color3B kComing{255, 255, 255};
constexpr float kTextSize = 19.8f;
constexpr const char* kSignCaption = "签 到";
constexpr const char* kClaimCaption = "领 取";

// Days take tags 1 to 7, just below the sign button's 8, the claim button's 9 and the reward tags
// from 10 and 20, so a lookup or removal by tag cannot hit another kind of child.
int dayTag(int dayIndex) {
    return dayIndex;
}

int toNumber(const std::string& text) {
    int value = 0;
    // Text that does not start with a number, or a number too large for int, leaves the 0; "12x"
    // gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}
}  // namespace

ActivitySevenLoginLayer* ActivitySevenLoginLayer::create(std::string_view title) {
    return engine::create<ActivitySevenLoginLayer>(title);
}

bool ActivitySevenLoginLayer::init(std::string_view title) {
    if (!initActivityDialog(title, kWidth, kHeight)) return false;
    g_live = this;
    return true;
}

ActivitySevenLoginLayer::~ActivitySevenLoginLayer() {
    // Only the registered window clears the pointer, so an older one destroyed late does not hide
    // a newer one.
    if (g_live == this) g_live = nullptr;
}

ActivitySevenLoginLayer* ActivitySevenLoginLayer::getInstance() {
    return g_live;
}

void ActivitySevenLoginLayer::buildContent(engine::Node* content) {
    m_page = content;
    m_handlers.on(msg::kSignInStatus, &ActivitySevenLoginLayer::onStatus);
    // Three requests share one handler because all of them are answered with a reward block.
    m_handlers.on({msg::kSignToday, msg::kClaimWeek, msg::kMakeUpDay}, &ActivitySevenLoginLayer::onReward);

    UIPanelBox* daily = UIPanelBox::create(360, 240, "activity/base/ac_inBg.png");
    daily->setAnchorPoint({0, 0});
    daily->setPosition(40, 270);
    content->addChild(daily);
    UIPanelBox* weekly = UIPanelBox::create(360, 190, "activity/base/ac_inBg.png");
    weekly->setAnchorPoint({0, 0});
    weekly->setPosition(40, 40);
    content->addChild(weekly);
    place::label(content, "每日签到有机会可获得以下奖励:", kTextSize,
                 {.position = {80, 520}, .anchor = {0, 0}});
    place::label(content, "一周全勤奖:", kTextSize, {.position = {80, 230}, .anchor = {0, 0}});

    for (int k = 1; k <= 7; ++k) {
        DayCell* cell = DayCell::create(kDayNames[k - 1], false);
        cell->setdayIndex(k);
        // Days run downwards in steps of 70: day 1 at y 530, day 7 at y 110.
        cell->setPosition(480, 530 - 70 * static_cast<float>(k - 1));
        content->addChild(cell, 1, dayTag(k));
    }
    m_signButton = UIButtonObject::createDefault(this, &ActivitySevenLoginLayer::uibuttonEvent, kSignCaption);
    m_signButton->setPosition(540, 50);
    content->addChild(m_signButton, 1, kSignTag);
    m_claimButton =
        UIButtonObject::createDefault(this, &ActivitySevenLoginLayer::uibuttonEvent, kClaimCaption);
    m_claimButton->setPosition(220, 80);
    content->addChild(m_claimButton, 1, kClaimTag);
    // Asked last, when the cells and buttons the reply will fill are already there.
    sendLocked(msg::kSignInStatus);
}

// After this a late status finds m_page null and draws nothing, and day() returns null.
void ActivitySevenLoginLayer::dropContent() {
    m_page = nullptr;
    m_signButton = nullptr;
    m_claimButton = nullptr;
}

DayCell* ActivitySevenLoginLayer::day(int dayIndex) const {
    return m_page ? dynamic_cast<DayCell*>(m_page->getChildByTag(dayTag(dayIndex))) : nullptr;
}

void ActivitySevenLoginLayer::uibuttonEvent(engine::Ref* sender, uint32_t) {
    // Only the two buttons are wired to this callback, so a sender other than the sign button is
    // the claim button.
    if (sender == m_signButton) {
        sendLocked(msg::kSignToday);
    } else {
        sendLocked(msg::kClaimWeek);
    }
}

void ActivitySevenLoginLayer::onReward(InputMessage* message) {
    GameScene::readRewardMsg(message);
    // The reward does not tell the new state of the week, so the marks and buttons wait for a
    // fresh status.
    sendLocked(msg::kSignInStatus);
}

void ActivitySevenLoginLayer::onStatus(InputMessage* message) {
    SignInStatus status = readSignInStatus(message);
    // Stored before the page test, so the price is updated even when there is no content left to
    // draw.
    s_makeUpCost = status.makeUpCost;
    if (!m_page) return;
    // Everything is drawn from this reply alone: an earlier one leaves no mark or caption behind.
    for (int k = 1; k <= 7; ++k) {
        DayCell* cell = day(k);
        if (!cell) continue;
        cell->setTodayStatus(status.isSigned(k));
        // With today = 3, days 1 and 2 turn grey and offer a make-up if unsigned, day 3 is yellow,
        // and days 4 to 7 are white; from today on there is no make-up button.
        if (k < status.today) {
            cell->setLabelColor(kPast);
            cell->setBtnStatus(!status.isSigned(k));
        } else {
            cell->setLabelColor(k == status.today ? kToday : kComing);
            cell->setBtnStatus(false);
        }
    }
    bool signedToday = status.isSigned(status.today);
    setClaimState(m_signButton, signedToday ? "已签到" : kSignCaption, !signedToday);
    // A bonus already claimed takes precedence over weeklyClaimable, so the button then stays
    // disabled whatever that flag says.
    if (status.weeklyClaimed) {
        setClaimState(m_claimButton, "已领取", false);
    } else {
        setClaimState(m_claimButton, kClaimCaption, status.weeklyClaimable);
    }
    drawRewards(status.dailyIcons, status.dailyCounts, kFirstDailyTag, kDailySlots, kDailyPoints);
    drawRewards(status.weeklyIcons, status.weeklyCounts, kFirstWeeklyTag, kWeeklySlots, kWeeklyPoints);
}

void ActivitySevenLoginLayer::drawRewards(const std::string& icons, const std::string& counts, int firstTag,
                                          int slots, const engine::Vec2* points) {
    // All the slots are emptied first, also those the new lists no longer fill; otherwise a
    // shorter list would leave old pictures standing.
    for (int k = 0; k < slots; ++k) m_page->removeAllChildrenByTag(firstTag + k);
    std::vector<std::string> keys =
        icons.empty() ? std::vector<std::string>() : getSubStringFromString(icons);
    std::vector<std::string> amounts = getSubStringFromString(counts);
    // Only so many places exist; rewards past them are not shown.
    for (int k = 0; k < slots && k < static_cast<int>(keys.size()); ++k) {
        // An empty key leaves its place bare; the later rewards keep their places, since key,
        // count and point share the index k.
        if (keys[k].empty()) continue;
        engine::Sprite* picture = place::sprite(m_page, fmt::format("item/{}.png", keys[k]),
                                                {.position = points[k], .z = 1, .tag = firstTag + k});
        // A picture without its count shows no number rather than a made-up one.
        if (k >= static_cast<int>(amounts.size()) || amounts[k].empty()) continue;
        // The count hangs on the picture, right-aligned 5 from its right edge, and so disappears
        // with it on the next redraw.
        place::label(picture, fmt::format("{}", toNumber(amounts[k])), kTextSize,
                     {.position = {picture->contentSize().width - 5, 2}, .anchor = {1, 0}});
    }
}
