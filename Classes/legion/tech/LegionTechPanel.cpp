/*
 * Keeps the legion's skills as last received and draws one page of them as a three by three grid
 * above a pager bar. The list is asked for on the first entry and again after each acknowledged
 * donation; later entries redraw from the kept data. Pictures and buttons carry the skill's index
 * in the whole list, and their handlers turn it back into a skill through techAt. Leaving removes
 * the drawn nodes but keeps the data. The picked picture lives in the grid, so the details must be
 * closed before the grid goes.
 */
#include "legion/tech/LegionTechPanel.h"

#include <algorithm>
#include <optional>

#include <fmt/printf.h>

#include "base/CountedList.h"
#include "base/GameScene.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameLayerManager.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "legion/tech/LegionTechDonatePanel.h"
#include "legion/window/LegionFlags.h"
#include "legion/window/LegionMessages.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPageBox.h"
#include "ui/UIRadioGroup.h"
#include "ui/UISelectSprite.h"

namespace {
// Grid position k has tag 500 + k, so 500 to 508 on a page; box() finds it by that tag.
constexpr int kBoxTagBase = 500;
constexpr engine::Color3B kYellow{0xFF, 0xFF, 0};
constexpr engine::Color3B kNoteGrey{0xA6, 0xA6, 0xA6};
constexpr float kDetailsFontSize = 23;

// A sprite may have a texture but no display frame; a frame is then built from its texture
// rectangle, with the rotation kept. Null when there is no sprite or nothing to build from.
engine::SpriteFrame* frameOf(engine::Sprite* sprite) {
    if (!sprite) return nullptr;
    if (engine::SpriteFrame* frame = sprite->displayFrame()) return frame;
    if (!sprite->texture()) return nullptr;
    return engine::SpriteFrame::create(sprite->texture(), sprite->textureRect(),
                                       sprite->isTextureRectRotated());
}

// Id 3 gives tech/03.png; ids outside 1 to 10 share one fallback picture.
std::string pictureOf(int techId) {
    return techId >= 1 && techId <= 10 ? fmt::sprintf("tech/%02d.png", techId) : "1_52.png";
}
}  // namespace

LegionTechPanel* LegionTechPanel::create(engine::Size size) {
    return engine::create<LegionTechPanel>(size);
}

bool LegionTechPanel::initLayer(engine::Size size) {
    if (!engine::Layer::init()) return false;
    setContentSize(size);
    m_defaultTech.m_techName = "未设置";
    return true;
}

void LegionTechPanel::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on({msg::kLegionTechs, msg::kLegionDonate, msg::kLegionDefaultTech}, &LegionTechPanel::onMsg);
    // onExit removed the bar and the grid, so even a loaded list has to be drawn again. Until the
    // first list has been read, each entry asks for it.
    if (m_loaded) {
        draw();
    } else {
        sendLocked(msg::kLegionTechs);
    }
}

void LegionTechPanel::onExit() {
    m_handlers.clear();
    // Must come before the grid is removed, because it still switches off the picked picture
    // inside it. The pointers are cleared afterwards, as removal may free their nodes.
    closeDetails();
    if (m_bar) m_bar->removeFromParent();
    if (m_grid) m_grid->removeFromParent();
    m_bar = m_grid = nullptr;
    m_pickedIcon = nullptr;
    engine::Layer::onExit();
}

void LegionTechPanel::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kLegionTechs:
            readTechs(message);
            draw();
            break;
        case msg::kLegionDonate:
            // A donation changes the totals shown here, so the whole list is fetched again rather
            // than adjusted in place.
            sendLocked(msg::kLegionTechs);
            // Marks the member list as out of date, since it shows contributions;
            // LegionMemberPanel lowers the flag when it asks for a new list.
            LegionMember_hasLoadNew = true;
            GameScene::popMessage("捐献成功!");
            break;
        case msg::kLegionDefaultTech: {
            // The acknowledgement names no skill: it is the one its request asked for, not the
            // skill picked since.
            std::optional<int> asked = m_defaultAsks.answer();
            // No noted request means there is no skill to mark, so neither the message nor the
            // flags change.
            if (!asked) break;
            GameScene::popMessage("设置默认捐献成功");
            markDefault(*asked);
            // The switches of the boxes follow the new default.
            if (m_grid) drawGrid();
            break;
        }
        default:
            break;
    }
}

void LegionTechPanel::readTechs(InputMessage* message) {
    readCountedList(m_techs, message, readLegionTechDto);
    m_donatedToday = message->getInt32();
    m_dailyLimit = message->getInt32();
    m_techCount = static_cast<int>(m_techs.size());
    // Rounds up: 9 skills make 17 / 9 = 1 page, 10 make 18 / 9 = 2, and an empty list still counts
    // as one page.
    m_pageCount = std::max(1, (m_techCount + kPerPage - 1) / kPerPage);
    // A reload keeps the player on the same page unless the list has become too short for it.
    m_page = std::clamp(m_page, 1, m_pageCount);
    // Reset first, because the new list may flag no skill and the old default would otherwise
    // remain. If several are flagged, the last one is taken.
    m_defaultTech = LegionTechDto{};
    m_defaultTech.m_techName = "未设置";
    for (const LegionTechDto& tech : m_techs) {
        if (tech.m_techFlag) m_defaultTech = tech;
    }
    m_loaded = true;
}

// Moves the flag within the kept list, so a new default needs no reload. Comparing each skill also
// clears the previous one.
void LegionTechPanel::markDefault(int techId) {
    for (LegionTechDto& tech : m_techs) {
        tech.m_techFlag = tech.m_techId == techId;
        if (tech.m_techFlag) m_defaultTech = tech;
    }
}

// number counts through the whole list, not the page. On page 2, grid position 3 is number 9 + 3 =
// 12; with 12 skills that is past the end, so the result is null and the box stays empty.
const LegionTechDto* LegionTechPanel::techAt(int number) const {
    if (number < 0 || number >= static_cast<int>(m_techs.size())) return nullptr;
    return &m_techs[number];
}

void LegionTechPanel::draw() {
    drawBar();
    drawGrid();
}

void LegionTechPanel::drawBar() {
    if (m_bar) m_bar->removeFromParent();
    m_bar =
        look::pagerBar(this, m_page, m_pageCount, UIPageBox::Selector(this, &LegionTechPanel::controlPage));
    look::captionValue(m_bar, "今日捐献限制", fmt::sprintf("%d/%d", m_donatedToday, m_dailyLimit), 345, 40);
    place::label(m_bar, "[设为默认]说明：摇钱时有一定几率额外捐献给该默认技能成长", place::kToastSize,
                 {.position = {205, 10}, .anchor = {0, 0.5f}}, kNoteGrey);
}

void LegionTechPanel::drawGrid() {
    // The picked picture is about to go with the old grid, so it is switched off and forgotten
    // while it still exists.
    closeDetails();
    m_pickedIcon = nullptr;
    if (m_grid) m_grid->removeFromParent();
    engine::Size size = contentSize();
    engine::Size area{size.width, size.height - 80};
    m_grid = engine::Node::create();
    m_grid->setContentSize(area);
    m_grid->setPosition(0, 80);
    addChild(m_grid);
    // Each grid gets its own group, so pictures of the page before have no part in the new
    // selection.
    m_pictures = engine::RefPtr<UIRadioGroup>(UIRadioGroup::create());
    // Three boxes across need four gaps of 10, hence 40: an area 640 wide gives boxes of 200 at x
    // 10, 220 and 430. Down the page there are three gaps, hence 30, and the lowest row rests on
    // the bottom edge of the area.
    engine::Size boxSize{(area.width - 40) / 3, (area.height - 30) / 3};
    for (int k = 0; k < kPerPage; ++k) {
        int row = k / 3, column = k % 3;
        engine::Vec2 at{(boxSize.width + 10) * column + 10,
                        area.height - boxSize.height - 10 - (boxSize.height + 10) * row};
        engine::Node* box = look::framedBox(m_grid, boxSize, at);
        box->setTag(kBoxTagBase + k);
        drawBox(box, (m_page - 1) * kPerPage + k);
    }
}

engine::Node* LegionTechPanel::box(int k) const {
    return m_grid ? m_grid->getChildByTag(kBoxTagBase + k) : nullptr;
}

void LegionTechPanel::drawBox(engine::Node* box, int number) {
    const LegionTechDto* tech = techAt(number);
    if (!tech) return;
    engine::Size size = box->contentSize();
    UISelectSprite* picture = UISelectSprite::create(frameOf(place::sprite(pictureOf(tech->m_techId))), this,
                                                     &LegionTechPanel::controlPick, number);
    picture->setGroup(m_pictures.get());
    picture->setPosition(picture->contentSize().width / 2 + 20, size.height / 2);
    box->addChild(picture);
    place::label(box, fmt::sprintf("%s%d级", tech->m_techName, tech->m_techLevel), place::kTextSize,
                 {.position = {size.width - 150, size.height - 10}, .anchor = {0, 1}}, kYellow);
    UIButtonObject* makeDefault =
        UIButtonObject::createDefault(this, &LegionTechPanel::controlDefault, "设为默认");
    makeDefault->setTag(number);
    makeDefault->setPosition(size.width - 80, 90);
    // The current default cannot be set again; its button stays disabled until another skill takes
    // the flag and the grid is redrawn.
    makeDefault->setEnabled(!tech->m_techFlag, "");
    box->addChild(makeDefault);
    UIButtonObject* donate = UIButtonObject::createDefault(this, &LegionTechPanel::controlDonate, "捐献");
    donate->setTag(number);
    donate->setPosition(size.width - 80, 35);
    // Judged by the totals of the last list, which the reload after each donation renews.
    donate->setEnabled(m_donatedToday < m_dailyLimit, "");
    box->addChild(donate);
}

void LegionTechPanel::controlPage(engine::Ref*, int page) {
    m_page = std::clamp(page, 1, m_pageCount);
    // Only the grid is rebuilt; the bar holds the pager that this call comes from.
    drawGrid();
}

void LegionTechPanel::controlPick(engine::Ref* sender, uint32_t) {
    auto* picture = dynamic_cast<UISelectSprite*>(sender);
    const LegionTechDto* tech = picture ? techAt(picture->getValue()) : nullptr;
    if (!tech) return;
    // Must run before m_pickedIcon is set, or it would switch off the new picture. It also removes
    // the earlier details, which use the same tag.
    closeDetails();
    m_pickedIcon = picture;
    m_pendingTechId = tech->m_techId;
    // The text is markup, so the skill's name and description are escaped and only the tags
    // written here take effect.
    std::string text = fmt::sprintf(
        "<font color='#FFFF00'>%s</font>(%d级)\n<font color='#00FF00'>限制:%s%d级</font>\n<font "
        "color='#00FF00'>捐献:%d/%d</font>\n<font color='#FFFFFF'>说明:%s</font>",
        markupEscape(tech->m_techName), tech->m_techLevel, tech->m_techFlag ? "帮主等级" : "帮派等级",
        tech->m_techInt3, tech->m_techInt1, tech->m_techInt2, markupEscape(tech->m_techText));
    // The picture sits in a box within the grid while the details are a child of the panel, so the
    // point, 200 to the right of the picture's centre, goes through world space.
    engine::Vec2 at = picture->convertToWorldSpace(
        {picture->contentSize().width / 2 + 200, picture->contentSize().height / 2});
    engine::Vec2 inPanel = convertToNodeSpace(at);
    GameDetailsInfoLayer* details =
        GameDetailsInfoLayer::create(this, &LegionTechPanel::controlCloseDetails, inPanel, text,
                                     GameDetailsInfoLayer::kTipWidth, kDetailsFontSize);
    addChild(details, kDetailsZ, kDetailsTag);
}

void LegionTechPanel::controlCloseDetails(engine::Ref*, uint32_t) {
    closeDetails();
}

// Also called when nothing is open: the picture is then skipped and no child has the tag. When
// m_pickedIcon is set it must still be alive.
void LegionTechPanel::closeDetails() {
    if (m_pickedIcon) {
        m_pickedIcon->setOn(false);
        m_pickedIcon->changeSelect();
    }
    m_pickedIcon = nullptr;
    removeAllChildrenByTag(kDetailsTag);
}

void LegionTechPanel::controlDefault(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const LegionTechDto* tech = button ? techAt(button->tag()) : nullptr;
    if (!tech) {
        GameScene::popMessage("请选择你要设置的技能");
        return;
    }
    m_pendingTechId = tech->m_techId;
    // The id is passed as the note for the reply and as the request's field. Flags and buttons
    // change only when the acknowledgement arrives.
    m_defaultAsks.askLocked(m_pendingTechId, m_pendingTechId);
}

void LegionTechPanel::controlDonate(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    const LegionTechDto* tech = button ? techAt(button->tag()) : nullptr;
    if (!tech) {
        GameScene::popMessage("请选择你要捐赠的技能");
        return;
    }
    if (tech->m_techId <= 0) return;
    // The dialog works with the limit and today's total as they are at this moment; a list that
    // arrives while it is open does not change them.
    GameLayerManager::addLayer(
        LegionTechDonatePanel::create(tech->m_techId, tech->m_techName.c_str(), m_dailyLimit, m_donatedToday),
        false);
}
