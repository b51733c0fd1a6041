/*
 * Builds the town each time the layer is entered and tears it down on leaving. A table row
 * describes each townsperson, and its index runs through the whole code: it decides whether the
 * figure stands in town, travels as the menu item's value and picks what a tap opens. Figures,
 * plates and the menu are children of the scaled town picture, so their positions are in unscaled
 * picture coordinates. The guide is started last, when the town it points into exists.
 */
#include "world/town/GameTownLayer.h"

#include <algorithm>

#include <fmt/format.h>

#include "activity/task/GameTaskLayer.h"
#include "base/AnimatePacker.h"
#include "base/GameTTFLabelNameSprite.h"
#include "base/Singleton.h"
#include "common/GameLayerManager.h"
#include "common/menus/GameMenuItemRect.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/unlock/GameUnopenedFun.h"
#include "general/generals/GameGeneralLayer.h"
#include "general/realair/GameRealAirLayer.h"
#include "item/workshop/GameUPgradesLayer.h"
#include "ui/GameTouchMenu.h"
#include "world/pawnshop/GamePawnShopLayer.h"
#include "world/worldmap/WorldMapGuide.h"

namespace {

constexpr float kDesignWidth = 960, kDesignHeight = 640;
constexpr const char* kPlateFont = "Helvetica-Bold";
constexpr float kPlateFontSize = 19.8f;
constexpr float kAnimatedPlateLift = 36;
// The index of 蓝墨 in the townsfolk tables; his shadow is drawn higher than the others'.
constexpr int kWriterNpc = 5;
constexpr float kWriterShadowLift = 24;
constexpr int kTrainingTab = 1;
// Guide steps that point into the town: the pawn shop, and the town after a move of home.
constexpr int kPawnShopStep = 10, kPawnShopStep2 = 11, kMovedHomeStep = 23;

// Shared by all town layers and filled once on first use; read it through npcTable(), as the rows
// are blank until then.
std::array<GameTownLayer::Npc, GameTownLayer::kNpcCount> g_npcs;
bool g_npcsFilled = false;

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

// The feature a townsperson stands for, or 0 for one who always stands in town.
int featureOf(int index) {
    switch (index) {
        case 0:
            return kFunTransport;
        case 3:
            return kFunMeridian;
        case 4:
            return kFunAddHp;
        case 5:
            return kFunWriteBook;
        case 8:
            return kFunExplore;
        default:
            return 0;
    }
}

}  // namespace

// The four tables of the townsfolk, by index: animation key, plate title, standing point and
// touch size.
const std::array<const char*, GameTownLayer::kNpcCount> NPC_SRC = {
    "zongbiaotou",           "", "", "wushi", "yishi", "lanmo", "tiejianglaoban", "liangongshifu", "",
    "zhuangbeishengrendatie"};
// Every row has a title, but rows 1, 2 and 8 have no animation key: 2 and 8 show only a plate and
// a touch area.
const std::array<const char*, GameTownLayer::kNpcCount> NPC_TITLE = {
    "总镖头·罗震山",   "公告板",          "真气", "经脉大师·岳千峰", "妙手神医·华青囊", "写书·蓝墨",
    "当铺老板·钱满仓", "修炼大师·石敢当", "探索", "铁匠·欧冶明"};
const std::array<engine::Vec2, GameTownLayer::kNpcCount> NPC_POINT = {{{269, 212},
                                                                       {320, 300},
                                                                       {400, 420},
                                                                       {161.5f, 152.5f},
                                                                       {484, 273},
                                                                       {561, 126.5f},
                                                                       {638, 298.5f},
                                                                       {382, 117},
                                                                       {750, 460},
                                                                       {728, 181.5f}}};
const std::array<engine::Size, GameTownLayer::kNpcCount> NPC_TOUCH = {{{92, 140},
                                                                       {76, 150},
                                                                       {88, 100},
                                                                       {88, 118},
                                                                       {94, 120},
                                                                       {92, 124},
                                                                       {84, 136},
                                                                       {66, 136},
                                                                       {116, 204},
                                                                       {78, 146}}};

void initTownNpcTables() {
    // The noticeboard (1) is never put up: the task window has its own way in from the menu.
    for (std::size_t i = 0; i < g_npcs.size(); ++i)
        g_npcs[i] = {NPC_SRC[i], NPC_TITLE[i], NPC_POINT[i], NPC_TOUCH[i]};
    g_npcsFilled = true;
}

const std::array<GameTownLayer::Npc, GameTownLayer::kNpcCount>& GameTownLayer::npcTable() {
    if (!g_npcsFilled) initTownNpcTables();
    return g_npcs;
}

GameTownLayer* GameTownLayer::create() {
    return engine::create<GameTownLayer>();
}

GameTownLayer::~GameTownLayer() = default;

// The larger ratio wins, so the design area covers the window on both axes. A window of 1136 by
// 640 gives ratios of 1 and about 1.18; at 1.18 the 960 by 640 area becomes about 1136 by 757, and
// the surplus height runs off the top because the picture is anchored at the lower left.
float GameTownLayer::townScale() {
    engine::Size window = engine::Director::instance().winSize();
    return std::max(window.height / kDesignHeight, window.width / kDesignWidth);
}

bool GameTownLayer::init() {
    if (!GameLayer::init()) return false;
    // The guide needs a point on the window, while the table holds one on the unscaled picture. No
    // picture exists yet to convert it, so the scale is applied by hand: at a scale of 1.5 the
    // point (638, 298.5) becomes (957, 447.75).
    engine::Vec2 pawnShop = convertToWorldSpace(npcTable()[kPawnShopNpc].point);
    GameGuideCache::setRectPoint(kPawnShopGuideRect, pawnShop * townScale(), false);
    return true;
}

bool GameTownLayer::valiOpenFunNpc(int index) {
    // The range test must come first: featureOf answers 0 for an unknown index, so 12 would
    // otherwise count as a townsperson who is always present.
    if (index < 0 || index >= kNpcCount || index == 1) return false;
    int feature = featureOf(index);
    return feature == 0 || GameUnopenedFun::isFunOpen(feature);
}

void GameTownLayer::onEnter() {
    GameLayer::onEnter();
    buildTown();
    showGuide();
}

void GameTownLayer::onExit() {
    // The children go before the animations and the texture they draw from, and the picture
    // pointer is cleared because the picture was one of them.
    removeAllChildren(true);
    m_picture = nullptr;
    // Goes by the whole table, not by who was put up, so a feature that opened while the town was
    // shown makes no difference here.
    for (const Npc& npc : npcTable()) {
        if (!npc.animation.empty()) packer().freeAnimations(fmt::format(kAnimationFile, npc.animation));
    }
    engine::TextureCache::instance().removeTextureForKey(kTownPicture);
    GameLayer::onExit();
}

void GameTownLayer::buildTown() {
    // Clears an earlier build, so building twice does not double the townsfolk.
    removeAllChildren(true);
    m_picture = engine::Sprite::create(kTownPicture);
    m_picture->setScale(townScale());
    m_picture->setAnchorPoint({0, 0});
    m_picture->setPosition(0, 0);
    addChild(m_picture, 0);

    std::vector<engine::MenuItem*> items;
    for (int index = 0; index < kNpcCount; ++index) {
        if (!valiOpenFunNpc(index)) continue;
        const Npc& npc = npcTable()[static_cast<std::size_t>(index)];
        // A figure's plate is raised to clear the standing point, while a plate without a figure
        // sits right on it: row 0 at height 212 gets its plate at 248, row 2 keeps its plate at
        // 420.
        float plateLift = 0;
        if (!npc.animation.empty()) {
            createNPCAnimate(m_picture, npc.animation, npc.point,
                             index == kWriterNpc ? kWriterShadowLift : 0);
            plateLift = kAnimatedPlateLift;
        }
        items.push_back(createNPCMenuItemRect(m_picture, npc.title, index, plateLift));
    }
    // One menu holds all the touch areas. It hangs on the picture at its origin, so the areas
    // scale together with the figures they cover.
    GameTouchMenu* menu = GameTouchMenu::create(items);
    menu->setRegisterWithTouchDispatcher(0);
    menu->setContentSize(contentSize());
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    m_picture->addChild(menu, 1);
}

void GameTownLayer::createNPCAnimate(engine::Node* parent, const std::string& key, engine::Vec2 point,
                                     float shadowLift) {
    // The file has to be loaded before the packer is asked for a sprite by its key. If there is no
    // sprite, the townsperson goes without figure and shadow but still gets a plate and a touch
    // area.
    packer().loadAnimations(fmt::format(kAnimationFile, key));
    engine::Sprite* figure = packer().getAnimateSpriteLoop(key, false);
    if (!figure) return;
    figure->setPosition(point);
    parent->addChild(figure, 0);
    engine::Sprite* shadow = engine::Sprite::create(kShadow);
    // Measured inside the figure: the middle of its width, and half the shadow's own height above
    // its lower edge, plus the lift. As a child at depth -1 the shadow is drawn behind the figure
    // and moves with it.
    shadow->setPosition(figure->contentSize().width / 2, shadow->contentSize().height / 2 + shadowLift);
    figure->addChild(shadow, -1);
}

// Adds the plate to the parent itself but only returns the touch item; the caller must put that
// into a menu for it to work.
engine::MenuItem* GameTownLayer::createNPCMenuItemRect(engine::Node* parent, const std::string& title,
                                                       int index, float labelLift) {
    const Npc& npc = npcTable()[static_cast<std::size_t>(index)];
    GameTTFLabelNameSprite* plate = GameTTFLabelNameSprite::create(title, kPlateFont, kPlateFontSize);
    plate->setPosition(npc.point.x, npc.point.y + labelLift);
    parent->addChild(plate, 1);
    // The index becomes the item's value, which menuNPCClickEvent reads back to learn who was
    // tapped.
    GameMenuItemRect* item = GameMenuItemRect::create(index, npc.touch.width, npc.touch.height, this,
                                                      &GameTownLayer::menuNPCClickEvent);
    item->setPosition(npc.point);
    return item;
}

void GameTownLayer::menuNPCClickEvent(engine::Ref* sender) {
    auto* item = dynamic_cast<GameMenuItemRect*>(sender);
    if (!item) return;
    int index = item->getValue();
    // Townsfolk tied to a feature are handled by GameUnopenedFun and leave here, so the switch
    // below only needs the indexes for which featureOf gives 0.
    if (int feature = featureOf(index); feature != 0) {
        GameUnopenedFun::Instance()->requestOpenFunWithId(feature);
        return;
    }
    GameLayer* window = nullptr;
    switch (index) {
        case 1:
            window = GameTaskLayer::create();
            break;
        case 2:
            window = GameRealAirLayer::create();
            break;
        case 6:
            window = GamePawnShopLayer::create();
            break;
        case 7:
            window = GameGeneralLayer::create(kTrainingTab);
            break;
        case 9:
            window = GameUPgradesLayer::create();
            break;
        default:
            break;
    }
    // An index without a case leaves the window null, and the tap does nothing.
    if (window) GameLayerManager::addLayer(window, false);
}

void GameTownLayer::showGuide() {
    if (worldguide::showing()) return;
    int step = worldguide::step();
    GameLayerManager* manager = GameLayerManager::instance();
    // A missing manager counts as having no force. Only the moved-home step depends on this; the
    // two pawn shop steps show the guide either way.
    bool hasForce = manager && manager->m_userData.m_forceId >= 1;
    if (step == kPawnShopStep || step == kPawnShopStep2 || (step == kMovedHomeStep && hasForce))
        worldguide::showStepGuide();
}
