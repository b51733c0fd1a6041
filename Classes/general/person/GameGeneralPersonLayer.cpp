/*
 * Shows one general at a time, with portrait, worn pieces, figures and action buttons, beside a
 * scrolling column of seats that picks who is shown. The page edits the caller's list in place and
 * remembers its selection as ids, looked up again at each use. Selecting a seat paints a full
 * record or requests it when only a simple one is held. Equipment changes touch the record when
 * the server answers, using what was noted at the request. Drawing exists between onEnter and
 * onExit, while the list and the selection outlast it.
 */
#include "general/person/GameGeneralPersonLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>

#include "base/BindWeak.h"
#include "base/CountedList.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/InputMessage.h"
#include "base/util/QualityColor.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "general/generals/GeneralMessages.h"
#include "general/person/GeneralNode.h"
#include "general/rebirth/GameGeneralRebirthLayer.h"
#include "general/useequip/GameGeneralUseEquipLayer.h"
#include "general/washmarrow/GameGeneralWashMarrowLayer.h"
#include "item/divineskill/GameDestroySkillLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelBox.h"
#include "ui/UIPopMenuLayer.h"
#include "ui/UIRadioGroup.h"

namespace {
constexpr const char* kSeatFrame = "1_52.png";
constexpr const char* kLockedSeatFrame = "1_53.png";
constexpr const char* kNoPortrait = "head/nonePeople.png";
constexpr const char* kStarFrame = "1_20.png";
constexpr float kSeatColumnWidth = 96;
// Serves twice: as the least number of rows the column is tall, and as the seat count below which
// a locked seat is drawn after the last one.
constexpr int kMinSeatRows = 7;
constexpr float kSmall = 19.8f, kText = 23.8f, kName = 31.8f, kMenuFont = 47;
constexpr float kTipWidth = 310, kTipFont = 23;
constexpr float kStarSize = 32;
constexpr float kValueWidth = 110;
constexpr engine::Color3B kRed{255, 0, 0}, kYellow{255, 255, 0}, kCaption{220, 220, 150};
constexpr int kWeaponType = 1;
// Guide anchors of this page.
constexpr int kWeaponSlotAnchor = 11, kEquipListAnchor = 12, kPutOnAnchor = 13;
// Tags of children inside the equipment dialog, looked up to place the guide's pointers. They have
// to match the tags GameGeneralUseEquipLayer gives its nodes, otherwise the anchors are not set.
constexpr int kDialogFirstCellTag = 1000, kDialogPutOnTag = 3000;

constexpr const char* kDismissQuestion =
    "是否确认解聘该家将？（解聘后装备将会放入背包，家将等级不变也会回到聚贤阁对应的家将列表中，方便你再次招募"
    "）";
constexpr const char* kReincarnateQuestion =
    "转生会提高家将的初始心法等级，同时家将等级会回到1级，是否确认转生？";
constexpr const char* kPowerHelp =
    "战力为家将当前装备的战斗力综合指数，可通过打造装备、镶嵌宝石的方式提升。\n"
    "装备品质由低到高分为白、绿、蓝、黄、红，紫，品质越高的装备，战力提升潜力越高，因此多多的获得高品质装备进"
    "行打造吧。";

void toast(std::string_view text) {
    GameScene::popMessage(text, kSmall);
}

bool guideUp() {
    return GameNewbieGuideManager::hasTopLayer();
}

engine::Vec2 worldCentre(engine::Node* node) {
    engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// Up to 9999 the number is written out; from 10000 it is counted in 万, so 12500 gives "1.25万". The
// g format keeps six significant digits, so 1234567 gives "123.457万".
std::string prestigeText(int prestige) {
    if (prestige > 9999) return fmt::format("{:g}万", prestige / 10000.0);
    return fmt::format("{}", prestige);
}

// The power after a piece comes or goes; the server's figures are not trusted to stay in range.
int powerPlus(int power, long long change) {
    // The sum is made in 64 bits, because adding in int could overflow before the clamp sees it. A
    // power of 2147483647 plus 1 stays 2147483647.
    long long sum = static_cast<long long>(power) + change;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The page's texts are of three unrelated label classes, so the class is found by casting. A null
// node fails all three casts and nothing is written, which lets callers skip a check.
void setText(engine::Node* parent, int tag, std::string_view text) {
    engine::Node* node = parent->getChildByTag(tag);
    if (auto* box = dynamic_cast<GameTTFLabelTextSprite*>(node)) {
        box->setString(text);
    } else if (auto* label = dynamic_cast<engine::Label*>(node)) {
        label->setString(text);
    } else if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(node)) {
        atlas->setString(text);
    }
}
}  // namespace

// Shared by all instances of the page; onDismissMsg raises it once a dismissal is answered.
bool GameGeneralPersonLayer::m_isDismissGeneral = false;

GameGeneralPersonLayer* GameGeneralPersonLayer::create(engine::Size size) {
    return engine::create<GameGeneralPersonLayer>(size);
}

// Sets geometry and the handlers that last as long as the page; no child is made here, since
// onEnter builds the drawing afresh on each showing.
bool GameGeneralPersonLayer::init(engine::Size size) {
    if (!engine::Layer::init()) return false;
    m_size = size;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    // Centre of the portrait, and the origin for most of the layout's offsets. The 100 leaves room
    // for the seat column at the right: a page of 800 by 600 gives (350, 380).
    m_centre = {(size.width - 100) / 2, size.height / 2 + 80};
    // These two replies are registered once and are not dropped by onExit, so an answer that comes
    // while the page is out of the scene still updates its state.
    m_lifeHandlers.on(msg::kGeneralReincarnate, &GameGeneralPersonLayer::onReincarnationMsg);
    m_lifeHandlers.on(msg::kGeneralDismiss, &GameGeneralPersonLayer::onDismissMsg);
    return true;
}

GameGeneralPersonLayer::~GameGeneralPersonLayer() = default;

// ---- Entering and leaving ----

void GameGeneralPersonLayer::onEnter() {
    engine::Layer::onEnter();
    // Registered on each showing and cleared in onExit, because these replies lead to repainting
    // or to a dialog over the page.
    m_shownHandlers.on({msg::kGeneralPutOn, msg::kGeneralTakeOff, msg::kGeneralEquips},
                       &GameGeneralPersonLayer::onEquipMsg);
    // A slot marked before the page left (its put-on dialog may still be up) is marked again,
    // as long as the same general comes back selected.
    int marked = m_markedSlot;
    // Mark and general are copied before building: buildSeatColumn selects a general, and the
    // painting that may follow sets m_markedSlot back to -1.
    std::optional<long long> general = m_currentGeneralId;
    // The layout has to exist before the column is built, since building the column may paint the
    // selected general at once, and painting gives up without a portrait.
    buildLayout();
    buildSeatColumn();
    if (marked >= 0 && general && general == m_currentGeneralId) markSlot(marked);
    if (guideUp() && m_slots[0]) {
        GameGuideCache::setRectPoint(kWeaponSlotAnchor, worldCentre(m_slots[0]), false);
        GameGuideLayer::setNextGuideInStepWithIndex(1, 4, 0);
    }
}

// Undoes what onEnter built. The list, the selected general and m_markedSlot are left alone, so
// that the next onEnter can restore the same view.
void GameGeneralPersonLayer::onExit() {
    m_shownHandlers.clear();
    closeTip();
    removeAllChildren(true);
    // These members point at children just removed, so they are cleared at once. A null m_portrait
    // is also how rePaintGeneralInfo knows that there is nothing to paint on.
    m_portrait = nullptr;
    m_slots.fill(nullptr);
    m_selectFrame = nullptr;
    m_menuSlot = nullptr;
    m_popMenu = nullptr;
    engine::Layer::onExit();
}

// ---- Layout ----

void GameGeneralPersonLayer::buildLayout() {
    engine::Vec2 c = m_centre;
    place::label(this, "", kName, {.position = c + engine::Vec2(0, -60), .tag = kNameTag});
    place::label(this, "LV 0", kText, {.position = c + engine::Vec2(0, 52), .z = 10, .tag = kLevelTag});
    // An empty holder that paintStars fills and resizes. With its anchor in the middle, the row
    // stays centred on this point however many stars it has.
    auto* stars = engine::Node::create();
    stars->setIgnoreAnchorPointForPosition(false);
    stars->setAnchorPoint({0.5f, 0.5f});
    stars->setPosition(c + engine::Vec2(15, -74));
    addChild(stars, 0, kStarsTag);

    UIButtonObject* help = UIButtonObject::createDefault(this, &GameGeneralPersonLayer::onZLHelp, "战力帮助");
    help->setAnchorPoint({0, 0});
    help->setPosition(c + engine::Vec2(150, 140));
    addChild(help, 1);
    engine::Vec2 iconAt = c + engine::Vec2(150, 120);
    place::sprite(this, "1_32.png", {.position = iconAt, .z = 1});
    auto* power = engine::LabelAtlas::create("0", "ui/number_0_9.png", 12, 18, '0');
    power->setAnchorPoint({0, 0.5f});
    power->setPosition(iconAt + engine::Vec2(40, 0));
    addChild(power, 1, kPowerTag);

    std::vector<engine::MenuItem*> items;
    m_portrait =
        engine::MenuItemImage::create(kNoPortrait, kNoPortrait, this, &GameGeneralPersonLayer::onItemClick);
    m_portrait->setPosition(c);
    items.push_back(m_portrait);
    for (std::size_t i = 0; i < kEquipSlots.size(); ++i) {
        const EquipSlot& slot = kEquipSlots[i];
        m_slots[i] = engine::MenuItemImage::create(slot.picture, slot.picture, this,
                                                   &GameGeneralPersonLayer::onItemClick);
        m_slots[i]->setPosition(c + slot.offset);
        items.push_back(m_slots[i]);
    }
    engine::Menu* menu = engine::Menu::create(items);
    // With the menu at the origin, item positions equal page positions. The selection frame and
    // the pop-up menu are placed from item positions without conversion and depend on this.
    menu->setPosition(0, 0);
    addChild(menu, 2);

    auto* deployed = place::label(
        this, "[出战中]", kText,
        {.position = c + engine::Vec2(-260, -180), .anchor = {0, 0}, .tag = kDeployedTag}, kYellow);
    // Hidden until rePaintGeneralInfo finds the painted general's m_deployed set.
    deployed->setVisible(false);
    addNumberRows();
    addButtons();
}

// Lays out five caption and value pairs downwards, 30 apart, with centres at y = 150, 120, 90, 60
// and 30. The values are placeholders; each box carries a tag through which setText fills it
// later.
void GameGeneralPersonLayer::addNumberRows() {
    UIPanelBox* panel = UIPanelBox::create(m_size.width - 120, 160);
    panel->setAnchorPoint({0, 0});
    panel->setPosition(10, 10);
    addChild(panel);
    struct Row {
        const char* caption;
        const char* value;
        int tag;
    };
    constexpr std::array<Row, 5> kRows{{{"血量", "0", kHpTag},
                                        {"心法", "0", kHeartTag},
                                        {"资质", "无", kAptitudeTag},
                                        {"职业", "无", kJobTag},
                                        {"技能", "无", kSkillTag}}};
    float y = 150;
    for (const Row& row : kRows) {
        place::label(this, row.caption, kText, {.position = {40, y}, .anchor = {0, 0.5f}, .z = 1}, kCaption);
        auto* value = GameTTFLabelTextSprite::create(row.value, false);
        // Narrower than the usual box, so that the dismiss and washing buttons clear it.
        value->setBackgroundWidth(kValueWidth);
        value->setAnchorPoint({0, 0.5f});
        value->setPosition(170, y);
        addChild(value, 1, row.tag);
        y -= 30;
    }
}

void GameGeneralPersonLayer::addButtons() {
    struct Action {
        const char* caption;
        void (GameGeneralPersonLayer::*handler)(engine::Ref*, uint32_t);
        engine::Vec2 at;
    };
    const std::array<Action, 4> actions{
        {{"解聘", &GameGeneralPersonLayer::buttonGeneralDismiss, {360, 130}},
         {"转生", &GameGeneralPersonLayer::buttonGeneralReincarnation, {560, 130}},
         {"洗髓", &GameGeneralPersonLayer::buttonGeneralWashMarrow, {360, 50}},
         {"还原", &GameGeneralPersonLayer::buttonGeneralRebirth, {560, 50}}}};
    for (const Action& action : actions) {
        UIButtonObject* button = UIButtonObject::createDefault(this, action.handler, action.caption);
        button->setPosition(action.at);
        addChild(button, 1);
        // The restore button is recognised by its handler. It gets a tag so that painting can find
        // it, and starts disabled because no general has been painted yet; a rebirth state of 3
        // enables it.
        if (action.handler == &GameGeneralPersonLayer::buttonGeneralRebirth) {
            button->setTag(kRebirthTag);
            button->setEnabled(false);
        }
    }
}

// ---- The seat column ----

void GameGeneralPersonLayer::updateGeneraList(int reserved, int seatCount, int nextSeatPrestige,
                                              std::vector<GeneralDto>* list) {
    m_reserved510001 = reserved;
    m_seatCount = seatCount;
    m_nextSeatPrestige = nextSeatPrestige;
    // The pointer is kept, not a copy: the vector belongs to the caller and has to stay alive
    // while the page uses it. Equipment changes, info replies and dismissals write into that same
    // vector.
    m_generalList = list;
    // A new list starts from its first general, as the window's first list does.
    m_currentGeneralId.reset();
    m_slotEquipUid.reset();
    if (isRunning()) {
        buildSeatColumn();
        return;
    }
    // Out of the scene the page has no drawing and builds the column when shown; the first
    // general is fetched all the same, so that his record is full by then.
    if (!list || list->empty()) return;
    const GeneralDto& first = list->front();
    m_currentGeneralId = first.m_generalId;
    // A simple record lacks what painting needs, so the full one is requested. A record that is
    // already full needs no request and is painted when the page enters the scene.
    if (first.m_kind == GeneralDto::kSimple) {
        long long player =
            GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_userId : 0;
        sendLocked(msg::kGeneralInfo, player, first.m_generalId);
    }
}

// Rebuilds the column from the list and then selects a general, so a call may also repaint the
// page or send a request. Without a list or out of the scene it does nothing; onEnter calls it
// again.
void GameGeneralPersonLayer::buildSeatColumn() {
    if (!isRunning() || !m_generalList) return;
    // The scroll view is reused while the page is shown; only its container is replaced on a
    // rebuild.
    auto* view = dynamic_cast<engine::ScrollView*>(getChildByTag(kSeatViewTag));
    if (!view) {
        view = engine::ScrollView::create(engine::Size{kSeatColumnWidth, m_size.height});
        view->setDirection(engine::ScrollDirection::Vertical);
        view->setTouchEnabled(true);
        view->setAnchorPoint({0, 0});
        view->setPosition(m_size.width - kSeatColumnWidth, 0);
        addChild(view, 1, kSeatViewTag);
    }
    engine::SpriteFrame* seatFrame = engine::SpriteFrameCache::instance().spriteFrameByName(kSeatFrame);
    float h = seatFrame ? seatFrame->originalSize().height : 0;
    float w = seatFrame ? seatFrame->originalSize().width : kSeatColumnWidth;
    // The seat count is the server's: a column of more than the list holds stays within reason.
    int seats =
        std::clamp(m_seatCount, 0, static_cast<int>(std::max<std::size_t>(m_generalList->size(), 50)));
    auto* container = engine::Node::create();
    UIRadioGroup* group = UIRadioGroup::create();
    std::vector<GeneralDto>& list = *m_generalList;
    std::vector<GeneralNode*> nodes;
    // Seven rows at least; portraits taller than the seat frame make the column taller.
    float stacked = 0;
    // Seats beyond the list stay empty: 5 seats and 3 generals give three portraits and two bare
    // frames. The bound was clamped above, so with 3 generals a count of 200 makes 50 seats.
    // Generals beyond the seat count get no node.
    for (int i = 0; i < seats; ++i) {
        GeneralNode* node = GeneralNode::create();
        if (i < static_cast<int>(list.size()))
            node->setGeneralDto(list[i], this, &GameGeneralPersonLayer::onGeneralClick);
        if (!node->generalDto()) node->setBackImage(kSeatFrame, nullptr, {});
        group->addRadio(node);
        container->addChild(node);
        nodes.push_back(node);
        // The extra 1 is the gap between rows and has to match the step used when the nodes are
        // placed below.
        stacked += node->contentSize().height + 1;
    }
    // Created before placing because its height counts towards the column's height; its position
    // is set after the seats are laid out.
    engine::Sprite* locked =
        m_seatCount < kMinSeatRows ? place::sprite(container, kLockedSeatFrame, {.anchor = {0, 1}}) : nullptr;
    if (locked) stacked += locked->contentSize().height;
    // With a frame 90 high the minimum is 7 * 91 = 637. Five seats of 90 stack to 455, and a
    // locked seat of 90 brings them to 545, so 637 is used.
    float height = std::max(static_cast<float>(kMinSeatRows) * (h + 1), stacked);
    // The y axis points up and the nodes are anchored at their top left, so placing starts at the
    // full height and moves down.
    float y = height;
    GeneralNode* chosen = nullptr;
    for (GeneralNode* node : nodes) {
        node->setAnchorPoint({0, 1});
        node->setPosition(0, y);
        y -= node->contentSize().height + 1;
        if (m_currentGeneralId && node->generalDto() &&
            node->generalDto()->m_generalId == *m_currentGeneralId)
            chosen = node;
    }
    GeneralNode* first = nodes.empty() ? nullptr : nodes.front();
    if (locked) {
        // After the loop y is the top of the first free row, which puts the locked seat directly
        // under the last seat.
        locked->setPosition(0, y);
        engine::Size size = locked->contentSize();
        place::label(locked, fmt::format("{}声\n望开启", prestigeText(m_nextSeatPrestige)), kSmall,
                     {.position = {size.width / 2, size.height / 2}}, kRed);
    }
    container->setContentSize({w, height});
    view->setContainer(container);
    // Scrolls to the top of the column: a view 500 high over a container of 637 gets an offset of
    // -137.
    view->setContentOffset({0, view->viewSize().height - height});
    // No seat matches after a new list or a dismissal, as the selection was reset; the first
    // general is then taken. With an empty list nobody is selected.
    if (!chosen && !list.empty() && first && first->generalDto()) chosen = first;
    if (chosen) {
        chosen->setOn(true);
        // Goes the same way as a tap on the seat, so the general is either painted or requested.
        onGeneralClick(chosen, 0);
    }
}

void GameGeneralPersonLayer::onGeneralClick(engine::Ref* sender, uint32_t) {
    auto* node = dynamic_cast<GeneralNode*>(sender);
    // Empty seats carry no record, so a tap on one leaves the selection as it is.
    if (!node || !node->generalDto()) return;
    selectGeneral(*node->generalDto());
}

void GameGeneralPersonLayer::selectGeneral(GeneralDto& general) {
    m_currentGeneralId = general.m_generalId;
    // The remembered piece belongs to the general shown before and must not be carried over to the
    // new one.
    m_slotEquipUid.reset();
    // A simple record is not painted, so the page keeps its previous contents until the full
    // record has been read.
    if (general.m_kind == GeneralDto::kSimple) {
        long long player =
            GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_userId : 0;
        sendLocked(msg::kGeneralInfo, player, general.m_generalId);
    } else {
        rePaintGeneralInfo(general);
    }
}

// Looked up by id on each call, because the list may be replaced or have entries erased between
// calls. Null means no selection or a general no longer in the list; callers have to check.
GeneralDto* GameGeneralPersonLayer::currentGeneral() const {
    return m_currentGeneralId ? findGeneral(*m_currentGeneralId) : nullptr;
}

// The piece in the marked slot, or null when the slot is empty, nothing is marked or the piece is
// no longer worn. The pointer leads into m_equips and is valid only until that vector changes.
EquipDto* GameGeneralPersonLayer::slotEquip() const {
    GeneralDto* general = currentGeneral();
    if (!general || !m_slotEquipUid) return nullptr;
    auto& worn = general->m_equips;
    auto found = std::find_if(worn.begin(), worn.end(),
                              [this](const EquipDto& e) { return e.m_uid == *m_slotEquipUid; });
    return found == worn.end() ? nullptr : &*found;
}

GeneralDto* GameGeneralPersonLayer::findGeneral(long long id) const {
    if (!m_generalList) return nullptr;
    auto found = std::find_if(m_generalList->begin(), m_generalList->end(),
                              [id](const GeneralDto& g) { return g.m_generalId == id; });
    return found == m_generalList->end() ? nullptr : &*found;
}

void GameGeneralPersonLayer::onJIJIANGinfoMsg(InputMessage* message) {
    long long id = message->getInt64();
    message->resetPoInt32();
    GeneralDto* general = findGeneral(id);
    if (!general) return;
    // The reply is read into a copy and stored only if the message did not run short, so a
    // truncated reply leaves the old record whole.
    GeneralDto read = *general;
    readGeneralDto(read, message);
    std::vector<EquipDto> worn;
    readCountedList(worn, message, readEquipDto);
    if (message->overrun()) return;
    read.m_equips = std::move(worn);
    *general = std::move(read);
    // Out of the scene the record is kept and drawn on the next showing.
    if (isRunning() && general == currentGeneral()) rePaintGeneralInfo(*general);
}

// ---- Painting ----

void GameGeneralPersonLayer::rePaintGeneralInfo(GeneralDto& general) {
    // The page has no drawing now; the record is painted on the next showing.
    if (!m_portrait) return;
    // Painting drops the slot mark, since the pieces may have changed. A mark that should survive
    // has to be set again afterwards, as onEnter does.
    if (m_selectFrame) m_selectFrame->setVisible(false);
    m_markedSlot = -1;
    setText(this, kHpTag, fmt::format("{}/{}", general.m_hp, general.m_hpMax));
    setText(this, kHeartTag, fmt::format("{}重{}层", general.m_heartGrade, general.m_heartLayer));
    setText(this, kAptitudeTag, fmt::format("{}({})", getQualityName(general.m_quality), general.m_aptitude));
    if (auto* aptitude = dynamic_cast<GameTTFLabelTextSprite*>(getChildByTag(kAptitudeTag)))
        aptitude->setColor(getQualityColor(general.m_quality));
    setText(this, kJobTag, general.m_job);
    setText(this, kSkillTag, general.m_skillName);
    setText(this, kPowerTag, fmt::format("{}", general.m_power));
    if (auto* rebirth = dynamic_cast<UIButtonObject*>(getChildByTag(kRebirthTag)))
        rebirth->setEnabled(general.m_rebirthState == 3);
    paintSlots(general);
    // The portrait item is reused for each general, so the old head is removed before the new one
    // is added.
    m_portrait->removeAllChildrenByTag(kIconTag);
    place::sprite(m_portrait, fmt::format("head/{}.png", general.m_headImage),
                  {.anchor = {0, 0}, .tag = kIconTag});
    setText(this, kNameTag, general.m_name);
    setText(this, kLevelTag, fmt::format("LV {}", general.m_level));
    paintStars(general.m_starValue);
    if (engine::Node* deployed = getChildByTag(kDeployedTag)) deployed->setVisible(general.m_deployed);
}

void GameGeneralPersonLayer::paintSlots(const GeneralDto& general) {
    // Icons are cleared and redrawn before the level notes, because a note is left out where a
    // piece is already shown.
    for (engine::MenuItemImage* slot : m_slots) slot->removeAllChildrenByTag(kIconTag);
    for (const EquipDto& equip : general.m_equips) {
        // A piece whose type has no slot of its own, or is the divine type, gets no icon.
        if (engine::MenuItemImage* slot = slotItemOfType(equip.m_itemType)) {
            place::sprite(slot, fmt::format("item/{}.png", equip.m_icon),
                          {.anchor = {0, 0}, .tag = kIconTag});
        }
    }
    for (std::size_t i = 0; i < kEquipSlots.size(); ++i) {
        engine::MenuItemImage* slot = m_slots[i];
        slot->removeAllChildrenByTag(kOpenLevelTag);
        int open = kEquipSlots[i].openLevel;
        // An opening level of 0 means no note. An empty slot that opens at 30 shows "30级开放" for a
        // general of level 12 and nothing from level 30 on.
        if (open == 0 || general.m_level >= open || slot->getChildByTag(kIconTag)) continue;
        place::label(
            slot, fmt::format("{}级开放", open), kSmall,
            {.position = {slot->contentSize().width / 2, 0}, .anchor = {0.5f, 0}, .tag = kOpenLevelTag});
    }
}

void GameGeneralPersonLayer::paintStars(int starValue) {
    engine::Node* stars = getChildByTag(kStarsTag);
    if (!stars) return;
    stars->removeAllChildren(true);
    // Ten points make a star and the remainder is dropped: 37 gives 3 stars in a holder 96 wide.
    // Values below 10 give none, and 200 or more give 20.
    int n = std::clamp(starValue / 10, 0, 20);
    stars->setContentSize({kStarSize * static_cast<float>(n), kStarSize});
    for (int k = 0; k < n; ++k) {
        place::sprite(stars, kStarFrame,
                      {.position = {kStarSize * static_cast<float>(k), 0}, .anchor = {0, 0}});
    }
}

engine::MenuItemImage* GameGeneralPersonLayer::slotItemOfType(int itemType) const {
    for (std::size_t i = 0; i < kEquipSlots.size(); ++i) {
        // The divine slot never matches, so it keeps its plain picture; a tap on it opens a layer
        // of its own instead of handling a worn piece.
        if (kEquipSlots[i].itemType == itemType && itemType != kDivineSlot) return m_slots[i];
    }
    return nullptr;
}

int GameGeneralPersonLayer::slotIndexOf(engine::MenuItem* item) const {
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        if (m_slots[i] == item) return static_cast<int>(i);
    }
    return -1;
}

// ---- Slots ----

void GameGeneralPersonLayer::markSlot(int index) {
    // Remembers the slot's type and the piece in it, then moves the frame there. slotEquip, the
    // requests and the check of the equipment reply all work from what is stored here.
    GeneralDto* general = currentGeneral();
    if (!general || index < 0 || index >= static_cast<int>(m_slots.size()) || !m_slots[index]) return;
    int type = kEquipSlots[static_cast<std::size_t>(index)].itemType;
    auto& worn = general->m_equips;
    auto found =
        std::find_if(worn.begin(), worn.end(), [type](const EquipDto& e) { return e.m_itemType == type; });
    // An empty slot is stored as no uid, which slotEquip reports as null.
    m_slotEquipUid = found == worn.end() ? std::nullopt : std::optional<long long>(found->m_uid);
    m_slotType = type;
    if (!m_selectFrame) m_selectFrame = place::sprite(this, "r_c.png", {.z = 2});
    m_selectFrame->setVisible(true);
    m_selectFrame->setPosition(m_slots[index]->position());
    m_markedSlot = index;
}

void GameGeneralPersonLayer::onItemClick(engine::MenuItem* sender) {
    if (!currentGeneral() || sender == m_portrait) return;
    int index = slotIndexOf(sender);
    if (index < 0) return;
    int type = kEquipSlots[static_cast<std::size_t>(index)].itemType;
    if (type == kDivineSlot) {
        push(GameDestroySkillLayer::create());
        return;
    }
    // Has to come before slotEquip, which reads the uid that marking stores.
    markSlot(index);
    // With nothing to look at or take off, an empty slot skips the menu and asks for fitting
    // pieces right away.
    if (!slotEquip()) {
        askFittingEquips(type, true);
        return;
    }
    std::vector<engine::MenuItem*> items;
    for (auto [caption, handler] : {std::pair{"查看", &GameGeneralPersonLayer::onLookClick},
                                    std::pair{"更换", &GameGeneralPersonLayer::onChangeClick},
                                    std::pair{"卸下", &GameGeneralPersonLayer::onTakeoffClick}}) {
        auto* item = engine::MenuItemFont::create(caption, this, handler);
        item->setItemFontSize(kMenuFont);
        items.push_back(item);
    }
    // A menu from an earlier tap may still be open; it is removed so that only one is up.
    if (UIPopMenuLayer* old = m_popMenu.get()) old->removeFromParent();
    UIPopMenuLayer* menu = UIPopMenuLayer::create(items);
    addChild(menu, kPopMenuZ);
    menu->showPoint(sender->position());
    m_popMenu = menu;
    m_menuSlot = dynamic_cast<engine::MenuItemImage*>(sender);
    if (guideUp() && type == kWeaponType) {
        GameGuideLayer::toShowNextGuide(1);
        GameGuideLayer::toShowNextGuide(0);
    }
}

void GameGeneralPersonLayer::onLookClick(engine::MenuItem*) {
    if (UIPopMenuLayer* menu = m_popMenu.get()) menu->removeFromParent();
    EquipDto* equip = slotEquip();
    if (!equip || !m_menuSlot) return;
    closeTip();
    // The tip is added through the layer manager and not to this page, so the slot's position is
    // converted to world coordinates first.
    engine::Vec2 at = m_menuSlot->parent() ? m_menuSlot->parent()->convertToWorldSpace(m_menuSlot->position())
                                           : m_menuSlot->position();
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(this, &GameGeneralPersonLayer::onCloseInfoLayer,
                                                             at, equip->getShowInfo(), kTipWidth, kTipFont);
    if (!tip) return;
    m_tip = tip;
    GameLayerManager::addLayer(tip, false);
}

void GameGeneralPersonLayer::onChangeClick(engine::MenuItem*) {
    if (UIPopMenuLayer* menu = m_popMenu.get()) menu->removeFromParent();
    if (EquipDto* equip = slotEquip()) askFittingEquips(equip->m_itemType, false);
}

void GameGeneralPersonLayer::askFittingEquips(int itemType, bool locked) {
    GeneralDto* general = currentGeneral();
    if (!general) return;
    // General, slot type and worn piece are noted with the request, so that onEquipMsg can tell
    // whether the reply still fits what is marked.
    SlotAsked asked{general->m_generalId, itemType, m_slotEquipUid};
    if (locked) {
        m_equipsAsked.askLocked(asked, itemType);
    } else {
        m_equipsAsked.askUnlocked(asked, itemType);
    }
}

void GameGeneralPersonLayer::onTakeoffClick(engine::MenuItem*) {
    if (UIPopMenuLayer* menu = m_popMenu.get()) menu->removeFromParent();
    EquipDto* equip = slotEquip();
    GeneralDto* general = currentGeneral();
    if (!equip || !general) return;
    // The record is not changed here. General and uid are noted, and the piece comes off when the
    // answer arrives, even if another general is selected by then.
    m_takeOffs.askUnlocked({general->m_generalId, {}, equip->m_uid}, general->m_generalId, equip->m_uid);
}

void GameGeneralPersonLayer::putOn(long long generalId, const EquipDto& picked) {
    // Called by the equipment dialog with the piece picked there. The piece now in the marked slot
    // is noted as the one to replace, with 0 standing for an empty slot.
    const EquipDto* replaced = slotEquip();
    m_putOns.askUnlocked({generalId, {picked}, replaced ? replaced->m_uid : 0}, generalId, picked.m_uid);
}

void GameGeneralPersonLayer::onEquipMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kGeneralTakeOff: {
            // The answer is matched with the change noted when asking; with none noted it is
            // ignored.
            std::optional<EquipChange> asked = m_takeOffs.answer();
            if (!asked) return;
            EquipChange change = std::move(*asked);
            GeneralDto* general = findGeneral(change.generalId);
            if (!general) return;
            auto& worn = general->m_equips;
            auto found = std::find_if(worn.begin(), worn.end(),
                                      [&](const EquipDto& e) { return e.m_uid == change.removedUid; });
            if (found == worn.end()) return;
            // The power is taken off before the erase, because the iterator is no longer valid
            // afterwards. A general of 500 who loses a piece of 120 is left with 380.
            general->m_power = powerPlus(general->m_power, -static_cast<long long>(found->m_power));
            worn.erase(found);
            // A general who is not selected has only his record changed; it is painted when he is
            // selected next.
            if (general == currentGeneral()) {
                m_slotEquipUid.reset();
                rePaintGeneralInfo(*general);
            }
            return;
        }
        case msg::kGeneralPutOn: {
            std::optional<EquipChange> asked = m_putOns.answer();
            if (!asked || asked->chosen.empty()) return;
            EquipChange change = std::move(*asked);
            GeneralDto* general = findGeneral(change.generalId);
            if (!general) return;
            const EquipDto& chosen = change.chosen.front();
            auto& worn = general->m_equips;
            // With a known uid exactly that piece is replaced. With 0, a worn piece of the same
            // type is looked for, so that the slot does not end up with two.
            auto old = std::find_if(worn.begin(), worn.end(), [&](const EquipDto& e) {
                return change.removedUid != 0 ? e.m_uid == change.removedUid
                                              : e.m_itemType == chosen.m_itemType;
            });
            if (old != worn.end()) {
                // Replacing a piece of 120 by one of 200 takes a power of 500 to 380 and then to
                // 580.
                general->m_power = powerPlus(general->m_power, -static_cast<long long>(old->m_power));
                // Erased before the new piece is appended, since push_back may move the vector's
                // storage and leave the iterator dangling.
                worn.erase(old);
            }
            general->m_power = powerPlus(general->m_power, chosen.m_power);
            worn.push_back(chosen);
            if (general == currentGeneral()) {
                m_slotEquipUid.reset();
                rePaintGeneralInfo(*general);
            }
            return;
        }
        case msg::kGeneralEquips: {
            std::optional<SlotAsked> asked = m_equipsAsked.answer();
            // The reply is dropped when the general, the slot type or the piece in the slot has
            // changed since asking; the dialog would otherwise open for the wrong slot.
            if (!asked || asked != SlotAsked{m_currentGeneralId.value_or(0), m_slotType, m_slotEquipUid})
                return;
            int count = message->getInt32();
            message->resetPoInt32();
            if (count < 1) {
                toast("无可用装备");
                return;
            }
            GeneralDto* general = currentGeneral();
            if (!general) return;
            // The dialog reads the list from the message itself and reports the choice to putOn
            // through a weak binding, so it does not keep this page alive.
            GameGeneralUseEquipLayer* dialog = GameGeneralUseEquipLayer::create(
                general, slotEquip(), bindWeak(this, &GameGeneralPersonLayer::putOn), message);
            if (!dialog) return;
            engine::Size win = engine::Director::instance().winSize();
            float w = dialog->contentSize().width;
            dialog->setAnchorPoint({1, 0.5f});
            // The anchor is the right edge. The dialog takes the right half of a centred pair of
            // equal panels with a gap of 20: a window of 960 and a width of 300 put the edge at
            // 790.
            dialog->setPosition(win.width - (win.width - 2 * w - 20) / 2, win.height / 2);
            GameLayerManager::addLayer(dialog, false);
            // The guide's points are world coordinates, so they are taken after the dialog has
            // been positioned and added.
            if (guideUp()) {
                if (engine::Node* cell = dialog->getChildByTag(kDialogFirstCellTag))
                    GameGuideCache::setRectPoint(kEquipListAnchor, worldCentre(cell), false);
                GameGuideLayer::toShowNextGuide(0);
                if (engine::Node* putOn = dialog->getChildByTag(kDialogPutOnTag)) {
                    engine::Vec2 at = putOn->parent()->convertToWorldSpace(putOn->position());
                    GameGuideCache::setRectPoint(kPutOnAnchor, {at.x - putOn->contentSize().width / 2, at.y},
                                                 false);
                }
            }
            return;
        }
        default:
            return;
    }
}

// ---- Actions ----

void GameGeneralPersonLayer::buttonGeneralDismiss(engine::Ref*, uint32_t) {
    if (!currentGeneral()) return;
    GameDialog::create(kDismissQuestion, this, &GameGeneralPersonLayer::dialogGeneralDismiss, true);
}

void GameGeneralPersonLayer::dialogGeneralDismiss(bool ok) {
    // The general is looked up when the answer is given, not when the question is asked.
    // Cancelling, or having no selection, sends nothing. The list entry goes in onDismissMsg.
    if (GeneralDto* general = ok ? currentGeneral() : nullptr)
        sendLocked(msg::kGeneralDismiss, general->m_generalId);
}

void GameGeneralPersonLayer::buttonGeneralReincarnation(engine::Ref*, uint32_t) {
    if (!currentGeneral()) return;
    GameDialog::create(kReincarnateQuestion, this, &GameGeneralPersonLayer::dialogGeneralReincarnation, true);
}

void GameGeneralPersonLayer::dialogGeneralReincarnation(bool ok) {
    GeneralDto* general = ok ? currentGeneral() : nullptr;
    if (!general) return;
    long long id = general->m_generalId;
    long long player = GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_userId : 0;
    // The order matters: the general's record is requested after the reincarnation, so that it can
    // carry the changed figures.
    sendLocked(msg::kGeneralReincarnate, id);
    sendLocked(msg::kGeneralInfo, player, id);
}

void GameGeneralPersonLayer::buttonGeneralWashMarrow(engine::Ref*, uint32_t) {
    if (GeneralDto* general = currentGeneral())
        push(GameGeneralWashMarrowLayer::create(general->m_generalId));
}

void GameGeneralPersonLayer::buttonGeneralRebirth(engine::Ref*, uint32_t) {
    if (GeneralDto* general = currentGeneral()) push(GameGeneralRebirthLayer::create(general->m_generalId));
}

// Accepts null, so the callers can pass the result of create without checking it.
void GameGeneralPersonLayer::push(GameLayer* layer) {
    if (layer) GameLayerManager::addLayer(layer, false);
}

void GameGeneralPersonLayer::onZLHelp(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Vec2 at = button && button->parent() ? button->parent()->convertToWorldSpace(button->position())
                                                 : engine::Vec2(0, 0);
    // Closes any earlier tip first, since m_tip can remember only one.
    closeTip();
    GameDetailsInfoLayer* tip = GameDetailsInfoLayer::create(this, &GameGeneralPersonLayer::onCloseInfoLayer,
                                                             at, kPowerHelp, kTipWidth, kTipFont);
    if (!tip) return;
    m_tip = tip;
    GameLayerManager::addLayer(tip, false);
}

void GameGeneralPersonLayer::onCloseInfoLayer(engine::Ref*, uint32_t) {
    closeTip();
}

// May be called with no tip open: get() then gives null and only the member is cleared. onExit,
// the tip's own callback and the code that opens a new tip all rely on this.
void GameGeneralPersonLayer::closeTip() {
    if (GameDetailsInfoLayer* tip = m_tip.get()) GameLayerManager::removeLayer(tip, false);
    m_tip = nullptr;
}

// ---- Replies of the actions ----

void GameGeneralPersonLayer::onDismissMsg(InputMessage*) {
    toast("解聘家将");
    if (m_generalList && m_currentGeneralId) {
        // The answer's message is not read; the general selected at this moment is the one
        // removed, from the caller's own list.
        long long id = *m_currentGeneralId;
        std::erase_if(*m_generalList, [id](const GeneralDto& g) { return g.m_generalId == id; });
    }
    // Without a selection the rebuild falls back to the first general left. Out of the scene the
    // rebuild does nothing, and the next onEnter makes that choice.
    m_currentGeneralId.reset();
    m_slotEquipUid.reset();
    m_isDismissGeneral = true;
    buildSeatColumn();
}

void GameGeneralPersonLayer::onReincarnationMsg(InputMessage*) {
    toast("转生成功");
    // The selection is kept, so the rebuild comes back to the same general and paints or requests
    // him again.
    buildSeatColumn();
}
