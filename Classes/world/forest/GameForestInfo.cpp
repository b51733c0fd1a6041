/*
 * Draws one mine's panel in two parts: init sets the title and the rule once, and drawByData
 * redraws the rows, countdown and buttons from the fields. A change of state is therefore made by
 * setting fields and calling drawByData again. The end of the countdown takes that path through
 * owncdOverCallback.
 */
#include "world/forest/GameForestInfo.h"

#include <fmt/format.h>

#include "base/GameLabelTTF.h"
#include "common/Place.h"
#include "ui/UITimeLabel.h"

namespace {
constexpr float kTitleSize = 31.8f;
constexpr float kTextSize = 23.8f;
constexpr float kBoxX = 10, kBoxY = 80;
constexpr float kCaptionX = 10, kValueX = 136;
constexpr float kButtonY = 40;
// Narrower than the panel allows, so the rule stays clear of the close button.
constexpr float kRuleWidth = 370;
constexpr const char* kRule = "战胜当前矿产上的守卫或玩家后占领该矿产，十分钟内匿名占领获得的铜钱加倍。";
}  // namespace

bool GameForestInfo::init(std::string_view owner, int income, long long seconds, bool isMine, bool canOccupy,
                          bool canAnonymous, Selector selector) {
    // Comes first, since the title and frame used below belong to the base panel.
    if (!initInfoPanel(kEmblem)) return false;
    m_owner = owner;
    m_income = income;
    m_seconds = seconds;
    m_isMine = isMine;
    m_canOccupy = canOccupy;
    m_canAnonymous = canAnonymous;
    m_selector = std::move(selector);
    setTouchEnabled(true);
    engine::Label* title = titleLabel();
    title->setString("矿产");
    title->setColor(kTitleColor);
    title->setFontSize(kTitleSize);
    title->setAnchorPoint({0, 1});
    title->setPosition(150, 350);
    GameLabelTTF* rule = GameLabelTTF::create(kRule, place::kFont, kTextSize, kRuleWidth);
    rule->setAnchorPoint({0, 1});
    rule->setPosition(150, 310);
    frame()->addChild(rule);
    drawByData();
    return true;
}

GameForestInfo::~GameForestInfo() = default;

void GameForestInfo::drawByData() {
    // Whatever drawByData adds carries kBoxTag, so a redraw replaces it all; the title and rule
    // lack the tag and stay.
    frame()->removeAllChildrenByTag(kBoxTag);
    addRow(130, "矿产收入:", fmt::format("{}铜钱/每10分钟", m_income));
    addRow(90, "所属玩家:", m_owner);
    // An empty value draws the caption alone, leaving the value column to the countdown.
    addRow(50, "剩余时间:", "");
    // Only a running holding can end while the panel is open.
    UITimeLabel::Callback over;
    // After owncdOverCallback has set m_seconds to 0, the redrawn countdown gets no callback, so
    // the end is not reported again.
    if (m_seconds > 0) over = bindWeak(this, &GameForestInfo::owncdOverCallback);
    UITimeLabel* countdown = UITimeLabel::create(m_seconds, kNoValue, std::move(over));
    countdown->setFontSize(kTextSize);
    countdown->setAnchorPoint({0, 0.5f});
    countdown->setPosition(kBoxX + kValueX, kBoxY + 50);
    frame()->addChild(countdown, 1, kBoxTag);
    // One's own mine has two buttons, at a third and two thirds of the width; another's has one in
    // the middle.
    if (m_isMine) {
        addAction(1.f / 3, "放弃", true);
        addAction(2.f / 3, "匿名占领", m_canAnonymous);
    } else {
        addAction(0.5f, "占有", m_canOccupy);
    }
}

void GameForestInfo::addRow(float y, std::string_view caption, std::string_view value) {
    place::label(frame(), caption, kTextSize,
                 {.position = {kBoxX + kCaptionX, kBoxY + y}, .anchor = {0, 0.5f}, .tag = kBoxTag},
                 kCaptionColor);
    if (!value.empty()) {
        place::label(frame(), value, kTextSize,
                     {.position = {kBoxX + kValueX, kBoxY + y}, .anchor = {0, 0.5f}, .tag = kBoxTag});
    }
}

void GameForestInfo::addAction(float widthShare, std::string_view caption, bool enabled) {
    // All buttons share one selector, copied so that a redraw can use it again. GameForestLayer
    // tells them apart by caption, so a caption changed here must change there too.
    UIButtonObject* button = UIButtonObject::createDefault(this, m_selector, caption);
    button->setPosition(kWidth * widthShare, kButtonY + button->contentSize().height / 2 - 10);
    button->setEnabled(enabled, {});
    frame()->addChild(button, 1, kBoxTag);
}

void GameForestInfo::owncdOverCallback() {
    // Set before the redraw, which reads these fields: the mine now offers "占有" alone.
    m_seconds = 0;
    m_isMine = false;
    m_canOccupy = true;
    drawByData();
}
