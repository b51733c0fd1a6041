/*
 * Builds the panel of one city from a details record that it copies, so it does not depend on the
 * caller's record afterwards. Init draws the heading and the left box, then chooses between the
 * ally and the hostile layout. Both layouts place their texts through the same caption and value
 * helper, and their buttons share one selector. In the hostile layout the attack button starts
 * disabled and the end of the protection countdown decides whether it opens.
 */
#include "world/area/GameAreaInfo.h"

#include <fmt/format.h>

#include "base/GameLabelTTF.h"
#include "common/Markup.h"
#include "common/Place.h"

namespace {
constexpr engine::Color3B kOwnerColor{255, 127, 0};
constexpr engine::Color3B kLevelColor{255, 255, 0};
constexpr int kCaptionRgb = 0xDCDC96;
constexpr float kOwnerSize = 31.8f;
constexpr float kTextSize = 23.8f;
constexpr float kBoxY = 80;
constexpr float kLeftBox = 10, kRightBox = 305;
constexpr float kCaptionX = 10, kValueX = 136;
constexpr float kUpperRow = 110, kLowerRow = 70;
constexpr float kApprenticeLift = 36;
constexpr float kButtonY = 40;

std::string orNone(std::string_view value) {
    return value.empty() ? std::string(WorldInfoPanel::kNoValue) : std::string(value);
}

// An empty list gives an empty text, which orNone then turns into the placeholder; two names give
// "A,B".
std::string joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) {
        if (!text.empty()) text += ',';
        text += name;
    }
    return text;
}
}  // namespace

bool GameAreaInfo::init(const CityInfoDto& info, Selector selector) {
    if (!initInfoPanel(kEmblem)) return false;
    // The helpers below read both members, so these must be set before any of them runs.
    m_info = info;
    m_selector = std::move(selector);
    setTouchEnabled(true);
    addHeading();
    addValue(kLeftBox, kUpperRow, "所属帮派:", m_info.legionName);
    addValue(kLeftBox, kLowerRow, "当前称号:", m_info.title);
    if (m_info.isAlly) {
        // From two apprentices on, both rows move up by 36 to leave room for names that wrap over
        // several lines.
        float lift = m_info.apprentices.size() > 1 ? kApprenticeLift : 0;
        addAllyBox(lift);
        if (m_info.isSelf) {
            // On the player's own city signing is always enabled; the other actions follow the
            // flags of the reply.
            addAction(0.5f, "签名", true);
        } else {
            addAction(0.25f, "写信", m_info.canMail);
            addAction(0.5f, "挑战", m_info.canChallenge);
            addAction(0.75f, "运镖", m_info.canEscort);
        }
    } else {
        addHostileBox();
    }
    return true;
}

GameAreaInfo::~GameAreaInfo() = default;

// The level stands right after the name, so the name's text and size must be set before its width
// is read. A name 120 wide puts the level at 150 + 120 + 10 = 280.
void GameAreaInfo::addHeading() {
    engine::Label* owner = titleLabel();
    owner->setString(m_info.ownerName);
    owner->setFontSize(kOwnerSize);
    owner->setColor(kOwnerColor);
    owner->setAnchorPoint({0, 1});
    owner->setPosition(150, 350);
    place::label(frame(), fmt::format("({})", m_info.level), kOwnerSize,
                 {.position = {owner->positionX() + owner->contentSize().width + 10, 350}, .anchor = {0, 1}},
                 kLevelColor);
    engine::Label* words = engine::Label::create(m_info.description, place::kFont, kTextSize,
                                                 engine::Size{400, 100}, engine::TextAlign::Left);
    words->setAnchorPoint({0, 1});
    words->setPosition(150, 310);
    frame()->addChild(words);
}

void GameAreaInfo::addValue(float boxX, float y, std::string_view caption, std::string_view value,
                            float wrapHeight) {
    if (!caption.empty()) {
        place::label(frame(), caption, kTextSize,
                     {.position = {boxX + kCaptionX, kBoxY + y}, .anchor = {0, 0.5f}}, kCaptionColor);
    }
    // A wrapped value hangs from its top edge while the caption is centred on the row, so it is
    // raised by half a text line and 2 more. For the lower row the caption sits at 150 and the
    // value's top at 163.9.
    if (wrapHeight > 0) {
        engine::Label* shown = engine::Label::create(orNone(value), place::kFont, kTextSize,
                                                     engine::Size{200, wrapHeight}, engine::TextAlign::Left);
        shown->setAnchorPoint({0, 1});
        shown->setPosition(boxX + kValueX, kBoxY + y + kTextSize / 2 + 2);
        frame()->addChild(shown);
        return;
    }
    place::label(frame(), orNone(value), kTextSize,
                 {.position = {boxX + kValueX, kBoxY + y}, .anchor = {0, 0.5f}});
}

void GameAreaInfo::addAllyBox(float lift) {
    addValue(kRightBox, kUpperRow + lift, "当前师傅:", m_info.masterName);
    std::string names = orNone(joined(m_info.apprentices));
    // With none or one the normal caption and value pair is enough; the value may wrap within 200
    // by 160.
    if (m_info.apprentices.size() < 2) {
        addValue(kRightBox, kLowerRow + lift, "当前徒弟:", names, 160);
        return;
    }
    // Several apprentices need the whole box: the caption runs into the names on one rich line.
    std::string text = markupColorRun(kCaptionRgb, "当前徒弟: ") + names;
    GameLabelTTF* line = GameLabelTTF::create(text, place::kFont, kTextSize, 270);
    line->setAnchorPoint({0, 1});
    line->setPosition(kRightBox + kCaptionX, kBoxY + kLowerRow + lift + kTextSize / 2 + 2);
    frame()->addChild(line);
}

void GameAreaInfo::addHostileBox() {
    addValue(kRightBox, kUpperRow, "敌对状态:", m_info.relationText);
    place::label(frame(), "保护时间:", kTextSize,
                 {.position = {kRightBox + kCaptionX, kBoxY + kLowerRow}, .anchor = {0, 0.5f}},
                 kCaptionColor);
    // The button must exist before the countdown: a protection already over ends it at once.
    m_attack = addAction(0.5f, "攻打", false);
    m_attack->setTag(kAttackTag);
    UITimeLabel* countdown = UITimeLabel::create(m_info.protectionSecondsLeft(), kNoValue, this,
                                                 &GameAreaInfo::unscheduleProtectCd);
    countdown->setFontSize(kTextSize);
    countdown->setAnchorPoint({0, 0.5f});
    countdown->setPosition(kRightBox + kValueX, kBoxY + kLowerRow);
    frame()->addChild(countdown);
}

// Added at order 1, above the texts that go into the frame at its default order. The height is
// known only once the button exists, so the position is set after creation: one 60 high lands at
// 40 + 30 - 10 = 60.
UIButtonObject* GameAreaInfo::addAction(float widthShare, std::string_view caption, bool enabled) {
    UIButtonObject* button = UIButtonObject::createDefault(this, m_selector, caption);
    button->setPosition(kWidth * widthShare, kButtonY + button->contentSize().height / 2 - 10);
    button->setEnabled(enabled, {});
    frame()->addChild(button, 1);
    return button;
}

// Runs when the countdown ends, which may be while addHostileBox is still creating it. The stored
// protection is cleared so that info() agrees with the screen. The end of protection alone does
// not open the button: the server's canAttack must be set too.
void GameAreaInfo::unscheduleProtectCd() {
    m_info.protectionMs = 0;
    if (m_attack) m_attack->setEnabled(m_info.canAttack, {});
}
