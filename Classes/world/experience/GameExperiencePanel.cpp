/*
 * Builds the panel in init from one army's details: picture with badge, title and level, six
 * caption-and-value rows, then the buttons. The caller supplies what the attack button does, while
 * the help button runs controlFigtHelp, which uses the asker given to setHelpAsker or else sends
 * the request itself. init also hands the share text over, and both that and the later help
 * request read m_details, so the copy is taken early. On entering the scene while a guide is
 * showing, the panel reports where its attack button is and moves the guide on.
 */
#include "world/experience/GameExperiencePanel.h"

#include <fmt/format.h>

#include "base/util/QualityColor.h"
#include "common/Place.h"
#include "common/Request.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/platform/ZorpHelper.h"
#include "world/worldmap/WorldMapGuide.h"

namespace {
constexpr engine::Color3B kOrange{255, 127, 0};
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kCaption{220, 220, 150};
constexpr float kTextSize = 23.8f;
// Base height of the rows: addRow adds its y to it, so the rows at 130, 90 and 50 land at 210, 170
// and 130 in the frame.
constexpr float kBoxY = 80;
constexpr float kLeftBox = 10, kRightBox = 305;
constexpr const char* kPassedBadge = "experience/npc/dt_wl_yzf.png";
constexpr const char* kOpenBadge = "experience/npc/dt_wl_ktz.png";
}  // namespace

std::string chiefShareText(std::string_view chief) {
    return fmt::format("我在武侠江湖中击败了{}，一统江湖指日可待！快来与我并肩闯荡江湖吧！", chief);
}

bool GameExperiencePanel::init(const StructExperiencNPCDetails& details, Selector attack) {
    if (!initInfoPanel("")) return false;
    m_details = details;
    setTouchEnabled(true);
    engine::Sprite* head = engine::Sprite::create(fmt::format("head/{}.png", details.headImage));
    engine::Size size = head->contentSize();
    // Half the size is added because the position is the picture's centre: a picture 100 wide sits
    // at x 90, which puts its left edge at 40.
    head->setPosition(40 + size.width / 2, kHeight - 40 - size.height / 2);
    frame()->addChild(head, 1);
    place::sprite(head, details.passed ? kPassedBadge : kOpenBadge, {.position = {-10, 20}});

    engine::Label* title = titleLabel();
    title->setString(details.name);
    title->setColor(kOrange);
    title->setAnchorPoint({0, 1});
    title->setPosition(150, 350);
    // Starts where the name ends, so the name must already be set when the title's width is read
    // here.
    place::label(frame(), fmt::format("({}级)", details.level), 31.8f,
                 {.position = {150 + title->contentSize().width, 350}, .anchor = {0, 1}}, kYellow);
    engine::Label* words = engine::Label::create(details.description, place::kFont, kTextSize,
                                                 engine::Size{400, 80}, engine::TextAlign::Left);
    words->setAnchorPoint({0, 1});
    words->setPosition(150, 300);
    frame()->addChild(words);

    engine::Color3B white = engine::colors::kWhite;
    addRow(kLeftBox, 130, "队伍类型:", npcTypeName(details.type), getColorByNPCType(details.type));
    // With a limit of 5 and 3 fights remaining this reads 3/5; a limit of 0 or less means there is
    // none to show.
    addRow(kLeftBox, 90, "数量限制:",
           details.limit > 0 ? fmt::format("{}/{}", details.remaining, details.limit) : std::string(kNoValue),
           white);
    addRow(kLeftBox, 50, "消耗精力:", fmt::format("{}", details.energyCost), white);
    addRow(kRightBox, 130, "获得铜钱:", fmt::format("{}", details.coinReward), white);
    addRow(kRightBox, 90, "获得修为:", fmt::format("{}", details.cultivationReward), white);
    if (details.dropName.empty()) {
        addRow(kRightBox, 50, "掉落物品:", kNoValue, white);
    } else {
        addRow(kRightBox, 50, "掉落物品:", details.dropName, getQualityColor(details.dropQuality));
    }
    share();

    bool forced = details.forcedOnly();
    m_attack = UIButtonObject::createDefault(this, std::move(attack), forced ? "强攻" : "攻击");
    // A master's panel has no help button, so its attack button stands in the middle; otherwise
    // the two buttons stand 140 from either edge.
    m_attack->setPosition(details.type == kNpcMaster ? kWidth / 2 : 140,
                          40 + m_attack->contentSize().height / 2 - 20);
    m_attack->setEnabled(details.attackEnabled, {});
    frame()->addChild(m_attack, 1);
    if (forced) {
        // The price is placed from the button's box, so this has to follow setPosition.
        engine::Rect box = m_attack->boundingBox();
        place::label(frame(), fmt::format("需花费{}元宝", details.goldCost), 19.8f,
                     {.position = {box.maxX() + 5, box.midY()}, .anchor = {0, 0.5f}}, kOrange);
    }
    if (details.type != kNpcMaster) {
        UIButtonObject* help =
            UIButtonObject::createDefault(this, &GameExperiencePanel::controlFigtHelp, "挑战帮助");
        help->setPosition(kWidth - 140, m_attack->positionY());
        frame()->addChild(help, 1);
    }
    return true;
}

GameExperiencePanel::~GameExperiencePanel() = default;

void GameExperiencePanel::addRow(float boxX, float y, std::string_view caption, std::string_view value,
                                 engine::Color3B color) {
    place::label(frame(), caption, kTextSize, {.position = {boxX + 10, kBoxY + y}, .anchor = {0, 1}},
                 kCaption);
    place::label(frame(), value, kTextSize, {.position = {boxX + 136, kBoxY + y}, .anchor = {0, 1}}, color);
}

void GameExperiencePanel::share() {
    ZorpHelper* zorp = ZorpHelper::ShareInstance();
    if (!zorp) return;
    if (m_details.type == kNpcChief) {
        zorp->setShareStr(chiefShareText(m_details.name));
        zorp->setIsComplete(m_details.passed);
    } else {
        zorp->setShareStr("");
    }
}

// The button's place is converted here and not in init, because world coordinates depend on the
// parents the panel gets only when it is added. The rectangle is set before the guide advances, so
// the next step finds it.
void GameExperiencePanel::onEnter() {
    WorldInfoPanel::onEnter();
    if (worldguide::showing() && m_attack) {
        // The guide centres its hole on the point: the button's middle.
        worldguide::setRect(kAttackGuideRect,
                            m_attack->convertToWorldSpace(
                                {m_attack->contentSize().width / 2, m_attack->contentSize().height / 2}));
        GameGuideLayer::toShowNextGuide(0);
    }
}

void GameExperiencePanel::controlFigtHelp(engine::Ref*, uint32_t) {
    if (m_askHelp) {
        m_askHelp(m_details.number());
    } else {
        sendLocked(msg::kExperienceHelp, m_details.number());
    }
}
