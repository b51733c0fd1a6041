/*
 * Runs the window's life cycle, its messages and its touches. Entering registers the reply
 * handlers, builds empty panels and asks for one mode's information; the reply fills m_musician or
 * m_zither and then has the panels drawn. Buttons don't alter that data: they send a request, and
 * the replies to studying, advancing and buying talent ask for the musician's information again.
 * Dragging is the exception, moving icons at once and sending the order read back from their
 * positions.
 */
#include "general/music/GameMusicTheoryLayer.h"

#include <fmt/printf.h>

#include <algorithm>

#include "base/GameScene.h"
#include "common/GameBuyCommonLayer.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "general/music/GameMusicUpdateDialog.h"
#include "general/music/GameTaiGuUpdateDialog.h"
#include "general/music/MusiciansSkillSprite.h"
#include "ui/UICheckBox.h"
#include "ui/UIPanelBox.h"

namespace {

constexpr float kToast = 19.8f;
constexpr float kTipFontSize = 23;
constexpr float kIconScale = 0.9f;

// Doesn't own the window: init sets it and the destructor clears it.
GameMusicTheoryLayer* g_shared = nullptr;
// Owns the bare fallback, which is made at most once and used again whenever no real window
// exists.
engine::RefPtr<GameMusicTheoryLayer> g_bare;

void toast(const std::string& text) {
    GameScene::popMessage(text, kToast);
}

}  // namespace

GameMusicTheoryLayer* GameMusicTheoryLayer::create() {
    return engine::create<GameMusicTheoryLayer>();
}

bool GameMusicTheoryLayer::init() {
    engine::Size win = engine::Director::instance().winSize();
    if (!initWithConfig("乐理", win.width, win.height, true)) return false;
    setTouchEnabled(true);
    // Set only after the frame was built, so a failed init leaves the earlier shared window in
    // place.
    g_shared = this;
    return true;
}

GameMusicTheoryLayer::~GameMusicTheoryLayer() {
    // A newer window may already have taken the pointer, and the end of an older one must not
    // clear it.
    if (g_shared == this) g_shared = nullptr;
}

// The bare window has no panels, so its drawing methods return early while its readers still fill
// their data.
GameMusicTheoryLayer* GameMusicTheoryLayer::shareInstance() {
    if (g_shared) return g_shared;
    if (!g_bare) g_bare = engine::create<GameMusicTheoryLayer>(Bare{});
    g_shared = g_bare.get();
    return g_shared;
}

// ---- Building and leaving ----

void GameMusicTheoryLayer::onEnter() {
    GameDialogBase::onEnter();
    // Registered before the request below goes out, so that its reply finds a handler. onExit
    // clears them, which keeps a second entry from registering them twice.
    m_handlers.on(msg::kMusicianInfo, &GameMusicTheoryLayer::responeMusicianInfo);
    m_handlers.on({msg::kMusicStudy, msg::kMusicAdvance, msg::kMusicSkillOrder, msg::kMusicBuyTalent},
                  &GameMusicTheoryLayer::onMsg);
    m_handlers.on(msg::kZitherInfo, &GameMusicTheoryLayer::responeTaiGuYiQinInfo);
    buildPanels();
    // Back from under another screen the window asks for the mode it was showing: the zither
    // the player had open stays open.
    if (m_mode == kZitherMode) {
        requestTaiGuYiQinInfo();
    } else {
        requestMusicianInfo();
    }
}

void GameMusicTheoryLayer::onExit() {
    // Handlers go first so that no reply is handled once the panels are gone. The data, m_mode and
    // the tick are kept for the next entry.
    m_handlers.clear();
    closeTip();
    // Only the content goes: the frame and its close button stay for the next entry.
    for (engine::Node* panel :
         {static_cast<engine::Node*>(m_frameBox.get()), static_cast<engine::Node*>(m_left.get()),
          static_cast<engine::Node*>(m_right.get())}) {
        // The references are weak, so a panel that is already gone reads as null and is skipped.
        if (panel) panel->removeFromParent();
    }
    m_frameBox = nullptr;
    m_left = nullptr;
    m_right = nullptr;
    m_dragged = nullptr;
    m_marker = nullptr;
    GameDialogBase::onExit();
}

// With an inner size of 1000 x 600 the frame is 980 x 580, the left panel covers x 15 to 505 and
// the right one 510 to 980. The left panel has the higher z, so its content lies over the right
// one.
void GameMusicTheoryLayer::buildPanels() {
    engine::Size in = getInContentSize();
    UIPanelBox* box = UIPanelBox::create(in.width - 20, in.height - 20);
    box->setPosition(10, 10);
    addChild(box, 1);
    m_frameBox = box;
    UIPanelBox* right = UIPanelBox::create(in.width / 2 - 30, in.height - 40);
    right->setPosition(in.width / 2 + 10, 20);
    addChild(right, 2);
    m_right = right;
    UIPanelBox* left = UIPanelBox::create(in.width / 2 - 10, in.height - 40);
    left->setPosition(15, 20);
    addChild(left, 3);
    m_left = left;
}

// ---- Requests ----

void GameMusicTheoryLayer::requestMusicianInfo() {
    // The method is static, so the wanted mode is noted on the shared window, and before sending,
    // because the reply is checked against it.
    shareInstance()->m_askedMode = kMusicianMode;
    sendLocked(msg::kMusicianInfo);
}

void GameMusicTheoryLayer::requestTaiGuYiQinInfo() {
    shareInstance()->m_askedMode = kZitherMode;
    sendLocked(msg::kZitherInfo);
}

// count is 1 from the single button or an entry of kOneKeyCounts; the tick goes along as it stands
// at the moment of sending.
void GameMusicTheoryLayer::requestJinXiu(int count) {
    sendLocked(msg::kMusicStudy, m_checkBoxOn, count);
}

void GameMusicTheoryLayer::requestJinJie(int count) {
    sendLocked(msg::kMusicAdvance, m_checkBoxOn, count);
}

void GameMusicTheoryLayer::requestChangeSkillOrder() {
    // The order is read from the icons' positions, so they must already stand in their new places.
    sendLocked(msg::kMusicSkillOrder, getSkillOrder());
}

void GameMusicTheoryLayer::requestBuyTalent() {
    sendLocked(msg::kMusicBuyTalent);
}

// ---- Replies ----

void GameMusicTheoryLayer::responeMusicianInfo(InputMessage* message) {
    readMusiciansDto(m_musician, message);
    m_hasMusician = true;
    // The data is stored either way. If the player pressed the zither button before this reply
    // came, m_askedMode is already kZitherMode and nothing is redrawn.
    if (m_askedMode != kMusicianMode) return;
    closeTip();
    updateSkill(m_musician.skills);
    updateRightPanle(kMusicianMode);
}

void GameMusicTheoryLayer::responeTaiGuYiQinInfo(InputMessage* message) {
    readSwirePianoDto(m_zither, message);
    // The mirror case: the player has gone back to the musician, so the zither's data is only
    // stored.
    if (m_askedMode != kZitherMode) return;
    closeTip();
    updateSkill(m_zither.skills);
    updateRightPanle(kZitherMode);
}

void GameMusicTheoryLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kMusicStudy:
            toast("进修成功");
            requestMusicianInfo();
            break;
        case msg::kMusicAdvance:
            // This reply brings its own text, so the message shown is the one sent rather than a
            // fixed one.
            toast(message->getUTF8String());
            requestMusicianInfo();
            break;
        case msg::kMusicSkillOrder:
            // No new information is asked for, since the icons already stand in the order that was
            // sent.
            toast("技能顺序已更新");
            break;
        case msg::kMusicBuyTalent:
            toast("购买天赋成功");
            requestMusicianInfo();
            break;
        default:
            break;
    }
}

// ---- Buttons ----

void GameMusicTheoryLayer::onCheckBoxCallBack(engine::Ref* sender, uint32_t) {
    if (auto* box = dynamic_cast<UICheckBox*>(sender)) m_checkBoxOn = box->isOn();
}

void GameMusicTheoryLayer::onJinjieCallBack(engine::Ref*, uint32_t) {
    // Full stars mean the next step is an advance; before that the same button studies.
    if (m_musician.fullStars()) {
        requestJinJie(1);
    } else {
        requestJinXiu(1);
    }
}

void GameMusicTheoryLayer::onOneKeyClick(engine::Ref*, uint32_t) {
    bool advance = m_musician.fullStars();
    std::vector<std::string> options;
    // The chooser reports only an index, so the options must follow the order of kOneKeyCounts.
    for (int count : kOneKeyCounts) options.push_back(fmt::sprintf("%d 次", count));
    GameBuyCommonLayer* chooser = GameBuyCommonLayer::create(
        advance ? "一键进阶" : "一键进修", std::move(options), this, &GameMusicTheoryLayer::onOneKeyCallBack,
        advance ? "请选择进阶的次数" : "请选择进修的次数");
    GameLayerManager::addLayer(chooser, false);
}

void GameMusicTheoryLayer::onOneKeyCallBack(int index) {
    // A bad index returns before anything is sent or closed. Index 2, for example, stands for 50
    // rounds.
    if (index < 0 || index >= static_cast<int>(std::size(kOneKeyCounts))) return;
    int count = kOneKeyCounts[index];
    // Tested again at the moment of choice: if new data came while the chooser was open, the
    // request follows that data and not the chooser's title.
    if (m_musician.fullStars()) {
        requestJinJie(count);
    } else {
        requestJinXiu(count);
    }
    // Removes whichever layer is on top, taken to be the chooser, so nothing may be opened above
    // it before this line.
    GameLayerManager::removeToplayer(false);
}

void GameMusicTheoryLayer::addTianFuCallBack(engine::Ref*, uint32_t) {
    GameDialog::create(
        fmt::sprintf("是否花费<font color='#FFFF00'>%d元宝</font>元宝购买1天赋点?", m_musician.talentPrice),
        this, &GameMusicTheoryLayer::closeDialogCallBack);
}

void GameMusicTheoryLayer::closeDialogCallBack(bool yes) {
    // The answer is tested first, so a refusal never reaches the gold check. The price is read
    // again here, not remembered from the question.
    if (yes && GameLayerManager::checkGold(nullptr, m_musician.talentPrice)) requestBuyTalent();
}

void GameMusicTheoryLayer::onZitherButton(engine::Ref*, uint32_t) {
    // Only asks; the view changes when the reply arrives.
    requestTaiGuYiQinInfo();
}

void GameMusicTheoryLayer::onBackButton(engine::Ref*, uint32_t) {
    requestMusicianInfo();
}

void GameMusicTheoryLayer::onItemClick(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // Checked against the present list, because a reply that was stored without a redraw can leave
    // the buttons older than the data.
    if (!button || button->tag() < 0 || button->tag() >= static_cast<int>(m_musician.instruments.size()))
        return;
    if (engine::Sprite* marker = m_marker.get()) {
        float width = marker->contentSize().width;
        // Matches the marker to the button's width as shown: a button 120 wide at scale 1 and a
        // marker 80 wide give a scale of 1.5.
        if (width > 0) marker->setScale(button->contentSize().width * button->scaleX() / width);
        engine::Size size = button->contentSize();
        // Taking the middle in the button's own space and going through world coordinates works
        // whatever the button's anchor is.
        engine::Vec2 centre = button->convertToWorldSpace({size.width / 2, size.height / 2});
        marker->setPosition(marker->parent()->convertToNodeSpace(centre));
        marker->setVisible(true);
    }
    GameLayerManager::addLayer(GameMusicUpdateDialog::create("", m_musician.instruments[button->tag()]),
                               false);
}

void GameMusicTheoryLayer::updateTaiGuPanel(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || button->tag() < 0 || button->tag() >= static_cast<int>(m_zither.parts.size())) return;
    const PianoDto& part = m_zither.parts[button->tag()];
    // An activated part opens its upgrade dialog; one not yet activated gets a tip listing its
    // conditions, each marked as done or not.
    if (part.state != PianoDto::kNotActivated) {
        GameLayerManager::addLayer(GameTaiGuUpdateDialog::create("", part), false);
        return;
    }
    std::string conditions;
    for (const PianoConditionDto& c : part.conditions) {
        conditions += "<font color='#FFFF00'>" + c.text + "</font>(";
        conditions +=
            c.fulfilled ? "<font color='#00FF00'>完成</font>)\n" : "<font color='#FF0000'>未完成</font>)\n";
    }
    std::string text = fmt::sprintf(
        "<font color='#%X'>%s（%d/%d）</font>\n<font color='#%X'>%s\n\n激活条件：</font>\n%s<font "
        "color='#%X'>\n%s</font>",
        0xFFFF00, part.name, part.level, music::kPartTopLevel, 0xFF0000, "未激活", conditions, 0x00FF00,
        part.description);
    engine::Size size = button->contentSize();
    openTip(button->convertToWorldSpace({size.width / 2, size.height / 2}), text);
}

void GameMusicTheoryLayer::showInfoTip(engine::Ref* sender, uint32_t) {
    static const char* const kTips[] = {
        "<font "
        "color='#FFFF00'>"
        "通过进修，提升乐师经验，经验满则升星，每升1星可以获得1点天赋。满10星可以进阶，进阶成功可以获得额外天"
        "赋点。</font>",
        "<font "
        "color='#FFFF00'>"
        "使用天赋点学习乐器，精通不同的乐器能增加大量属性，同时可以领悟不同的乐师技能，激活技能格，从乐谱中拖"
        "动技能放置到下列技能格中，拖动图标改变技能施放顺序，合理布置技能施放顺序能有效提高家将的战斗能力。</"
        "font>",
        "<font color='#EEEEBB'>激活所有零件魔琴觉醒\n</font>觉醒后将领悟技能<font "
        "color='#00FF00'>【广陵止息曲】\n</font><font "
        "color='#FFFF00'>纷披灿烂，戈矛纵横。愿已消散于人间，随琴魔重现江湖。\n</font><font "
        "color='#00FF00'>对敌方全体造成固定伤害，并降低敌方所有防御20%，持续1回合。</font>"};
    auto* button = dynamic_cast<engine::Node*>(sender);
    // The size is cast to a signed type so that the comparison with the button's number stays
    // signed.
    if (!button || button->userData() < 0 || button->userData() >= static_cast<intptr_t>(std::size(kTips)))
        return;
    engine::Size size = button->contentSize();
    openTip(button->convertToWorldSpace({size.width / 2, size.height / 2}), kTips[button->userData()]);
}

// Takes world coordinates because callers measure inside different nodes; the tip is a child of
// this layer, so the point is converted here. Closing first keeps at most one tip open.
void GameMusicTheoryLayer::openTip(engine::Vec2 world, const std::string& text) {
    closeTip();
    GameDetailsInfoLayer* tip =
        GameDetailsInfoLayer::create(this, &GameMusicTheoryLayer::onCloseInfoLayer, convertToNodeSpace(world),
                                     text, contentSize(), kTipFontSize);
    if (tip) addChild(tip, 20);
    m_tip = tip;
}

void GameMusicTheoryLayer::closeTip() {
    // Does nothing when no tip is open, so callers need no test.
    if (GameDetailsInfoLayer* tip = m_tip.get()) tip->removeFromParent();
    m_tip = nullptr;
}

void GameMusicTheoryLayer::onCloseInfoLayer(engine::Ref*, uint32_t) {
    closeTip();
}

// ---- Dragging ----

void GameMusicTheoryLayer::registerWithTouchDispatcher() {
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// Null stands for a missing panel, a missing strip or an unused slot; the loops over the icons
// take it as the end.
MusiciansSkillSprite* GameMusicTheoryLayer::skillIcon(int index) const {
    engine::Node* strip = m_left ? m_left->getChildByTag(kSkillTag) : nullptr;
    return strip ? dynamic_cast<MusiciansSkillSprite*>(strip->getChildByTag(index)) : nullptr;
}

// Follows the mode on screen, not m_askedMode, which may already be ahead of it.
const std::vector<MusiciansSkillDto>& GameMusicTheoryLayer::shownSkills() const {
    return m_mode == kZitherMode ? m_zither.skills : m_musician.skills;
}

bool GameMusicTheoryLayer::onTouchBegan(engine::Touch* touch) {
    m_dragged = nullptr;
    for (int i = 0;; ++i) {
        MusiciansSkillSprite* icon = skillIcon(i);
        if (!icon) break;
        // boundingBox is in the strip's coordinates, so the touch is converted to those.
        engine::Vec2 at = icon->parent()->convertTouchToNodeSpace(touch);
        if (!icon->boundingBox().containsPoint(at)) continue;
        m_dragged = icon;
        m_dragStart = icon->position();
        const MusiciansSkillDto& skill = icon->getSkillDto();
        // Pressing shows the skill's description and the first movement closes it, so holding
        // still reads the tip and moving starts the drag.
        openTip(icon->parent()->convertToWorldSpace(icon->position()),
                fmt::sprintf("<font color='#%X'>%s</font> \n\n<font color='#%X'>%s</font> \n\n<font "
                             "color='#%X'>%s</font> \n\n<font color='#%X'>拖动图标改变技能施放顺序</font>",
                             0xFFFF00, skill.name, 0xFFFFFF, skill.line2, 0x00FF00, skill.line3, 0xA6A6A6));
        return true;
    }
    return false;
}

void GameMusicTheoryLayer::onTouchMoved(engine::Touch* touch) {
    MusiciansSkillSprite* icon = m_dragged.get();
    // Null if a reply rebuilt the strip during the drag; the touch then has no further effect.
    if (!icon) return;
    closeTip();
    icon->setPosition(icon->parent()->convertTouchToNodeSpace(touch));
}

void GameMusicTheoryLayer::onTouchEnded(engine::Touch* touch) {
    MusiciansSkillSprite* icon = m_dragged.get();
    m_dragged = nullptr;
    if (!icon) return;
    engine::Vec2 at = icon->parent()->convertTouchToNodeSpace(touch);
    MusiciansSkillSprite* target = nullptr;
    for (int i = 0; MusiciansSkillSprite* other = skillIcon(i); ++i) {
        // The dragged icon lies under the finger itself, so without the first test it could be
        // found as its own target.
        if (other != icon && other->boundingBox().containsPoint(at)) {
            target = other;
            break;
        }
    }
    if (target) {
        // The two icons swap places. This must come before the target moves, or the dragged icon
        // would land back on its own start. Only positions change; tags stay as they were.
        icon->setPosition(target->position());
        target->setPosition(m_dragStart);
        // Sent after both moves because the order is computed from x. A drop anywhere else puts
        // the icon back and sends nothing.
        requestChangeSkillOrder();
    } else {
        icon->setPosition(m_dragStart);
    }
    icon->setScale(kIconScale);
}

std::string GameMusicTheoryLayer::getSkillOrder() const {
    std::vector<MusiciansSkillSprite*> icons;
    for (int i = 0; MusiciansSkillSprite* icon = skillIcon(i); ++i) icons.push_back(icon);
    // Tags still give the old order after a swap, so x decides. With ids 11, 12, 13, 14 and the
    // first dropped on the fourth, the result is 14, 12, 13, 11. Equal x values keep their tag
    // order.
    std::stable_sort(icons.begin(), icons.end(),
                     [](const MusiciansSkillSprite* a, const MusiciansSkillSprite* b) {
                         return a->positionX() < b->positionX();
                     });
    // The smaller count guards against a strip and a list of different lengths, since the strip
    // shows at most kStripSlots icons.
    std::size_t count = std::min(icons.size(), shownSkills().size());
    std::vector<int> ids;
    for (std::size_t i = 0; i < count; ++i) ids.push_back(icons[i]->getSkillDto().id);
    return skillOrderText(ids);
}
