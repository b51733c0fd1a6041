/*
 * Builds the role creation screen and keeps its parts in step with one selection, `m_roleIndex`. A
 * swipe goes from the touch handlers to `adjustScrollView`, which changes the selection, turns the
 * pictures and redraws both side panels. The nickname comes from the player or from a random-name
 * reply, and `creatGeneralClick` checks it before sending it with the selected role's id. Once
 * creation is answered the player record is asked for. `addFrame` has to run before the other
 * builders that use the band height it measures.
 */
#include "entry/role/GameSelectGeneralLayer.h"

#include <fmt/format.h>
#include <fmt/printf.h>
#include <cmath>

#include "base/AnimatePacker.h"
#include "base/GameEditBox.h"
#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/util/TextFunctions.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "entry/cover/LoginMessages.h"
#include "entry/role/RoleTable.h"
#include "ui/UIButtonObject.h"
#include "ui/UIPanelColor.h"

namespace {
// The frame pictures are drawn for this size and stretched by window size over design size, each
// axis on its own: a 1920 by 1280 window scales both by 2.
constexpr float kDesignWidth = 960;
constexpr float kDesignHeight = 640;
constexpr float kToastSize = 19.8f;
constexpr engine::Color4B kPanelBody{10, 10, 10, 125};
constexpr engine::Color4B kPanelBorder{255, 255, 255, 25};
constexpr engine::Size kPanelSize{180, 170};
constexpr engine::Color3B kNameColor{255, 255, 0};
constexpr engine::Color3B kInfoColor{220, 220, 150};
constexpr engine::Color3B kHintColor{0, 255, 255};
// Offsets from the window centre and z of the slots front, left, back, right.
constexpr engine::Vec2 kSlotOffsets[] = {{0, -100}, {-160, -40}, {0, 20}, {160, -40}};
// The front picture covers the side ones, and these cover the back one, where neighbours overlap.
constexpr int kSlotZ[] = {4, 3, 2, 3};
// The front picture's feet reach into the bottom band; its words stay readable above them.
constexpr int kBandZ = 6;

engine::Size winSize() {
    return engine::Director::instance().winSize();
}

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

std::string animationFile(int animationId) {
    return fmt::format("fight/npc/{}.xml", animationId);
}

// The panels beside the carousel share one look.
UIPanelColor* sidePanel(engine::Node* parent, int tag, engine::Vec2 anchor, engine::Vec2 at) {
    // A panel already on the parent is reused, so redrawing for another role replaces its content
    // and not the panel itself.
    if (auto* panel = dynamic_cast<UIPanelColor*>(parent->getChildByTag(tag))) return panel;
    UIPanelColor* panel =
        UIPanelColor::create(kPanelBody, kPanelSize.width, kPanelSize.height, kPanelBorder, 1);
    panel->setAnchorPoint(anchor);
    panel->setPosition(at);
    parent->addChild(panel, 5, tag);
    return panel;
}
}  // namespace

bool GameSelectGeneralLayer::init() {
    if (!GameLayer::init()) return false;
    m_handlers.on(msg::kCreateRole, &GameSelectGeneralLayer::onCreateRoleResult);
    m_handlers.on(msg::kRandomName, &GameSelectGeneralLayer::onRandName);
    // The attack animations of all four roles are loaded up front, because `roleAnimation` needs
    // one below and another after each swipe. The destructor frees the same list.
    for (const StartingRole& role : kStartingRoles) packer().loadAnimations(animationFile(role.animationId));
    // `addFrame` sets `m_bandHeight`, from which the bottom band and both side panels take their
    // positions; calling it later would lay them out from a height of 0.
    addFrame();
    addCarousel();
    addBottomBand();
    setInfo();
    roleAnimation();
    UIButtonObject* close =
        UIButtonObject::createCloseButton(this, &GameSelectGeneralLayer::closeButtonEvent);
    engine::Size win = winSize();
    close->setAnchorPoint({1, 1});
    close->setPosition(win.width, win.height);
    addChild(close, 10);
    setTouchPriority(kTouchPriority);
    // Touches are not swallowed, so those this layer takes for swiping are not kept from other
    // listeners.
    setTouchSwallows(false);
    setTouchEnabled(true);
    // Asks for a name at once, so the box can be filled before the player touches the dice.
    randomName(nullptr, 0);
    return true;
}

GameSelectGeneralLayer::~GameSelectGeneralLayer() {
    for (const StartingRole& role : kStartingRoles) packer().freeAnimations(animationFile(role.animationId));
}

void GameSelectGeneralLayer::addFrame() {
    engine::Size win = winSize();
    float sx = win.width / kDesignWidth, sy = win.height / kDesignHeight;
    engine::Sprite* up = place::sprite(this, "ui/loading/up.png",
                                       {.position = {win.width / 2, win.height}, .anchor = {0.5f, 1}});
    up->setScaleX(sx);
    up->setScaleY(sy);
    engine::Sprite* down =
        place::sprite(this, "ui/loading/down.png", {.position = {win.width / 2, 0}, .anchor = {0.5f, 0}});
    down->setScaleX(sx);
    down->setScaleY(sy);
    // This height is also the border for touches: `onTouchBegan` refuses those that start below
    // it.
    m_bandHeight = std::floor(down->contentSize().height);
    float upHeight = up->contentSize().height * sy;
    place::label(this, "选择初始家将", 35.8f,
                 {.position = {win.width / 2, win.height - upHeight / 2}, .z = 5}, engine::colors::kWhite,
                 "Helvetica-Bold");
    // The backdrop hangs from the lower edge of the top picture, and z -1 keeps it behind
    // everything else here.
    engine::Sprite* back =
        place::sprite(this, "ui/loading/bj.jpg",
                      {.position = {win.width / 2, win.height - upHeight}, .anchor = {0.5f, 1}, .z = -1});
    back->setScaleX(sx);
    back->setScaleY(sy);
}

void GameSelectGeneralLayer::addCarousel() {
    engine::Size win = winSize();
    engine::Vec2 centre(win.width / 2, win.height / 2);
    for (int slot = 0; slot < kSlots; ++slot) {
        auto* node = engine::create<engine::Node>();
        // The slot nodes stay where they are; a turn only moves pictures from one slot to another.
        // At its slot's origin a picture is at rest.
        node->setPosition(centre + kSlotOffsets[slot]);
        addChild(node, kSlotZ[slot]);
        m_slots[static_cast<std::size_t>(slot)] = node;
        engine::Sprite* picture = engine::Sprite::create(fmt::format("new/role_{}.png", slot));
        // Anchored at the bottom centre, so pictures of different heights stand on the same point
        // of their slot.
        picture->setAnchorPoint({0.5f, 0});
        if (slot != 0) picture->setOpacity(kBackOpacity);
        node->addChild(picture);
        // At the start slot n holds the picture of selection n + 1, which matches the initial
        // selection of 1 in front.
        m_inSlot[static_cast<std::size_t>(slot)] = picture;
    }
}

void GameSelectGeneralLayer::addBottomBand() {
    engine::Size win = winSize();
    float x = win.width / 2;
    engine::Label* hint =
        place::label(this, "请左右滑动头像挑选你的初始家将", 23.8f,
                     {.position = {x, m_bandHeight - 15}, .anchor = {0.5f, 1}, .z = kBandZ}, kHintColor);
    // Each item hangs by its top edge, so the next one starts at this item's y less its height and
    // a gap. Changing a font size therefore shifts everything below it.
    float y = hint->position().y - hint->contentSize().height - 6;
    engine::Label* ask =
        place::label(this, "输入你的昵称", 31.8f, {.position = {x, y}, .anchor = {0.5f, 1}, .z = kBandZ});
    y = ask->position().y - ask->contentSize().height - 30;
    m_nameBox = GameEditBox::create({240, 40}, engine::Scale9Sprite::create("ui/input_text_bg.png"));
    m_nameBox->setMaxLength(kNameBoxLength);
    m_nameBox->setAnchorPoint({0.5f, 1});
    m_nameBox->setPosition(x, y);
    addChild(m_nameBox, kBandZ, kNameBoxTag);
    // The box is 40 high and hangs from y, so its middle is 20 lower; the dice is centred on that
    // line.
    float boxMiddle = y - 20;
    UIButtonObject* dice = UIButtonObject::create("new/c_btn_0.png", "new/c_btn_1.png", this,
                                                  &GameSelectGeneralLayer::randomName);
    dice->setAnchorPoint({0, 0.5f});
    // Half of the 240 wide box is 120, and 20 more is the gap before the dice.
    dice->setPosition(x + 120 + 20, boxMiddle);
    addChild(dice, kBandZ);
    UIButtonObject* create = UIButtonObject::create("btn_login_up.png", "btn_login_down.png", this,
                                                    &GameSelectGeneralLayer::creatGeneralClick, "创建");
    create->setAnchorPoint({0.5f, 1});
    create->setPosition(x, y - 40 - 10);
    addChild(create, kBandZ);
}

void GameSelectGeneralLayer::setInfo() {
    engine::Size win = winSize();
    UIPanelColor* panel = sidePanel(this, kInfoPanelTag, {1, 0.5f}, {win.width - 80, m_bandHeight / 2});
    // The name and the text below share one tag, so both must go; removing a single child would
    // leave old text under the new.
    panel->removeAllChildrenByTag(kPanelContentTag);
    const StartingRole& role = startingRole(m_roleIndex);
    float top = kPanelSize.height;
    place::label(panel, role.name, 23.8f,
                 {.position = {kPanelSize.width / 2, top - 16}, .anchor = {0.5f, 1}, .tag = kPanelContentTag},
                 kNameColor);
    GameLabelTTF* info = GameLabelTTF::create(
        fmt::sprintf("特点：%s\n\n绝招：%s", role.feature, role.special), "Helvetica", 19.8f);
    info->setColor(kInfoColor);
    info->setAnchorPoint({0.5f, 1});
    info->setPosition(kPanelSize.width / 2, top - 50);
    panel->addChild(info, 0, kPanelContentTag);
}

void GameSelectGeneralLayer::roleAnimation() {
    UIPanelColor* panel = sidePanel(this, kAnimationPanelTag, {0, 0.5f}, {80, m_bandHeight / 2});
    panel->removeAllChildrenByTag(kPanelContentTag);
    const StartingRole& role = startingRole(m_roleIndex);
    // The animation name is built from the role's id, as "11201_gongji" for the first role.
    // Without a sprite the panel stays empty, its old figure already removed.
    engine::Sprite* figure = packer().getAnimateSpriteLoop(fmt::format("{}_gongji", role.animationId), false);
    if (!figure) return;
    figure->setAnchorPoint({0.5f, 0});
    figure->setPosition(kPanelSize.width / 2 - 20, -30);
    panel->addChild(figure, 0, kPanelContentTag);
}

// ---- The carousel ----

bool GameSelectGeneralLayer::onTouchBegan(engine::Touch* touch) {
    m_touchStart = touch->location();
    // A touch in the bottom band is refused, so dragging across the name box or buttons does not
    // turn the carousel.
    return m_touchStart.y >= m_bandHeight;
}

void GameSelectGeneralLayer::onTouchEnded(engine::Touch* touch) {
    float dx = touch->location().x - m_touchStart.x;
    // The distance is measured from start to end, so a finger that goes out and comes back turns
    // nothing. One swipe turns one slot, however long it is.
    if (std::fabs(dx) > kSwipeDistance) adjustScrollView(dx);
}

void GameSelectGeneralLayer::adjustScrollView(float dx) {
    if (dx < 0) {
        // Selection and turn must move together, or the panels would describe a role that is not
        // in front. From selection 1 a swipe to the left gives 0, which wraps to 4 below, while
        // `turn(+1)` brings the picture from slot 3, role_3, to the front: the fourth role.
        --m_roleIndex;
        turn(+1);
    } else {
        ++m_roleIndex;
        turn(-1);
    }
    if (m_roleIndex < 1) m_roleIndex = 4;
    if (m_roleIndex > 4) m_roleIndex = 1;
    setInfo();
    roleAnimation();
}

void GameSelectGeneralLayer::turn(int step) {
    std::array<engine::Node*, kSlots> moved{};
    for (int slot = 0; slot < kSlots; ++slot) {
        engine::Node* picture = m_inSlot[static_cast<std::size_t>(slot)];
        // Adding `kSlots` keeps the remainder from going negative: slot 0 with step -1 gives (0 -
        // 1 + 4) % 4 = 3, the right slot.
        int to = (slot + step + kSlots) % kSlots;
        engine::Node* target = m_slots[static_cast<std::size_t>(to)];
        // The parent may hold the last reference, so this one keeps the picture alive between
        // leaving one slot and joining the next.
        engine::RefPtr<engine::Node> keep(picture);
        // The place on screen is taken before the picture leaves its parent and then expressed in
        // the new slot's space. The picture thus starts where it was seen and slides to the slot's
        // origin instead of jumping there.
        engine::Vec2 world = picture->convertToWorldSpace({picture->anchorPointInPoints()});
        picture->removeFromParent(false);
        picture->setPosition(target->convertToNodeSpace(world));
        target->addChild(picture);
        picture->runAction(engine::MoveTo::create(kTurnSeconds, {0, 0}));
        // Only the picture leaving the front and the one arriving there change opacity; the other
        // two are dim already and stay so.
        if (slot == 0) picture->runAction(engine::FadeTo::create(kTurnSeconds, kBackOpacity));
        if (to == 0) picture->runAction(engine::FadeTo::create(kTurnSeconds, 255));
        moved[static_cast<std::size_t>(to)] = picture;
    }
    // The new order is gathered apart, since writing into `m_inSlot` during the loop would
    // overwrite pictures still waiting to be moved.
    m_inSlot = moved;
}

// ---- Name and creation ----

void GameSelectGeneralLayer::randomName(engine::Ref*, uint32_t) {
    // The kind is noted with the request so that `onRandName` can compare it with the role shown
    // when the answer comes.
    m_names.askLocked(nameKind(), nameKind());
}

void GameSelectGeneralLayer::onRandName(InputMessage* message) {
    // A name asked for at selection 2 has kind 1; if the player has swiped to 3 by then, the kind
    // is 2 and the name is dropped. Between selections 1 and 2 the kind is the same, so the name
    // is still used.
    if (m_names.answer() != nameKind()) return;
    if (m_nameBox) m_nameBox->setText(message->getUTF8String());
}

void GameSelectGeneralLayer::creatGeneralClick(engine::Ref*, uint32_t) {
    std::string name = m_nameBox ? m_nameBox->getText() : std::string();
    if (name.empty()) {
        GameScene::popMessage("请输入您的昵称！", kToastSize);
        return;
    }
    // Six characters pass and seven are refused. This limit is separate from `kNameBoxLength`,
    // which is set on the box itself.
    if (getUTF8StringLeng(name.c_str()) > kMaxNameCharacters) {
        GameScene::popMessage("您的昵称过长，请输入6位汉字或字母", kToastSize);
        return;
    }
    sendLocked(msg::kCreateRole, name, startingRole(m_roleIndex).roleId);
}

void GameSelectGeneralLayer::onCreateRoleResult(InputMessage*) {
    // Nothing is read from the creation reply; its arrival is the cue to ask for the player's
    // record.
    sendLocked(msg::kPlayerRecord);
    GameScene::popMessage("正在进入游戏，请稍等...", kToastSize);
}

void GameSelectGeneralLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}
