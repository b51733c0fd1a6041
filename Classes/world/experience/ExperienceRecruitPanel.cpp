/*
 * Lays out an offered general beside the figures of the one the player owns, with a button to hire
 * and one to decline. init builds everything once under the base panel's frame, with addRow
 * drawing the table line by line, and both buttons report to the caller's selector. onEnter deals
 * with the world guide, which needs the hire button's place on the screen.
 */
#include "world/experience/ExperienceRecruitPanel.h"

#include <fmt/format.h>

#include "base/util/QualityColor.h"
#include "common/Place.h"
#include "engine/render/TextureCache.h"
#include "world/worldmap/WorldMapGuide.h"

namespace {
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kCaption{220, 220, 150};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
constexpr float kTextSize = 23.8f;
constexpr const char* kNote = "当家将馆已拥有此家将时,选择招募则在覆盖时继承原家将50%的经验值。";
constexpr const char* kNobody = "head/nonePeople.png";
}  // namespace

bool ExperienceRecruitPanel::init(const ComparisonGeneralDto& offer, const Selector& selector) {
    // The base panel has to succeed first, since the pictures, labels and buttons below are
    // attached to its frame.
    if (!initInfoPanel("")) return false;
    setTouchEnabled(true);
    const GeneralDto& g = offer.general;
    std::string head = fmt::format("head/{}.png", g.m_headImage);
    // A missing portrait is replaced by the placeholder before the sprite is made from the path.
    if (engine::TextureCache::instance().isMissing(head)) head = kNobody;
    place::sprite(frame(), head, {.position = {20, kHeight - 20}, .anchor = {0, 1}, .z = 1});
    engine::Label* note =
        engine::Label::create(kNote, place::kFont, 19.8f, engine::Size{140, 200}, engine::TextAlign::Left);
    // Anchored at its top left, the 140 by 200 box spans x 20 to 160 and y 240 down to 40, which
    // keeps it left of the captions.
    note->setAnchorPoint({0, 1});
    note->setPosition(20, 240);
    frame()->addChild(note);
    engine::Label* name =
        place::label(frame(), g.m_name, 31.8f, {.position = {160, 330}, .anchor = {0, 0.5f}}, kOrange);
    // The level follows the name's measured width: a name 95 wide puts it at x = 255.
    place::label(frame(), fmt::format("({})", g.m_level), 31.8f,
                 {.position = {160 + name->contentSize().width, 330}, .anchor = {0, 0.5f}}, kYellow);
    place::label(frame(), "已拥有", kTextSize, {.position = {420, 290}, .anchor = {0, 0.5f}}, kYellow);
    // The job, like the last row, is not compared, so its two zeros are never drawn.
    addRow(290, "职业", g.m_job, 0, false, 0);
    // The value shows the quality and the aptitude together, but the arrow weighs the aptitude
    // alone.
    addRow(250, "资质", fmt::format("{}({})", getQualityName(g.m_quality), g.m_aptitude), offer.ownedAptitude,
           true, g.m_aptitude, getQualityColor(g.m_quality));
    addRow(210, "武力", fmt::format("{} ({}~{})", g.m_force, g.m_forceMin, g.m_forceMax), offer.ownedForce,
           true, g.m_force);
    addRow(170, "内力", fmt::format("{} ({}~{})", g.m_inner, g.m_innerMin, g.m_innerMax), offer.ownedInner,
           true, g.m_inner);
    addRow(130, "灵力", fmt::format("{} ({}~{})", g.m_spirit, g.m_spiritMin, g.m_spiritMax),
           offer.ownedSpirit, true, g.m_spirit);
    addRow(90, "心法", fmt::format("{}重 {}层", g.m_heartGrade, g.m_heartLayer), 0, false, 0);

    m_hire = UIButtonObject::createDefault(this, selector, "招募");
    m_hire->setTag(kHireTag);
    // The middle of a button 50 high lies at 40 + 25 - 20 = 45. The decline button copies this
    // height, so the hire button must be placed first.
    m_hire->setPosition(kWidth / 3, 40 + m_hire->contentSize().height / 2 - 20);
    frame()->addChild(m_hire, 2, kHireTag);
    UIButtonObject* decline = UIButtonObject::createDefault(this, selector, "放弃");
    decline->setPosition(kWidth * 2 / 3, m_hire->positionY());
    frame()->addChild(decline, 2, kDeclineTag);
    return true;
}

ExperienceRecruitPanel::~ExperienceRecruitPanel() = default;

// Draws one line of the table at height y. The caption ends at x 216 and the value starts at 220,
// so the columns line up whatever the text lengths; owned and mine matter only when compare is
// true.
void ExperienceRecruitPanel::addRow(float y, std::string_view caption, std::string_view value, int owned,
                                    bool compare, int mine, engine::Color3B color) {
    place::label(frame(), caption, kTextSize, {.position = {216, y}, .anchor = {1, 0.5f}}, kCaption);
    place::label(frame(), value, kTextSize, {.position = {220, y}, .anchor = {0, 0.5f}}, color);
    if (!compare) return;
    place::label(frame(), fmt::format("{}", owned), kTextSize, {.position = {420, y}, .anchor = {0, 0.5f}});
    // An owned figure of 0 is printed but gets no arrow. Otherwise an offered 70 against an owned
    // 80 gives a red down arrow, while 80 or more gives a green up arrow.
    if (owned > 0) {
        bool worse = mine < owned;
        place::label(frame(), worse ? "↓" : "↑", kTextSize, {.position = {400, y}, .anchor = {0.5f, 0.5f}},
                     worse ? kRed : kGreen);
    }
}

void ExperienceRecruitPanel::onEnter() {
    WorldInfoPanel::onEnter();
    // The guide centres its hole on the point: the button's middle.
    if (m_hire) {
        // Taken from the button's own space to world space, so the point holds wherever the frame
        // stands.
        worldguide::setRect(kHireGuideRect, m_hire->convertToWorldSpace({m_hire->contentSize().width / 2,
                                                                         m_hire->contentSize().height / 2}));
    }
    // Comes after the rectangle is set, so the guide opens with the button's place known. It opens
    // only at step 15, and not on top of a guide already showing.
    if (!worldguide::showing() && worldguide::step() == 15) worldguide::showStepGuide();
}
