/*
 * Runs one experience map: asking for its data, drawing it, opening armies, starting fights and
 * moving on to another map. m_state is 0 until the first answer, 1 while the map is in use and 2
 * after its bar has asked for another map. onExperienceMsg stores the answer and drawByData
 * rebuilds all nodes from the stored data, so they can be dropped on leaving and redrawn on
 * return. A tap goes through openDetails to a panel, and from there through gameFight to
 * startFight, whose flags decide what is asked for on return.
 */
#include "world/experience/GameExperienceLayer.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "base/GameScene.h"
#include "base/GameSession.h"
#include "battle/fight/GameFight.h"
#include "battle/team/GameTeamLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "entry/main/GameMainLayer.h"
#include "entry/topup/GameAddHpLayer.h"
#include "ui/GameTouchMenu.h"
#include "world/common/FightGate.h"
#include "world/experience/ExperienceRecruitPanel.h"
#include "world/experience/ExperienceTables.h"
#include "world/experience/GameExperiencControl.h"
#include "world/experience/GameExperiencGroupNPC.h"
#include "world/experience/GameExperiencNPC.h"
#include "world/experience/GameExperienceFigtHelp.h"
#include "world/experience/GameExperiencePanel.h"
#include "world/worldmap/WorldMapGuide.h"

namespace {
constexpr const char* kFlag = "experience/npc/flag_kgj.png";
constexpr float kFlagGap = 6;
constexpr float kFlagFade = 1;
constexpr float kFocusRaise = 18;
constexpr int kBarZ = 5;
constexpr int kWon = 1, kLost = 2;

void showGuideOf(std::string_view step) {
    if (GameGuideLayer* guide = GameGuideLayer::create(step)) GameNewbieGuideManager::addLayer(guide);
}
}  // namespace

const std::array<const char*, 6> GameExperienceLayer::kBossNames = {"黑煞老人", "赤炎魔君", "白骨夫人",
                                                                    "青冥剑客", "紫霄真人", "玄冥尊者"};

// Returns a layer that has only sent its request. It should not be added to the scene by the
// caller, because onExperienceMsg puts it up when the answer comes. The result is null for a map
// past kLastMap or when the setup fails.
GameExperienceLayer* GameExperienceLayer::create(int map) {
    if (map > kLastMap) {
        GameScene::popMessage("此版本暂未开放该势力,敬请期待", 19.8f);
        return nullptr;
    }
    auto* layer = engine::create<GameExperienceLayer>();
    if (!layer->initLayer(map)) return nullptr;
    // Until its first answer the map is nobody's child; the main screen keeps it meanwhile.
    if (GameMainLayer* main = GameMainLayer::existing()) {
        main->holdUntilShown(layer, [] {
            GameSession* session = GameSession::current();
            return session && session->lockId() == msg::kExperienceMap;
        });
    }
    return layer;
}

GameExperienceLayer::GameExperienceLayer() = default;

bool GameExperienceLayer::initLayer(int map) {
    if (!GameLayer::init()) return false;
    m_mapId = map;
    m_firstNpcRow = npcExperienceStartPoint(map);
    m_npcByIndex.clear();
    if (GameSession* session = GameSession::current()) {
        // The map message has a single receiver, the newest map. The handler is registered here
        // and not in onEnter because the first answer arrives before the layer enters the scene.
        session->unregisterOnMsg(msg::kExperienceMap);
        m_mapToken = session->registerHandler(msg::kExperienceMap, this,
                                              [this](InputMessage* message) { onExperienceMsg(message); });
    }
    sendLocked(msg::kExperienceMap, m_mapId);
    return true;
}

// The token tells this map's own registration from that of a newer map which has since taken over
// the message.
bool GameExperienceLayer::ownsMapMessage() const {
    GameSession* session = GameSession::current();
    return session && m_mapToken && session->hasHandler(msg::kExperienceMap, m_mapToken);
}

GameExperienceLayer::~GameExperienceLayer() {
    // A map that has lost the message to a newer one leaves the handler and the fight callback
    // alone, as both may serve the newer map by now.
    if (ownsMapMessage()) {
        GameSession::current()->unregisterHandler(msg::kExperienceMap, m_mapToken);
        if (m_receivesResults) GameFight::setCallBack(nullptr);
    }
}

void GameExperienceLayer::onExperienceMsg(InputMessage* message) {
    ExperienceMap reply = readExperienceMap(message);
    if (m_state == 0) {
        // Holds a reference through the swap, so the layer lives on even if its other holders let
        // go of it meanwhile.
        engine::RefPtr<GameExperienceLayer> keep(this);
        // Ready only once in the body: entering the scene while ready would ask for the map again.
        if (GameMainLayer* main = GameMainLayer::existing()) main->replaceBodyLayer(this);
        m_state = 1;
    }
    // An answer for another map is dropped. A map created with number 0 takes whichever map the
    // server names.
    if (m_mapId > 0 && reply.mapId != m_mapId) return;
    m_mapId = reply.mapId;
    m_firstNpcRow = npcExperienceStartPoint(m_mapId);
    if (m_refreshAfterFight) clearCacheMapData();
    m_mapName = std::move(reply.name);
    m_mapKey = std::move(reply.key);
    m_progress = reply.progress;
    m_pictureNames = {fmt::format("experience/{}.plist", m_mapKey), fmt::format("{}_01.png", m_mapKey),
                      fmt::format("{}_02.png", m_mapKey)};
    m_powers = std::move(reply.powers);
    m_armies = std::move(reply.armies);
    m_dataReceived = true;
    m_refreshAfterFight = false;
    // Off the scene the data are only stored, and postData draws them when the layer enters again.
    if (isRunning()) drawByData();
}

void GameExperienceLayer::clearCacheMapData() {
    // The index holds plain pointers to items under m_map, so it has to be emptied together with
    // the children. m_map and m_bar are reset for the same reason.
    m_npcByIndex.clear();
    removeAllChildren(true);
    m_map = nullptr;
    m_bar = nullptr;
}

GameExperiencNPC* GameExperienceLayer::npcItem(int index) const {
    auto found = m_npcByIndex.find(index);
    return found != m_npcByIndex.end() ? found->second : nullptr;
}

// Rebuilds the whole map from the last stored answer, which must have arrived because the picture
// names come from it. Armies sharing an index become one item, and the position is chosen last,
// when the focus is known.
void GameExperienceLayer::drawByData() {
    clearCacheMapData();
    m_map = GameBackgroundMap::create(m_pictureNames[0], m_pictureNames[1], m_pictureNames[2]);
    m_map->setScale(kMapScale);
    addChild(m_map, 0, kMapTag);

    engine::Size win = engine::Director::instance().winSize();
    m_bar = GameExperiencControl::create(
        [weak = engine::WeakRef<GameExperienceLayer>(this)](engine::Ref* s, int id) {
            if (GameExperienceLayer* self = weak.get()) self->controlPageCallback(s, id);
        });
    m_bar->setPosition(win.width / 2 - m_bar->contentSize().width / 2, 0);
    m_bar->setInitData(m_mapName, m_progress);
    m_bar->setButtonData(m_powers);
    addChild(m_bar, kBarZ);

    auto* menu = GameTouchMenu::create();
    menu->setRegisterWithTouchDispatcher(kNpcMenuPriority);
    menu->setContentSize(m_map->contentSize());
    menu->setPosition(0, 0);
    m_map->addChild(menu, 1);
    engine::Vec2 focus{0, 0};
    // Each new item gets a lower z than the one before, so armies earlier in the list cover later
    // ones. With three separate armies the values are 3, 2 and 1.
    int z = static_cast<int>(m_armies.size());
    for (const ArmyDto& army : m_armies) {
        StructExperiencNPC member{army.number(), army.name, army.passed, army.open, army.index, army.type};
        // The first army of a place makes the item and any later one with the same index joins it.
        // Indices 4, 4, 5 give two items, the first of them a group.
        if (GameExperiencNPC* item = npcItem(army.index)) {
            item->addGroupItem(member);
            if (army.open) {
                focus = item->position();
                // The check keeps a place to one flag however many of its armies are open and
                // unbeaten.
                if (!army.passed && !item->m_hasFlag) addFlag(item);
            }
            continue;
        }
        const ExperienceNpcPoint* place = experienceNpcPoint(m_mapId, army.index);
        if (!place) continue;  // a place the map does not have
        auto* item = GameExperiencNPC::create(army.number(), army.name, army.passed, army.index, army.open,
                                              army.type, place->variant, 1);
        // The anchor is the bottom middle, so the table's point is where the army stands. addFlag
        // relies on this when it adds the full height to find the top.
        item->setAnchorPoint({0.5f, 0});
        item->setPosition(place->x, place->y);
        item->setTarget(this, &GameExperienceLayer::menuNpcClickCallFunc);
        menu->addChild(item, z--);
        m_npcByIndex[army.index] = item;
        if (army.open) {
            // Each open army overwrites the focus, so the last open one in the list wins. With
            // none open it stays at the map's origin.
            focus = item->position();
            if (!army.passed) addFlag(item);
        } else {
            item->setVisible(false);
            item->setEnabled(false);
        }
    }
    // A saved position of (0, 0) means that there is none, and the map is then centred on the
    // focus. The focus is in unscaled map units, hence the factor kMapScale.
    if (m_savedMapPosition == engine::Vec2(0, 0)) {
        m_map->setPosition(
            m_map->convertToPoint(engine::Vec2(win.width / 2, win.height / 2) - focus * kMapScale));
    } else {
        m_map->setPosition(m_savedMapPosition);
    }
    if (worldguide::showing()) {
        // This has to follow the positioning above, since the world coordinates of the focus
        // depend on where the map ended up.
        GameGuideCache::setRectPoint(kFocusGuideRect,
                                     m_map->convertToWorldSpace({focus.x, focus.y + kFocusRaise}), true);
    }
}

void GameExperienceLayer::addFlag(GameExperiencNPC* item) {
    item->m_hasFlag = true;
    engine::Sprite* flag = engine::Sprite::create(kFlag);
    // The flag is a child of the map and not of the item, so it uses the item's position in the
    // map and does not move with it.
    flag->setPosition(item->positionX(), item->positionY() + item->contentSize().height + kFlagGap);
    flag->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeOut::create(kFlagFade), engine::FadeIn::create(kFlagFade))));
    m_map->addChild(flag, kFlagZ, kFlagTag);
}

void GameExperienceLayer::menuNpcClickCallFunc(engine::Ref* sender) {
    auto* item = dynamic_cast<GameExperiencNPC*>(sender);
    if (!item) return;
    // Both map items and the chooser's copies arrive here. A group on the map opens the chooser; a
    // copy is never marked as a group, so tapping it goes on to the details.
    if (item->m_isGroup && npcItem(item->m_index) == item) {
        auto* dialog = GameExperiencGroupNPC::create(
            item, [weak = engine::WeakRef<GameExperienceLayer>(this)](engine::MenuItem* army) {
                if (GameExperienceLayer* self = weak.get()) self->menuNpcClickCallFunc(army);
            });
        m_groupDialog = engine::WeakRef<GameExperiencGroupNPC>(dialog);
        GameLayerManager::addLayer(dialog, false);
        return;
    }
    if (m_state == 0) return;
    // The chooser is closed only when it is on top, so a tap on a single army of the map leaves
    // other windows alone.
    if (GameExperiencGroupNPC* dialog = m_groupDialog.get();
        dialog && GameLayerManager::getTopLayer() == dialog)
        dialog->close();
    openDetails(item->m_armyId);
}

// The result points into the cache, so it has to be used or copied before the cache changes. It is
// null when the army's details are not held.
const StructExperiencNPCDetails* GameExperienceLayer::cachedDetails(int armyNumber) const {
    auto found = std::find_if(m_detailsCache.begin(), m_detailsCache.end(),
                              [armyNumber](const auto& d) { return d.number() == armyNumber; });
    return found != m_detailsCache.end() ? &*found : nullptr;
}

void GameExperienceLayer::openDetails(int armyNumber) {
    if (const StructExperiencNPCDetails* cached = cachedDetails(armyNumber)) {
        // The wanted army is noted even when no request is needed. An answer still on its way for
        // an earlier tap is then only stored and does not open its panel over this one.
        m_armyWanted = armyNumber;
        m_details = *cached;
        showDetailsPanel();
        return;
    }
    m_armyWanted = armyNumber;
    m_detailsAsked.askLocked(armyNumber, m_mapId, static_cast<long long>(armyNumber));
}

void GameExperienceLayer::onEnter() {
    GameLayer::onEnter();
    // These messages are handled only while the map is on the scene, as onExit clears them. The
    // map message is separate and stays registered.
    m_handlers.on({msg::kExperienceDetails, msg::kExperienceRecruit, msg::kExperienceHire,
                   msg::kExperienceDecline, msg::kExperienceHelp},
                  &GameExperienceLayer::onMsg);
    // The first showing's guide comes with the login; the map puts it up again when the player
    // comes back to it (after a fight, a window).
    if (m_state == 1) {
        postData();
        showGuide();
    }
}

void GameExperienceLayer::onExit() {
    m_handlers.clear();
    // The position must be read before the clearing, which sets m_map to null. The next drawing
    // uses it to put the player back where he was.
    if (m_map) m_savedMapPosition = m_map->position();
    clearCacheMapData();
    GameLayer::onExit();
}

void GameExperienceLayer::showGuide() {
    int step = worldguide::step();
    if (step > 24 || worldguide::showing()) return;
    // Steps 0 to 9, 12 to 14 and 16 have a guide to put up again here. Steps 10, 11, 15 and those
    // from 17 on show nothing.
    if (step < 10 || (step >= 12 && step <= 14) || step == 16) worldguide::showStepGuide();
}

// Without data the map is asked for again. Otherwise the stored data are drawn at once, and after
// a fight a fresh copy is requested that redraws the map when it arrives.
void GameExperienceLayer::postData() {
    if (!m_dataReceived) {
        sendLocked(msg::kExperienceMap, m_mapId);
        return;
    }
    drawByData();
    if (!m_refreshAfterFight) return;
    // After a team fight was opened, the first return only clears this flag. m_refreshAfterFight
    // is left set, so a later return can still ask for new data.
    if (m_teamFightStarted) {
        m_teamFightStarted = false;
        return;
    }
    // m_details still describes the army fought, even though startFight has removed it from the
    // cache. For a chief the recruit offer is requested as well.
    if (m_details.type == kNpcChief) sendUnlocked(msg::kExperienceRecruit, m_details.number());
    sendLocked(msg::kExperienceMap, m_mapId);
}

void GameExperienceLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kExperienceDetails:
            onDetails(message);
            break;
        case msg::kExperienceRecruit:
            onRecruitOffer(message);
            break;
        case msg::kExperienceHire:
            GameGuideLayer::toShowNextGuide(0);
            GameScene::popMessage("已加入聚贤阁家将招募列表!", 19.8f);
            break;
        case msg::kExperienceDecline:
            GameScene::popMessage("放弃招募!", 19.8f);
            break;
        case msg::kExperienceHelp:
            onHelp(message);
            break;
        default:
            break;
    }
}

void GameExperienceLayer::onDetails(InputMessage* message) {
    // A leading true means the server has nothing to show.
    if (message->getbool()) return;
    StructExperiencNPCDetails details = readExperienceDetails(message);
    // An answer that no request is waiting for is dropped.
    if (!m_detailsAsked.answer(details.number())) return;
    // A second answer for one army (asked again once the first was late) has been shown already.
    if (cachedDetails(details.number())) return;
    // The details of an army the player has tapped away from are kept for his next tap on it.
    if (details.number() != m_armyWanted) {
        m_detailsCache.push_back(std::move(details));
        return;
    }
    m_details = std::move(details);
    // The cache gets a copy. m_details has to outlast the cache entry, because startFight erases
    // that entry while the fight's result is still to come.
    m_detailsCache.push_back(m_details);
    showDetailsPanel();
}

void GameExperienceLayer::onRecruitOffer(InputMessage* message) {
    ExperienceRecruitOffer offer = readRecruitOffer(message);
    // The panel's callback receives only the tapped button, so what the hire and decline requests
    // need is kept in members.
    m_recruitKeep = offer.keep;
    m_recruitFlag = offer.flag;
    if (offer.count <= 0) return;
    m_recruitGeneralId = offer.offer.general.m_generalInt42;
    // While a guide is showing, offers open only on map 1.
    if (worldguide::showing() && m_mapId != 1) return;
    if (m_guideTrigger == 2 && worldguide::step() == 15) return;
    GameLayerManager::addLayer(
        ExperienceRecruitPanel::create(offer.offer, this, &GameExperienceLayer::recruitCallback), false);
}

void GameExperienceLayer::recruitCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    GameLayerManager::removeToplayer(false);
    if (button->tag() == ExperienceRecruitPanel::kHireTag) {
        sendLocked(msg::kExperienceHire, m_recruitGeneralId, m_recruitKeep);
    } else {
        sendLocked(msg::kExperienceDecline, m_recruitGeneralId);
    }
}

void GameExperienceLayer::showDetailsPanel() {
    GameExperiencePanel* panel =
        GameExperiencePanel::create(m_details, this, &GameExperienceLayer::gameFight);
    if (!panel) return;
    // The panel is handed to the layer manager and is not a child of this map, so its callback
    // holds the map weakly and does nothing once it is gone.
    panel->setHelpAsker([weak = engine::WeakRef<GameExperienceLayer>(this)](int army) {
        if (GameExperienceLayer* self = weak.get()) self->m_helpAsked.askLocked(army, army);
    });
    m_detailsPanel = engine::WeakRef<GameExperiencePanel>(panel);
    GameLayerManager::addLayer(panel, false);
}

void GameExperienceLayer::onHelp(InputMessage* message) {
    // The help names no army: it opens only over the panel of the army it was asked for.
    std::optional<int> army = m_helpAsked.answer();
    GameExperiencePanel* panel = m_detailsPanel.get();
    // If help was asked for army 12 and the player has since opened army 15, the answer is
    // dropped. It is also dropped when the panel is closed or covered.
    if (!army || !panel || GameLayerManager::getTopLayer() != panel || *army != m_details.number()) return;
    ExperienceHelp help = readExperienceHelp(message);
    GameLayerManager::addLayer(GameExperienceFigtHelp::create(help.firstDefeat, help.bestDefeat, help.recent),
                               false);
}

void GameExperienceLayer::gameFight(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    // The label tells a forced attack from an ordinary one. It is read before the panel is
    // removed, because the button belongs to that panel.
    bool forceAttack = button && button->getButtonLabelText() == "强攻";
    GameLayerManager::removeToplayer(false);
    GameGuideLayer::toShowNextGuide(0);
    // The first map is fought without looking at the health pack or the energy.
    if (m_mapId != kFirstMap) {
        const LoginUserData& user = GameLayerManager::instance()->m_userData;
        if (user.m_hpPack <= fightgate::kMinHpPack) {
            // Declining the refill still fights: the player may win without it.
            GameDialog::create(
                "血量包已用完，是否补充？", nullptr,
                [weak = engine::WeakRef<GameExperienceLayer>(this), forceAttack](bool yes) {
                    if (yes) {
                        GameLayerManager::addLayer(GameAddHpLayer::create(), false);
                    } else if (GameExperienceLayer* self = weak.get()) {
                        self->startFight(forceAttack);
                    }
                },
                false, "提示");
            return;
        }
        if (!fightgate::checkEnergy(m_details.energyCost)) return;
    }
    startFight(forceAttack);
}

void GameExperienceLayer::startFight(bool forceAttack) {
    // The gold check comes before any change, so a refused forced attack leaves the cache, the
    // flags and the guide trigger as they were.
    if (forceAttack && !GameLayerManager::checkGold(nullptr, m_details.goldCost)) return;
    // setGuideTrigger only ever sets a value, so one left from the previous fight has to be
    // cleared here.
    m_guideTrigger = 0;
    if (m_details.type == kNpcMaster) {
        GameLayerManager::addLayer(GameTeamLayer::create(m_details.number(), forceAttack), false);
        m_teamFightStarted = true;
    } else {
        // Results matter only for fights the map starts, so it becomes the receiver just then.
        GameFight::setCallBack(this, &GameExperienceLayer::callFightOver);
        m_receivesResults = true;
        GameFight::callFight(m_details.number(), forceAttack);
        setGuideTrigger(m_details);
    }
    int number = m_details.number();
    // A fight can change what the server says about this army, so its cached details are dropped
    // and the next tap asks again.
    m_detailsCache.erase(std::remove_if(m_detailsCache.begin(), m_detailsCache.end(),
                                        [number](const auto& d) { return d.number() == number; }),
                         m_detailsCache.end());
    m_refreshAfterFight = true;
    m_fightStartedHere = true;
}

// Bosses are recognised by name, so kBossNames has to match the names in the details exactly. Its
// order matters too, because the trigger is taken from the position in the array.
void GameExperienceLayer::setGuideTrigger(const StructExperiencNPCDetails& army) {
    int step = worldguide::step();
    if (army.name == kBossNames[0]) {
        if (!army.passed || step <= 20) m_guideTrigger = 2;
    } else if (army.name == kBossNames[1]) {
        if (!army.passed || step <= 15) m_guideTrigger = 1;
    } else if (!army.passed) {
        for (std::size_t i = 2; i < kBossNames.size(); ++i) {
            // Positions 2 to 5 give triggers 40, 60, 80 and 100, which callFightOver turns into
            // guides 45 to 48.
            if (army.name == kBossNames[i]) m_guideTrigger = static_cast<int>(20 * (i));
        }
    }
}

void GameExperienceLayer::callFightOver(char result) {
    // Every battle layer reports here; only a fight this map started concerns it.
    if (!m_fightStartedHere) return;
    // Cleared at once, so one started fight accounts for one result and later reports are ignored.
    m_fightStartedHere = false;
    if (result == kLost) {
        // A lost fight changes nothing on the map, so the return draws the stored data and sends
        // no request.
        m_refreshAfterFight = false;
        // The words of encouragement come once a login, not after every lost fight.
        if (worldguide::step() <= 18 && !GameGuideLayer::isENCOURAGE()) showGuideOf("25");
        return;
    }
    if (result != kWon) return;
    // A first win can open another army. Dropping the saved position makes the following drawings
    // centre on the last open army, while a repeated win keeps the player's view.
    if (!m_details.passed) m_savedMapPosition = {0, 0};
    int step = worldguide::step();
    // The trigger stays until the next fight: the chief's recruit offer that follows this win
    // looks at it too.
    int trigger = m_guideTrigger;
    if (trigger <= 0 || worldguide::showing() || (step == 15 && trigger == 1)) return;
    if (trigger == 2 && step <= 20) {
        const LoginUserData& user = GameLayerManager::instance()->m_userData;
        // With m_forceId already at 1 or more, step 21 and its guide are passed over and the step
        // goes straight to 22.
        if (user.m_forceId >= 1) {
            worldguide::updateStep("22");
        } else {
            worldguide::updateStep("21");
            showGuideOf("21");
        }
    } else if (trigger >= 40) {
        // For the third boss the trigger is 40 and the guide "45"; for the sixth it is 100 and 45
        // + 60 / 20 = 48.
        showGuideOf(fmt::format("{}", 45 + (trigger - 40) / 20));
    }
}

void GameExperienceLayer::controlPageCallback(engine::Ref*, int powerId) {
    if (m_state != 1) return;
    if (powerId > kLastMap) {
        GameScene::popMessage("此版本暂未开放该势力,敬请期待", 19.8f);
        return;
    }
    GameExperienceLayer* next = create(powerId);
    if (!next) return;
    // From here on further taps on the bar are ignored, and entering the scene no longer asks for
    // data or redraws, until the map is taken back.
    m_state = 2;
    engine::WeakRef<GameExperienceLayer> pending(next);
    // The newer map owns 100301 now; if its first answer never comes (an
    // error, or the wait running out), this map takes it back and lets the newer one go.
    schedule("handover", [this, pending](float) {
        GameExperienceLayer* waiting = pending.get();
        // The newer map leaves state 0 when its first answer puts it on the screen, so the
        // handover is complete and the polling ends.
        if (waiting && waiting->m_state != 0) {
            unschedule("handover");
            return;
        }
        GameSession* session = GameSession::current();
        // While the session is still locked on the map request an answer may come, so the check is
        // simply repeated.
        if (waiting && session && session->lockId() == msg::kExperienceMap) return;
        unschedule("handover");
        if (GameMainLayer* main = GameMainLayer::existing(); waiting && main) main->forgetWaiting(waiting);
        if (GameSession* s = GameSession::current()) {
            s->unregisterOnMsg(msg::kExperienceMap);
            m_mapToken = s->registerHandler(msg::kExperienceMap, this,
                                            [this](InputMessage* message) { onExperienceMsg(message); });
        }
        GameFight::setCallBack(this, &GameExperienceLayer::callFightOver);
        // Back in state 1 the bar works again, and the map is redrawn from the data it still holds
        // without a new request.
        m_state = 1;
        drawByData();
    });
}
