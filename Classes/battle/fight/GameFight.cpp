/*
 * Replays one recorded battle between two sides. onFightInitMsg() reads a message into m_record,
 * fills the roles and the operation queue, and start() lays out the stage and schedules play().
 * The role objects are made once in init() and filled again for each reading. Skipping and
 * replaying both rewind the kept message, leave and re-enter the layer and read everything afresh;
 * a skip then folds the queue into final HP, while a replay lets it run. m_ready marks that the
 * roles belong to a record read to its end.
 */
#include "battle/fight/GameFight.h"

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "base/GameLabelTTF.h"
#include "base/util/QualityColor.h"
#include "battle/record/MatrixPicture.h"
#include "common/GameLayerManager.h"
#include "common/Request.h"
#include "common/StackMessages.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"

namespace {

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

// Slot positions in the 960 x 640 layout: front column (slots 1 to 3), middle, back.
constexpr engine::Vec2 sideAPositions[fight::kSlots] = {{379, 491}, {372, 405}, {367, 325},
                                                        {270, 490}, {264, 407}, {259, 324},
                                                        {156, 489}, {150, 405}, {143, 320}};
constexpr engine::Vec2 sideBPositions[fight::kSlots] = {{573, 492}, {566, 407}, {559, 321},
                                                        {684, 492}, {677, 407}, {670, 322},
                                                        {795, 495}, {789, 410}, {782, 325}};
constexpr engine::Vec2 kSideAFormationAt{275, 294};
constexpr engine::Vec2 kSideBFormationAt{690, 296};

}  // namespace

// ---- Creation and the end-of-battle callback ----

GameFight* GameFight::create() {
    return engine::create<GameFight>();
}

bool GameFight::init() {
    if (!GameLayer::init()) return false;
    for (auto* side : {&m_sideA, &m_sideB}) {
        for (auto& role : *side) role = FightRole::create();
    }
    return true;
}

// One callback serves the whole class, so it can be set before a battle layer exists, and a later
// setting replaces it.
GameBattleLayer::EndCallBack GameFight::s_endCallBack;

void GameFight::setCallBackFunction(engine::Ref* target, std::function<void(char)> callback) {
    s_endCallBack.set(target, std::move(callback));
}

bool GameFight::hasCallBack() {
    return s_endCallBack.isSet();
}

void GameFight::callFight(int id, bool flag) {
    sendLocked(msg::kFightNow, id, flag ? 1 : 0, 0, 0, 0);
}

// ---- Taking the stage down ----

void GameFight::takeDown() {
    GameBattleLayer::takeDown();
    // Only filled roles have model files to free. The roles themselves are members and outlive the
    // removal of the children, so their own children are cleared here; the skip and replay paths
    // then reset m_ready, which keeps a further call from freeing the files again.
    if (m_ready) {
        for (auto* side : {&m_sideA, &m_sideB}) {
            for (auto& role : *side) {
                role->removeAllChildren(true);
                if (!role->modelKey().empty())
                    packer().freeAnimations(FightRole::modelFile(role->modelKey()));
            }
        }
    }
}

// ---- Reading ----

FightRole* GameFight::roleAt(int side, int slot) const {
    // A slot number out of range gives null, which applyHpSums() passes over.
    if (!fight::isSlot(slot)) return nullptr;
    return (fight::isSideA(side) ? m_sideA : m_sideB)[slot].get();
}

engine::Vec2 GameFight::slotPosition(bool sideA, int slot) {
    if (!fight::isSlot(slot)) return {};
    return sideA ? sideAPositions[slot] : sideBPositions[slot];
}

void GameFight::fillSide(const FightSide& side, bool sideA) {
    auto& roles = sideA ? m_sideA : m_sideB;
    for (int i = 0; i < fight::kSlots; ++i) {
        const FightSlot& slot = side.m_slots[i];
        FightRole* role = roles[i].get();
        // An empty slot hides its role and leaves the old values in it, so visibility is what
        // tells whether a role takes part.
        role->setVisible(slot.m_present);
        if (!slot.m_present) continue;
        role->setName(slot.m_name);
        role->setPath(slot.m_modelKey);
        role->setLevel(slot.m_level);
        role->setHpMax(slot.m_hpMax);
        role->setHp(static_cast<float>(slot.m_hp));
        role->setNameColor(getQualityColor(slot.m_quality));
        role->setStar(slot.m_star);
        role->setAttType(slot.m_attType);
        role->setJob(slot.m_job);
        // Called last, when the name, model, HP and other values of this slot are all set.
        role->init(this);
    }
}

void GameFight::onFightInitMsg(InputMessage* message, bool isReport) {
    if (!message) return;
    keepMessage(message);
    m_isReport = isReport;
    // Cleared while the record and roles are being replaced, and set again just before start(),
    // which stops short without it.
    m_ready = false;
    m_record = readFightRecord(*message, isReport);
    setResultByte(m_record.m_result);
    fillSide(m_record.m_sideA, true);
    fillSide(m_record.m_sideB, false);
    // The queue is a copy that gets used up from the front; m_record keeps the full list.
    m_operations.assign(m_record.m_operations.begin(), m_record.m_operations.end());
    // The flag is only ever raised here, so a permission gained earlier lasts through later
    // readings.
    if (m_record.m_skipAllowed || isReport) m_quickResult = true;

    addResultPanel(m_record.m_resultData);
    m_ready = true;
    start();
}

// ---- Layout ----

void GameFight::start() {
    engine::Size win = engine::Director::instance().winSize();
    // Positions are written for 960 x 640 and stretched to the window: at 1920 x 1280 both factors
    // are 2, and slot 0 of side A moves from (379, 491) to (758, 982).
    float sx = win.width / 960, sy = win.height / 640;

    placeBackground(m_record.m_resultData.m_background);
    if (m_isReport) addReportClose();
    if (!m_ready) return;

    layOutHeaders(win);
    layOutFormations(sx, sy);
    for (int i = 0; i < fight::kSlots; ++i) {
        FightRole* a = m_sideA[i].get();
        a->setPosition(sideAPositions[i].x * sx, sideAPositions[i].y * sy);
        addChild(a, kRoleZOrder, kSideATagBase + i);
        FightRole* b = m_sideB[i].get();
        // The second side is mirrored so that the two sides face each other.
        b->setFlipX(true);
        b->setPosition(sideBPositions[i].x * sx, sideBPositions[i].y * sy);
        addChild(b, kRoleZOrder, kSideBTagBase + i);
    }
    m_current = FightOperation{};
    // A skip sets m_noAutoPlay because it calls play() itself once the HP is summed up.
    if (!m_noAutoPlay) {
        runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                           engine::CallFunc::create(this, &GameFight::play)));
    }
    addSkipOrClose(m_replayMode, 20);

    static const char* const buffs[] = {"buff_fight.png", "buff_defense.png", "buff_error.png"};
    // The values 1 to 3 pick entries 0 to 2, so 2 shows buff_defense.png; any other value shows no
    // picture and never reaches the array.
    if (m_record.m_buff >= 1 && m_record.m_buff <= 3) {
        engine::Sprite* buff =
            engine::Sprite::create(fmt::format("fight/buff/{}", buffs[m_record.m_buff - 1]));
        buff->setAnchorPoint({0, 0});
        buff->setPosition(50, 50);
        addChild(buff, 0);
    }
}

void GameFight::layOutHeaders(engine::Size win) {
    struct Header {
        const FightSide& side;
        float x;
        bool left;
    };
    for (const Header& h : {Header{m_record.m_sideA, win.width / 2 - 100, true},
                            Header{m_record.m_sideB, win.width / 2 + 100, false}}) {
        engine::Sprite* head = engine::Sprite::create(fmt::format("head/{}.png", h.side.m_headKey));
        head->setPosition(h.x, win.height - 52);
        addChild(head, kHeaderZOrder);
        engine::Size size = head->contentSize();
        std::string level = fmt::format("<font color=\"#ffff00\">LV {}</font>", h.side.m_level);
        // The two headers mirror each other, with the name next to the head and the level on the
        // outside.
        GameLabelTTF* label = GameLabelTTF::create(
            h.left ? level + " " + h.side.m_name : h.side.m_name + " " + level, "Helvetica-Bold", 35.8f);
        // The left label is anchored at its right end and stops 10 before the head; the right one
        // starts 10 after it, so long names grow away from the head.
        label->setAnchorPoint({h.left ? 1.f : 0.f, 0.5f});
        label->setPosition(h.left ? -10 : size.width + 10, size.height / 2);
        head->addChild(label);
        if (!h.side.m_buffKey.empty()) {
            engine::Sprite* buff = engine::Sprite::create(
                fmt::format("fight/buff/{}{}.png", h.side.m_buffKey, h.left ? "a" : "b"));
            buff->setAnchorPoint({h.left ? 0.f : 1.f, 1});
            buff->setPosition(h.left ? 0 : win.width, win.height - 55);
            addChild(buff, 0);
        }
    }
}

void GameFight::layOutFormations(float sx, float sy) {
    struct Formation {
        int index;
        engine::Vec2 at;
    };
    for (const Formation& f : {Formation{m_record.m_sideA.m_formation, kSideAFormationAt},
                               Formation{m_record.m_sideB.m_formation, kSideBFormationAt}}) {
        engine::Sprite* matrix = createPulsingMatrix(f.index);
        // A side without a formation picture is passed over, and the other side still gets its
        // own.
        if (!matrix) continue;
        matrix->setPosition(f.at.x * sx, f.at.y * sy);
        addChild(matrix, 1);
    }
}

// ---- Result, skip, replay, close ----

void GameFight::showResult() {
    // Once the result has been seen, skipAllowed() lets a skip during a replay through without the
    // VIP test.
    m_quickResult = true;
    revealResult();
}

void GameFight::fastShowResult() {
    // The panel is tested first, so no toast appears when the result is already up.
    if (resultShown() || !skipAllowed(m_quickResult)) return;
    // Holds the layer until the function returns, whatever exit() and takeDown() release.
    engine::RefPtr<GameFight> keep(this);
    engine::RefPtr<InputMessage> message = rewoundMessage();
    if (!message) return;
    exit();
    // This must come before enter(): with the old holder still there, onEnter() would keep the old
    // stage.
    takeDown();
    m_ready = false;
    m_noAutoPlay = true;
    enter();
    onFightInitMsg(message.get(), false);
    // The reading has just set the starting HP, so the sums begin from there and not from wherever
    // the interrupted battle stood.
    applyHpSums();
    for (auto* side : {&m_sideA, &m_sideB}) {
        bool sideB = side == &m_sideB;
        for (auto& role : *side) {
            if (!role->isVisible()) continue;
            // The fallen get their death check, and the survivors are set up again with their
            // final HP, side B with its mirroring as in start().
            if (role->getHp() <= 0) {
                role->checkIsDie();
            } else {
                role->init(this);
                if (sideB) role->setFlipX(true);
            }
        }
    }
    stopAllActions();
    // The queue is empty by now, so play() has no operation left to show.
    play();
    // start() has put the skip menu up again during the new reading, and there is nothing left to
    // skip.
    removeChildByTag(kSkipMenuTag);
}

// Only HP counts when skipping: MP, auras and pop-ups are not shown.
void GameFight::applyHpSums() {
    auto apply = [](FightRole* role, int code, int value) {
        if (!role) return;
        // Losses and gains are added up in battle order: 500 HP with a loss of 120 and a gain of
        // 30 ends at 410. Other codes change nothing here.
        if (code == fight::kHpLoss) role->setHp(role->getHp() - static_cast<float>(value));
        if (code == fight::kHpGain) role->setHp(role->getHp() + static_cast<float>(value));
    };
    while (!m_operations.empty()) {
        m_current = std::move(m_operations.front());
        m_operations.pop_front();
        // A state change carries its code and value in the operation itself and concerns the actor
        // alone; the other operations list the roles they affect in m_states.
        if (m_current.m_type == fight::kStateChange) {
            apply(roleAt(m_current.m_actorSide, m_current.m_actorSlot), m_current.m_stateCode,
                  m_current.m_stateValue);
            continue;
        }
        for (const FightState& s : m_current.m_states)
            apply(roleAt(s.m_side, s.m_slot), s.m_stateCode, s.m_value);
    }
}

void GameFight::replayEvent(engine::Ref*, unsigned int) {
    engine::RefPtr<GameFight> keep(this);
    engine::RefPtr<InputMessage> message = rewoundMessage();
    if (!message) return;
    exit();
    takeDown();
    m_ready = false;
    // An earlier skip leaves this flag set, and without the reset start() would not schedule
    // play().
    m_noAutoPlay = false;
    // From now on start() puts up a close button in place of the skip menu.
    m_replayMode = true;
    enter();
    onFightInitMsg(message.get(), false);
}
