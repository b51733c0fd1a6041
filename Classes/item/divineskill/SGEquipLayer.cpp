/*
 * Shows one general at a time and keeps the picture in step with the server. Entering the tab
 * builds the widgets and the column, and selecting a general there asks for his data; the reply
 * replaces m_generalInfo and repaints portrait, slots and attributes. A slot click works on that
 * data: an empty slot asks for an offer and a filled one opens a menu. Replies are matched against
 * what was asked, so late ones are dropped. Putting on or taking off ends in asking for the
 * general again, not in a local change.
 */
#include "item/divineskill/SGEquipLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>

#include <algorithm>

#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ScrollView.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/person/GeneralNode.h"
#include "item/divineskill/SGGeneralUseEquipLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelColor.h"
#include "ui/UIPopMenuLayer.h"
#include "ui/UIRadioGroup.h"

namespace {
constexpr float kColumnWidth = 96;
constexpr int kShownPlaces = 7;
constexpr float kTextSize = 23.8f, kSmallSize = 19.8f, kNameSize = 31.8f, kMenuSize = 47;
constexpr float kStarSize = 32, kStarGap = 2;
constexpr float kTipWidth = 310, kTipFont = 23;
constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color4B kBoxBody{28, 28, 28, 255};
constexpr engine::Color4B kBoxBorder{255, 255, 255, 125};

struct Slot {
    const char* picture;
    engine::Vec2 offset;
    int layersNeeded;  // 0: never locked
    const char* lock;
};
// Indexed by slot number, so entry 0 is a filler. Offsets are measured from the portrait's centre.
// The lock text spells out layersNeeded by hand, so the two must be changed together.
constexpr Slot kSlotTable[SGEquipLayer::kSlots + 1] = {
    {"", {0, 0}, 0, ""},
    {"ui/1_201.png", {-150, -80}, 0, ""},
    {"ui/1_202.png", {-150, 40}, 10, "需要10层"},
    {"ui/1_203.png", {0, 140}, 20, "需要20层"},
    {"ui/1_204.png", {150, 40}, 40, "需要40层"},
    {"ui/1_205.png", {150, -80}, 50, "需要50层"},
};

engine::Vec2 addPoints(engine::Vec2 a, engine::Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}

constexpr const char* kBoxNames[] = {"普通攻击：",  "技能攻击：",  "法术攻击：",  "血量上限：",
                                     "反 击 率 ：", "格 挡 率 ：", "闪 避 率 ：", "暴 击 率 ："};
constexpr const char* kLowerNames[] = {"武力：", "内力：", "灵力："};
}  // namespace

SGEquipLayer* SGEquipLayer::create(engine::Size size) {
    return engine::create<SGEquipLayer>(size);
}

bool SGEquipLayer::init(engine::Size size) {
    setContentSize(size);
    return true;
}

void SGEquipLayer::requestSGGeneralInfo(long long playerId, long long generalId) {
    sendLocked(msg::kDivineGeneral, playerId, generalId);
}

void SGEquipLayer::requestSGItemListWithType(int slot) {
    sendLocked(msg::kDivineOffer, slot);
}

// Leaves 100 at the right for the generals column before halving: a width of 800 puts the centre
// at 350.
engine::Vec2 SGEquipLayer::portraitCentre() const {
    engine::Size size = contentSize();
    return {(size.width - 100) * 0.5f, size.height * 0.5f + 80};
}

// Gives null for a number outside 1 to 5, which lets the repaint skip an item whose slot has no
// button here.
UIButtonObject* SGEquipLayer::slotButton(int slot) const {
    return slot >= 1 && slot <= kSlots ? m_slotButtons[static_cast<std::size_t>(slot)] : nullptr;
}

// Rebuilds the widgets on each entry, because onExit removes the children. The handlers are
// registered and the widgets made before the column is filled, since filling it may select a
// general and send a request.
void SGEquipLayer::onEnter() {
    engine::Layer::onEnter();
    m_handlers.on(msg::kDivineGeneral, &SGEquipLayer::responeSGGeneralInfo);
    m_handlers.on(msg::kDivineOffer, &SGEquipLayer::responeSGItemListWithType);
    m_handlers.on({msg::kGeneralPutOn, msg::kGeneralTakeOff}, &SGEquipLayer::onEquipMsg);
    engine::Vec2 p = portraitCentre();
    // The level stands on the portrait and the name hangs under it, the stars under the name: the
    // three never cover the face or one another, whatever the font draws.
    place::label(this, "", kNameSize,
                 {.position = addPoints(p, {0, -60}), .anchor = {0.5f, 1}, .tag = kNameTag});
    place::label(this, "", kTextSize,
                 {.position = addPoints(p, {0, 52}), .anchor = {0.5f, 0}, .z = 10, .tag = kLevelTag});
    engine::Node* stars = engine::Node::create();
    stars->setAnchorPoint({0.5f, 1});
    stars->setPosition(addPoints(p, {0, -60}));
    addChild(stars, 3, kStarsTag);

    m_portraitButton = UIButtonObject::create("head/nonePeople.png", "head/nonePeople.png", this,
                                              &SGEquipLayer::onItemClick);
    m_portraitButton->setPosition(p);
    // The portrait shares its click handler with the slots; its tag 0 is not a slot number, so a
    // click on it does nothing.
    addChild(m_portraitButton, 2, 0);
    for (int k = 1; k <= kSlots; ++k) {
        const Slot& slot = kSlotTable[k];
        UIButtonObject* button =
            UIButtonObject::create(slot.picture, slot.picture, this, &SGEquipLayer::onItemClick);
        button->setPosition(addPoints(p, slot.offset));
        // The tag is the slot number that onItemClick reads back.
        addChild(button, 2, k);
        m_slotButtons[static_cast<std::size_t>(k)] = button;
    }
    drawAttributeBox();

    std::vector<GeneralDto> none;
    GameGeneralLayer* generals = GameGeneralLayer::shareInstance();
    if (generals) {
        updateGeneraList(generals->reserved510001(), generals->seatCount(), generals->nextSeatPrestige(),
                         generals->generalList());
    } else {
        // Without the generals layer there are no places and no generals, so nothing is selected
        // and no request is sent.
        updateGeneraList(-1, 0, 0, none);
    }
}

// Undoes onEnter. The raw pointers to children and into m_generalInfo are reset along with what
// they point to, so that nothing can reach a removed widget or a dropped item. The tip is held by
// the layer manager, not by this layer, and has to be removed on its own.
void SGEquipLayer::onExit() {
    m_handlers.clear();
    closePopMenu();
    if (GameDetailsInfoLayer* tip = m_tipLayer.get()) GameLayerManager::removeLayer(tip, false);
    m_tipLayer = nullptr;
    removeAllChildren();
    m_portraitButton = nullptr;
    m_slotButtons.fill(nullptr);
    m_attributeBox = nullptr;
    m_equippedItem = nullptr;
    m_selectMark = nullptr;
    m_generalInfo = SGGeneralDto{};
    engine::Layer::onExit();
}

void SGEquipLayer::drawAttributeBox() {
    engine::Size size = contentSize();
    // The box is divided into five rows: four of two attributes each and, at the bottom, one of
    // three.
    engine::Size box{size.width - 120, size.height * 0.5f - 70};
    m_attributeBox = UIPanelColor::create(kBoxBody, box.width, box.height, kBoxBorder, 1);
    m_attributeBox->setPosition(10, 10);
    addChild(m_attributeBox, 1);
    float r = box.height / 5;
    // Even k goes to the left column and odd k to the right, two to a row counted from the top: k
    // = 5 lands in the right column of the third row. Caption and value meet at the same point,
    // one anchored by its right edge and the other by its left. Tags 10 to 17 let the repaint find
    // the values.
    for (int k = 0; k < 8; ++k) {
        engine::Vec2 at{box.width * (k % 2 == 0 ? 0.25f : 0.75f),
                        box.height - r * 0.5f - static_cast<float>(k / 2) * r};
        place::label(m_attributeBox, kBoxNames[k], kTextSize, {.position = at, .anchor = {1, 0.5f}});
        place::label(m_attributeBox, "0", kTextSize, {.position = at, .anchor = {0, 0.5f}, .tag = 10 + k},
                     kYellow);
    }
    // The bottom row's values carry tags 20 to 22, clear of the eight above.
    for (int j = 0; j < 3; ++j) {
        engine::Vec2 at{box.width / 6 + static_cast<float>(j) * box.width / 3, r * 0.5f};
        place::label(m_attributeBox, kLowerNames[j], kTextSize, {.position = at, .anchor = {1, 0.5f}},
                     kYellow);
        place::label(m_attributeBox, "0", kTextSize, {.position = at, .anchor = {0, 0.5f}, .tag = 20 + j},
                     kYellow);
    }
}

// ---- The generals column ----

void SGEquipLayer::updateGeneraList(int, int places, int prestige, const std::vector<GeneralDto>& generals) {
    // The number of places bounds the drawing loop, so it is held between 0 and kMaxPlaces
    // whatever the caller passes.
    m_generalCount = std::clamp(places, 0, kMaxPlaces);
    m_nextPlacePrestige = prestige;
    m_generals = generals;
    engine::Size size = contentSize();
    // A later call finds the view by its tag and swaps just its content; after onExit the view is
    // gone and is made anew.
    auto* view = dynamic_cast<engine::ScrollView*>(getChildByTag(kColumnTag));
    if (!view) {
        view = engine::ScrollView::create(engine::Size{kColumnWidth, size.height});
        view->setDirection(engine::ScrollDirection::Vertical);
        view->setPosition(size.width - kColumnWidth, 0);
        view->setTouchEnabled(true);
        addChild(view, 3, kColumnTag);
    }
    engine::Node* content = engine::Node::create();
    // Stands in for the cell height when the frame is not in the cache.
    float cell = 90;
    if (engine::SpriteFrame* frame = engine::SpriteFrameCache::instance().spriteFrameByName("1_52.png"))
        cell = frame->originalSize().height;
    // The content is at least seven cells tall, with a gap of 1 under each: three places at a
    // height of 90 still give 7 * 91 = 637.
    float height = static_cast<float>(std::max(m_generalCount, kShownPlaces)) * (cell + 1);
    content->setContentSize({kColumnWidth, height});
    view->setContainer(content);
    view->setContentSize({kColumnWidth, height});
    drawColumnCells(content, height);
    // Scrolls to the top of the list, as the content is measured from its bottom edge: 637 of
    // content in a view of 500 needs an offset of -137.
    view->setContentOffset({0, size.height - height});
}

void SGEquipLayer::drawColumnCells(engine::Node* content, float height) {
    UIRadioGroup* group = UIRadioGroup::create();
    float y = height;
    GeneralNode* selected = nullptr;
    // Before a first choice m_selectedGeneral is -1 and the first place is wanted.
    int want = m_selectedGeneral < 0 ? 0 : m_selectedGeneral;
    for (int i = 0; i < m_generalCount; ++i) {
        GeneralNode* node = GeneralNode::create();
        // Places beyond the list of generals are open but empty and show the bare frame.
        if (i < static_cast<int>(m_generals.size())) {
            node->setGeneralDto(m_generals[static_cast<std::size_t>(i)], this, &SGEquipLayer::onGeneralClick);
        } else {
            node->setBackImage("1_52.png", nullptr, {});
        }
        node->setGroup(group);
        node->setAnchorPoint({0, 1});
        node->setPosition(0, y);
        content->addChild(node, 0, i);
        y -= node->contentSize().height + 1;
        // A wanted place that holds no general selects nothing.
        if (i == want && node->generalDto()) selected = node;
    }
    // One locked cell with the prestige for the next place follows the open ones; it is left out
    // once the seven shown places are open.
    if (m_generalCount < kShownPlaces) {
        engine::Sprite* locked = place::sprite(content, "1_53.png", {.position = {0, y}, .anchor = {0, 1}});
        // Amounts above 9999 are shortened to units of ten thousand: 12500 reads 1.25万, while 9999
        // is written in full.
        std::string amount = m_nextPlacePrestige > 9999 ? fmt::format("{:g}万", m_nextPlacePrestige / 10000.0)
                                                        : fmt::format("{}", m_nextPlacePrestige);
        engine::Size s = locked->contentSize();
        place::label(locked, fmt::format("{}声\n望开启", amount), kSmallSize,
                     {.position = {s.width / 2, s.height / 2}, .z = 1}, kRed);
    }
    if (selected) {
        selected->setOn(true);
        // Runs the click handler directly, so that drawing the column also asks for the selected
        // general's data.
        onGeneralClick(selected, 0);
    }
}

// The remembered place may lie past the end of a newer, shorter list, in which case there is no
// selected general. The pointer is into m_generals and must not be kept across updateGeneraList.
GeneralDto* SGEquipLayer::selectedGeneralDto() {
    if (m_selectedGeneral < 0 || m_selectedGeneral >= static_cast<int>(m_generals.size())) return nullptr;
    return &m_generals[static_cast<std::size_t>(m_selectedGeneral)];
}

void SGEquipLayer::onGeneralClick(engine::Ref* sender, uint32_t) {
    auto* node = dynamic_cast<GeneralNode*>(sender);
    if (!node || !node->generalDto()) return;
    // The tag is the place in the column that drawColumnCells gave the node.
    m_selectedGeneral = node->tag();
    askGeneral(node->generalDto()->m_generalId);
}

void SGEquipLayer::askGeneral(long long generalId) {
    long long player = GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_userId : 0;
    // The first argument is the key kept for matching the reply; the player and the general after
    // it are the request itself.
    m_generalAsks.askLocked(generalId, player, generalId);
}

// ---- One general ----

void SGEquipLayer::responeSGGeneralInfo(InputMessage* message) {
    // The reply is accepted when it was asked for the general now selected. With none selected
    // there is nothing to compare with, and an asked-for reply is taken.
    std::optional<long long> asked = m_generalAsks.answer();
    const GeneralDto* selected = selectedGeneralDto();
    if (!asked || (selected && selected->m_generalId != *asked)) return;
    // Read into a local first, so that a message that runs short leaves the shown general as he
    // was.
    SGGeneralDto general;
    readSGGeneralDto(general, message);
    if (message->overrun()) return;
    m_generalInfo = std::move(general);
    // The pointer led into the items just replaced, so it is dropped before anything can use it.
    m_equippedItem = nullptr;
    rePaintGeneralInfo(m_generalInfo);
}

// Redraws everything that depends on the general and drops the slot mark. It does nothing while
// the layer is off the scene, when the attribute box is null. Setting m_markedSlot to 0 also means
// that an offer still on its way no longer matches and opens no dialog.
void SGEquipLayer::rePaintGeneralInfo(const SGGeneralDto& general) {
    if (!m_attributeBox) return;
    if (engine::Node* mark = m_selectMark.get()) mark->removeFromParent();
    m_selectMark = nullptr;
    m_markedSlot = 0;
    auto set = [this](int tag, const std::string& text) {
        if (auto* label = dynamic_cast<engine::Label*>(m_attributeBox->getChildByTag(tag)))
            label->setString(text);
    };
    for (int k = 0; k < 4; ++k)
        set(10 + k, fmt::format("+{}", general.m_sgValues[static_cast<std::size_t>(k) + 2]));
    for (int k = 0; k < 4; ++k) set(14 + k, general.m_sgTexts[static_cast<std::size_t>(k)]);
    for (int j = 0; j < 3; ++j)
        set(20 + j, fmt::format("+{}", general.m_sgNumbers[static_cast<std::size_t>(j)]));

    // Old icons and locks go first, since the buttons outlive the general and the new pictures
    // would pile up on them.
    for (int k = 1; k <= kSlots; ++k) {
        UIButtonObject* button = slotButton(k);
        button->removeAllChildrenByTag(kIconTag);
        button->removeAllChildrenByTag(kLockTag);
    }
    for (const EquipMagicDto& item : general.m_magicItems) {
        UIButtonObject* button = slotButton(item.slot());
        if (!button) continue;  // no such slot
        place::sprite(button, fmt::format("item/{}.png", item.m_icon),
                      {.anchor = {0, 0}, .z = 1, .tag = kIconTag});
    }
    int layers = general.layers();
    // Runs after the icons, because a filled slot shows no lock whatever the layers. Slot 1 needs
    // none and is skipped. With 25 layers the empty slots 4 and 5 are marked, needing 40 and 50,
    // while 2 and 3 are not.
    for (int k = 2; k <= kSlots; ++k) {
        UIButtonObject* button = slotButton(k);
        if (button->getChildByTag(kIconTag) || layers >= kSlotTable[k].layersNeeded) continue;
        place::label(
            button, kSlotTable[k].lock, kSmallSize,
            {.position = {button->contentSize().width / 2, 0}, .anchor = {0.5f, 0}, .z = 2, .tag = kLockTag});
    }

    m_portraitButton->removeAllChildrenByTag(kPortraitTag);
    engine::Size portrait = m_portraitButton->contentSize();
    place::sprite(m_portraitButton, fmt::format("head/{}.png", general.m_headImage),
                  {.position = {portrait.width / 2, portrait.height / 2}, .z = 1, .tag = kPortraitTag});
    // Used when there is no name label. Otherwise the stars hang below the name, whose height is
    // measured after its new text is set.
    float starsTop = portraitCentre().y - 60;
    if (auto* name = dynamic_cast<engine::Label*>(getChildByTag(kNameTag))) {
        name->setString(general.m_name);
        starsTop = name->positionY() - name->contentSize().height - kStarGap;
    }
    if (auto* level = dynamic_cast<engine::Label*>(getChildByTag(kLevelTag)))
        level->setString(fmt::format("LV {}", general.level()));
    if (engine::Node* stars = getChildByTag(kStarsTag)) {
        stars->removeAllChildren();
        // Ten points make one star and the rest is dropped: 37 gives three. The node is then made
        // as wide as its stars, so its middle anchor centres the row.
        int n = std::clamp(general.starValue() / 10, 0, 10);
        stars->setContentSize({static_cast<float>(n) * kStarSize, kStarSize});
        stars->setPosition(stars->positionX(), starsTop);
        for (int i = 0; i < n; ++i) {
            place::sprite(stars, "1_20.png",
                          {.position = {static_cast<float>(i) * kStarSize, 0}, .anchor = {0, 0}});
        }
    }
}

// ---- Slots ----

void SGEquipLayer::onItemClick(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    int k = button ? button->tag() : 0;
    if (m_generalInfo.generalId() == 0 || k < 1 || k > kSlots) return;
    m_equippedItem = nullptr;
    // The loop takes references, as the pointer must lead to the item inside m_generalInfo and not
    // to a copy.
    for (EquipMagicDto& item : m_generalInfo.m_magicItems) {
        if (item.slot() == k) m_equippedItem = &item;
    }
    // One mark is moved from slot to slot; it is created again after a repaint has removed it.
    if (!m_selectMark) m_selectMark = place::sprite(this, "r_c.png", {.z = 2});
    m_selectMark.get()->setPosition(button->position());
    m_markedSlot = k;
    if (!m_equippedItem) {
        askOffer(k);
        return;
    }
    // The menu is found by its tag, so an earlier one is closed before another is added under the
    // same tag.
    closePopMenu();
    std::vector<engine::MenuItem*> items;
    auto add = [&items](const char* caption, engine::MenuItemFont* item) {
        item->setItemFontSize(kMenuSize);
        items.push_back(item);
        (void)caption;
    };
    add("查看", engine::MenuItemFont::create("查看", this, &SGEquipLayer::onLookClick));
    add("更换", engine::MenuItemFont::create("更换", this, &SGEquipLayer::onChangeClick));
    add("卸下", engine::MenuItemFont::create("卸下", this, &SGEquipLayer::onTakeoffClick));
    UIPopMenuLayer* menu = UIPopMenuLayer::create(items);
    addChild(menu, kPopMenuTag, kPopMenuTag);
    menu->showPoint(button->position());
    // Remembered so that the look entry can place its tip at this button.
    m_Node = button;
}

void SGEquipLayer::closePopMenu() {
    removeChildByTag(kPopMenuTag, true);
}

void SGEquipLayer::onLookClick(engine::MenuItem*) {
    // Holds the layer until the method ends, since closing the menu removes the very menu whose
    // item made this call.
    engine::RefPtr<SGEquipLayer> keep(this);
    closePopMenu();
    engine::Node* slot = m_Node.get();
    // A tip that is already open blocks a second one.
    if (!m_equippedItem || !slot || m_tipLayer) return;
    GameDetailsInfoLayer* tip =
        GameDetailsInfoLayer::create(this, &SGEquipLayer::onCloseInfoLayer, slot->position(),
                                     m_equippedItem->getShowInfo(), kTipWidth, kTipFont);
    if (!tip) return;
    m_tipLayer = tip;
    GameLayerManager::addLayer(tip, false);
}

void SGEquipLayer::onCloseInfoLayer(engine::Ref*, uint32_t) {
    if (GameDetailsInfoLayer* tip = m_tipLayer.get()) {
        // Forgotten before it is removed, so that a second call on the way finds no tip to remove
        // again.
        m_tipLayer = nullptr;
        GameLayerManager::removeLayer(tip, false);
    }
}

void SGEquipLayer::onChangeClick(engine::MenuItem*) {
    engine::RefPtr<SGEquipLayer> keep(this);
    closePopMenu();
    if (m_equippedItem) askOffer(m_equippedItem->slot());
}

// Tells an empty slot from a filled one, and one item from another, so that an offer can be
// matched to what was worn when it was asked for.
std::optional<long long> SGEquipLayer::wornIn(int slot) const {
    for (const EquipMagicDto& item : m_generalInfo.m_magicItems) {
        if (item.slot() == slot) return item.instanceId();
    }
    return std::nullopt;
}

void SGEquipLayer::askOffer(int slot) {
    // The key holds the general, the slot and the item worn there, while the slot alone is sent.
    // The reply handler builds the same key from the current state.
    m_offerAsks.askLocked({m_generalInfo.generalId(), slot, wornIn(slot)}, slot);
}

void SGEquipLayer::onTakeoffClick(engine::MenuItem*) {
    engine::RefPtr<SGEquipLayer> keep(this);
    closePopMenu();
    // The icon stays until the server answers; onEquipMsg then asks for the general anew.
    if (m_equippedItem)
        sendUnlocked(msg::kGeneralTakeOff, m_generalInfo.generalId(), m_equippedItem->instanceId());
}

// Serves both putting on and taking off. The message itself is not read: the general selected in
// the column is loaded again or, without one, the general shown.
void SGEquipLayer::onEquipMsg(InputMessage*) {
    GeneralDto* general = selectedGeneralDto();
    askGeneral(general ? general->m_generalId : m_generalInfo.generalId());
}

void SGEquipLayer::responeSGItemListWithType(InputMessage* message) {
    std::optional<SlotAsked> asked = m_offerAsks.answer();
    // A differing general, marked slot or worn item means that the offer belongs to an earlier
    // state, and it is dropped.
    if (!asked || asked != SlotAsked{m_generalInfo.generalId(), m_markedSlot, wornIn(m_markedSlot)}) return;
    int n = message->getInt32();
    // The count was read just to detect an empty offer; the position goes back so that the dialog
    // can read the list from its count on.
    message->resetPoInt32();
    if (n < 1) {
        GameScene::popMessage("无可用装备", kSmallSize);
        return;
    }
    SGGeneralUseEquipLayer* dialog = SGGeneralUseEquipLayer::create(&m_generalInfo, message);
    if (!dialog) return;
    engine::Size win = engine::Director::instance().winSize();
    float width = dialog->contentSize().width;
    dialog->setAnchorPoint({1, 0.5f});
    // Centres a block of two dialog widths and a gap of 20 and puts the dialog in its right half,
    // leaving the left for the details tip. With a window of 960 and a width of 354 the margin is
    // 116 and the right edge stands at 844.
    dialog->setPosition(win.width - (win.width - 2 * width - 20) * 0.5f, win.height * 0.5f);
    GameLayerManager::addLayer(dialog, false);
}
