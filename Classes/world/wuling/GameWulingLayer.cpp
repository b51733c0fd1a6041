/*
 * Shows the forces on a map and leads a tapped one, after a sword animation, into its experience
 * map. Entering the scene builds the map with every item disabled and asks for the states; the
 * reply goes through onMsg to applyForces, which enables and badges the listed forces. A tap
 * checks prestige, sets m_challengeStarted and starts a delay that ends in enterExpiditionWorld.
 * m_map and m_forceMenu are null while the layer is off the scene, and the methods that can run
 * then test them.
 */
#include "world/wuling/GameWulingLayer.h"

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "base/GameScene.h"
#include "base/Singleton.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/InstantActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideLayer.h"
#include "world/experience/GameExperienceLayer.h"
#include "world/worldmap/WorldMapGuide.h"
#include "world/wuling/GameWorldWulingMenuItem.h"

namespace {
constexpr const char* kNameSheet = "experience/name/dt_wl_wl.plist";
constexpr const char* kMapSheet = "experience/dt_wl.plist";
constexpr const char* kConqueredBadge = "dt_wl_yzf.png";
constexpr const char* kOpenBadge = "dt_wl_ktz.png";
constexpr const char* kSword = "ui/sword.png";
constexpr const char* kSwordLoop = "sk_l_wfcz_attack";
// Seconds from the tap to entering the experience map.
constexpr float kChallengeDelay = 2;
constexpr int kGuideStep = 11;

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}
}  // namespace

// Row index is the force id minus one: x and y place the item and the sword, bx and by the badge.
// The zero row belongs to the skipped force 14 and keeps later rows aligned, so force 15 reads
// index 14, {616, 143, 591, 180}.
const std::array<GameWulingLayer::ForcePlace, GameWulingLayer::kForceCount>
    GameWulingLayer::wulingForceTable = {{
        {904, 582, 876, 618},    {467, 234, 441, 275},
        {407, 120, 380, 164},    {245, 201, 216, 236.5f},
        {523, 583, 477, 612.5f}, {388, 482, 362, 517.5f},
        {609, 467, 651, 508.5f}, {213, 571, 156, 610.5f},
        {915, 284, 880, 320.5f}, {1076, 482, 1126, 517.5f},
        {178, 378, 148, 422.5f}, {342, 329, 308, 367.5f},
        {858, 460, 879, 499.5f}, {0, 0, 0, 0},
        {616, 143, 591, 180},    {769, 226, 725, 253.5f},
        {727, 362, 686, 402.5f}, {574, 331, 530, 375.5f},
        {1120, 246, 1080, 276},
    }};

// Loaded at construction, ahead of buildMap, whose items look up their frames by name.
GameWulingLayer::GameWulingLayer() {
    engine::SpriteFrameCache::instance().addSpriteFramesWithFile(kNameSheet);
}

bool GameWulingLayer::init() {
    return GameLayer::init();
}

GameWulingLayer::~GameWulingLayer() {
    packer().freeAnimations(kSwordAnimation);
}

// The order matters: the handler is registered before the request goes out, and the map is built
// first so that the reply finds items to enable. Clearing m_challengeStarted makes the layer
// usable again after a challenge that left it set.
void GameWulingLayer::onEnter() {
    GameLayer::onEnter();
    m_handlers.on(msg::kWulingForces, &GameWulingLayer::onMsg);
    buildMap();
    m_challengeStarted = false;
    sendUnlocked(msg::kWulingForces);
    if (worldguide::showing()) {
        // The highlight points at force 1, the first row. Its world position can be worked out
        // only once buildMap has placed the menu.
        worldguide::setRect(kGuideRect,
                            m_forceMenu->convertToWorldSpace({wulingForceTable[0].x, wulingForceTable[0].y}));
        GameGuideLayer::setNextGuideInStep(kGuideStep, 0);
    }
}

// Removing the children ends the menu's life on the map, so both pointers are cleared with it;
// forceItem, applyForces and the tap handler take null to mean there is no map.
void GameWulingLayer::onExit() {
    m_handlers.clear();
    removeAllChildren(true);
    m_map = nullptr;
    m_forceMenu = nullptr;
    GameLayer::onExit();
}

void GameWulingLayer::buildMap() {
    m_map = GameBackgroundMap::create(kMapSheet, "dt_wl_01.png", "dt_wl_02.png");
    engine::Size win = engine::Director::instance().winSize();
    engine::Size size = m_map->contentSize();
    // Centres the map in the window. A map wider than the window gets a negative offset: 1136
    // against 1536 gives -200.
    m_map->setPosition(m_map->convertToPoint({(win.width - size.width) / 2, (win.height - size.height) / 2}));
    addChild(m_map.get(), 0);

    m_forceMenu = GameTouchMenu::create();
    for (int force = 1; force <= kForceCount; ++force) {
        if (force == kNoForce) continue;
        const ForcePlace& place = wulingForceTable[static_cast<std::size_t>(force - 1)];
        auto* item =
            GameWorldWulingMenuItem::create(force, this, &GameWulingLayer::menuItemWorldWulingCallBack);
        // Stays disabled until a reply lists this force.
        item->setEnabled(false);
        item->setPosition(place.x, place.y);
        m_forceMenu->addChild(item, 1, kItemTagBase + force);
    }
    m_forceMenu->setRegisterWithTouchDispatcher(0);
    // The menu is as large as the map and centred on it, so both share one origin. That lets the
    // same table coordinates serve the items, which are children of the menu, and the badges and
    // swords, which are children of the map.
    m_forceMenu->setContentSize(size);
    m_forceMenu->setIgnoreAnchorPointForPosition(false);
    m_forceMenu->setAnchorPoint({0.5f, 0.5f});
    m_forceMenu->setPosition(size.width / 2, size.height / 2);
    m_map->addChild(m_forceMenu, 1);
}

// Gives null for an id outside 1 to 19, for 14, which has no item, and while no menu exists.
engine::MenuItem* GameWulingLayer::forceItem(int forceId) const {
    if (forceId < 1 || forceId > kForceCount) return nullptr;
    return m_forceMenu ? dynamic_cast<engine::MenuItem*>(m_forceMenu->getChildByTag(kItemTagBase + forceId))
                       : nullptr;
}

void GameWulingLayer::onMsg(InputMessage* message) {
    if (message->getMsgId() != msg::kWulingForces) return;
    m_forces = readExpiditions(message);
    applyForces();
}

void GameWulingLayer::applyForces() {
    if (!m_map) return;
    // Old badges go first, so a repeated reply does not stack a second set on the map.
    m_map->removeAllChildrenByTag(kBadgeTag);
    for (const ExpiditionDto& force : m_forces) {
        if (force.forceId == kNoForce) continue;
        engine::MenuItem* item = forceItem(force.forceId);
        // This also guards the table lookup below, since an id that is out of range has no item.
        if (!item) continue;
        item->setEnabled(true);
        // A state other than 1 or 2 leaves the force enabled but without a badge.
        const char* badge = force.state == 1 ? kConqueredBadge : force.state == 2 ? kOpenBadge : nullptr;
        if (!badge) continue;
        const ForcePlace& place = wulingForceTable[static_cast<std::size_t>(force.forceId - 1)];
        engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName(badge);
        mark->setPosition(place.bx, place.by);
        m_map->addChild(mark, 2, kBadgeTag);
    }
}

void GameWulingLayer::menuItemWorldWulingCallBack(engine::Ref* sender) {
    auto* item = dynamic_cast<GameWorldWulingMenuItem*>(sender);
    if (!item || m_challengeStarted || !m_map) return;
    int forceId = item->m_forceId;
    GameLayerManager* manager = GameLayerManager::instance();
    // Without a manager the prestige counts as 0.
    int prestige = manager ? manager->m_userData.m_reputation : 0;
    for (const ExpiditionDto& force : m_forces) {
        // Equal prestige is enough: with 500 required, 499 shows the message and ends here, while
        // 500 goes on. A force absent from m_forces is not held back.
        if (force.forceId == forceId && prestige < force.requiredPrestige) {
            GameScene::popMessage(
                fmt::format("声望值不够挑战该势力<br>需要达到{}声望", force.requiredPrestige), 19.8f);
            return;
        }
    }
    const ForcePlace& place = wulingForceTable[static_cast<std::size_t>(forceId - 1)];
    packer().loadAnimations(kSwordAnimation);
    engine::Sprite* sword = engine::Sprite::create(kSword);
    sword->setPosition(place.x, place.y);
    // Sword and slash carry the same tag, so endChallenge removes both in one call.
    m_map->addChild(sword, 3, kSwordTag);
    if (engine::Sprite* slash = packer().getAnimateSpriteLoop(kSwordLoop, false)) {
        slash->setPosition(place.x, place.y);
        m_map->addChild(slash, 4, kSwordTag);
        // The delay runs as an action on the slash. The callback holds the layer weakly, so if the
        // layer is gone by then nothing is entered.
        slash->runAction(
            engine::Sequence::create(engine::DelayTime::create(kChallengeDelay),
                                     engine::CallFuncN::create([weak = engine::WeakRef<GameWulingLayer>(this),
                                                                forceId](engine::Node* node) {
                                         if (GameWulingLayer* self = weak.get())
                                             self->enterExpiditionWorld(node, forceId);
                                     })));
    } else {
        // Without its animation the challenge still waits the same time.
        sword->runAction(
            engine::Sequence::create(engine::DelayTime::create(kChallengeDelay),
                                     engine::CallFuncN::create([weak = engine::WeakRef<GameWulingLayer>(this),
                                                                forceId](engine::Node* node) {
                                         if (GameWulingLayer* self = weak.get())
                                             self->enterExpiditionWorld(node, forceId);
                                     })));
    }
    GameScene::popMessage("开始挑战", 19.8f);
    // From here further taps are ignored, until endChallenge after a refused map or the next
    // onEnter.
    m_challengeStarted = true;
    m_forceMenu->setEnabled(false);
    GameGuideLayer::setNextGuideInStep(kGuideStep, 0);
}

void GameWulingLayer::enterExpiditionWorld(engine::Node*, int forceId) {
    // The map puts itself into the main screen's body when its first reply arrives; a map it
    // refuses leaves the martial world to be used again.
    if (!GameExperienceLayer::create(forceId)) endChallenge();
}

// Undoes what the tap set up: the sword sprites, the flag and the disabled menu. The null checks
// cover a call made after onExit.
void GameWulingLayer::endChallenge() {
    if (m_map) m_map->removeAllChildrenByTag(kSwordTag);
    m_challengeStarted = false;
    if (m_forceMenu) m_forceMenu->setEnabled(true);
}
