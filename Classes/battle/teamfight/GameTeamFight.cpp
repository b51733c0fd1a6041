/*
 * Plays a recorded team battle as several lanes running side by side. onFightInitMsg reads the
 * record, fills the two waiting lists and the lane queues, and start schedules play. From then on
 * a lane drives itself: doFightOperation takes an operation, its handler starts the animation, and
 * the end of that animation calls doFightOperation again. Lanes meet in two places, when a fighter
 * switches lanes and in checkOver, which starts the end sequence once all queues are empty.
 * Skipping empties the queues, and a replay tears the stage down and feeds the kept message
 * through the same path.
 */
#include "battle/teamfight/GameTeamFight.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "common/GameLayerManager.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "ui/UIPageBox.h"

namespace {

// Heights on a screen 640 high; play scales them to the window.
constexpr float kLaneY[teamfight::kLanes] = {300, 380, 460};
// The lowest lane has the highest order, so its fighters are drawn in front of the lanes above it.
constexpr int kLaneZ[teamfight::kLanes] = {3, 2, 1};
constexpr float kFighterOffset = 70;
// Height above the lane from which a fighter drops in; the same amount is added to his position
// and taken off by the move.
constexpr float kEntryDrop = 80;
constexpr float kShiftLimit = 400;
// Hit points per unit of lane drift: a loss of 300 moves the lane by 2.
constexpr float kShiftPerHp = 150;
constexpr int kEndZOrder = 12;
constexpr int kNameZOrder = 0;
constexpr int kBarZOrder = 8;
// A lane that waits this often for a fighter from another lane passes the operation over: two
// lanes waiting for each other would otherwise never end the battle.
constexpr int kMaxWaits = 10;
// Seconds between two tries to take a fighter whose own lane is still playing.
constexpr float kSwitchRetry = 2.0f;

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

engine::Size window() {
    return engine::Director::instance().winSize();
}

}  // namespace

// Static, so it is shared by all team battles and can be set before one is created.
GameBattleLayer::EndCallBack GameTeamFight::s_endCallBack;

void GameTeamFight::setCallBackFunction(engine::Ref* target, std::function<void(char)> callback) {
    s_endCallBack.set(target, std::move(callback));
}

bool GameTeamFight::hasCallBack() {
    return s_endCallBack.isSet();
}

GameTeamFight* GameTeamFight::create() {
    return engine::create<GameTeamFight>();
}

bool GameTeamFight::init() {
    return GameLayer::init();
}

// An index outside the lanes gives 0 rather than reading past the array.
std::size_t GameTeamFight::operationsLeft(int lane) const {
    return lane >= 0 && lane < teamfight::kLanes ? m_lanes[lane].size() : 0;
}

// ---- Entering and leaving ----

void GameTeamFight::onEnter() {
    // A battle waking from under another keeps its pagers, bar and lanes.
    bool staged = hasStage();
    GameBattleLayer::onEnter();
    if (staged) return;
    engine::Size win = window();
    m_sideAPager = UIPageBox::create(1, 1, this, &GameTeamFight::onNextPage);
    m_sideBPager = UIPageBox::create(1, 1, this, &GameTeamFight::onNextPage);
    // Side A's pager sits at a fifth of the width and side B's at four fifths: 192 and 768 on a
    // window 960 wide.
    for (auto [pager, x] :
         {std::pair{m_sideAPager, win.width / 5}, std::pair{m_sideBPager, win.width * 4 / 5}}) {
        pager->setIgnoreAnchorPointForPosition(false);
        pager->setAnchorPoint({0.5f, 0.5f});
        pager->setPosition(x, 110);
        addChild(pager, 0);
    }
    auto* bar = engine::LayerColor::create(engine::Color4B{0, 0, 0, 150}, win.width, 40);
    bar->setPosition(0, 0);
    addChild(bar, kBarZOrder, kMessageBarTag);
    // These holders carry the fighters not yet in a lane. placeRole finds them by tag and empties
    // them at each redraw, so nothing else should be put inside.
    addChild(engine::Node::create(), 1, kSideAWaitingTag);
    addChild(engine::Node::create(), 1, kSideBWaitingTag);
    for (int i = 0; i < teamfight::kLanes; ++i) addChild(engine::Node::create(), kLaneZ[i], kLaneTagBase + i);
}

// Runs before a replay too, so it must leave the object fit for another onEnter and another
// record.
void GameTeamFight::takeDown() {
    GameBattleLayer::takeDown();
    m_sideAPager = m_sideBPager = nullptr;
    // Without a finished record there are no models to give back.
    if (!m_ready) return;
    // Fighters may share a model; its animations are freed once. Keys a, b, a lead to two calls,
    // and an empty key to none.
    std::vector<std::string> freed;
    for (const TeamFighter& f : m_record.m_fighters) {
        if (f.m_modelKey.empty() || std::find(freed.begin(), freed.end(), f.m_modelKey) != freed.end())
            continue;
        freed.push_back(f.m_modelKey);
        packer().freeAnimations(FightFigure::modelFile(f.m_modelKey));
    }
}

// ---- Reading and layout ----

void GameTeamFight::onFightInitMsg(InputMessage* message, bool isReport) {
    if (!message) return;
    keepMessage(message);
    m_isReport = isReport;
    // Cleared before reading, or checkOver would return at once in a replay and the end would not
    // come.
    m_over = false;
    m_ready = false;
    m_sideAWaiting.clear();
    m_sideBWaiting.clear();
    m_record = readTeamFightRecord(*message, isReport);
    setResultByte(m_record.m_result);
    for (const TeamFighter& f : m_record.m_fighters) {
        GameTeamFightRole* role = GameTeamFightRole::create();
        role->setCamp(f.m_camp);
        role->setIndex(f.m_index);
        role->setName(f.m_name);
        role->setPath(f.m_modelKey);
        role->setLevel(f.m_level);
        role->setHpMax(f.m_hpMax);
        role->setHp(static_cast<float>(f.m_hp));
        (fight::isSideA(f.m_camp) ? m_sideAWaiting : m_sideBWaiting).emplace_back(role);
        // Comes after the setters, so that camp, model key, level and hit points are already in
        // place.
        role->init();
    }
    layOutPagers();
    for (int i = 0; i < teamfight::kLanes; ++i)
        m_lanes[i].assign(m_record.m_lanes[i].begin(), m_record.m_lanes[i].end());
    if (m_record.m_skipAllowed || isReport) m_quickResult = true;
    addResultPanel(m_record.m_resultData);
    // Must precede start, which stops after the background while this is false; takeDown also
    // relies on it to know that models are in use.
    m_ready = true;
    start();
}

void GameTeamFight::layOutPagers() {
    for (bool sideA : {true, false}) {
        UIPageBox* box = pager(sideA);
        if (!box) continue;
        // Rounds up: one fighter more than a full page gives 2 pages, and an empty side gives 0,
        // which hides the pager.
        int pages = (static_cast<int>(waiting(sideA).size()) + kRolesPerPage - 1) / kRolesPerPage;
        if (pages > 1) box->setInitData(1, pages);
        // A hidden pager takes no taps.
        box->setVisible(pages > 1);
        for (UIButtonObject* button : {box->getPreviousButton(), box->getNextButton()}) {
            if (button) button->setTouchEnabled(pages > 1);
        }
    }
}

// Puts up the background, the names and the first page of both sides, then leaves the fight to
// play after a delay.
void GameTeamFight::start() {
    engine::Size win = window();
    placeBackground(m_record.m_resultData.m_background);
    if (m_isReport) addReportClose();
    if (!m_ready) return;
    for (auto [name, x, anchor] : {std::tuple{m_record.m_sideAName, win.width / 2 - 100, 1.f},
                                   std::tuple{m_record.m_sideBName, win.width / 2 + 100, 0.f}}) {
        engine::Label* label = engine::Label::create(name, "Helvetica-Bold", 35.8f);
        label->setAnchorPoint({anchor, 0.5f});
        label->setPosition(x, win.height - 52);
        addChild(label, kNameZOrder);
    }
    placeRole(true, 0);
    placeRole(false, 0);
    // The delay runs on the layer itself, so a skip during it cancels play through stopAllActions.
    runAction(engine::Sequence::create(engine::DelayTime::create(kStartDelay),
                                       engine::CallFunc::create(this, &GameTeamFight::play)));
    addSkipOrClose(m_replayMode, 10);
}

// Redraws one page of a side's waiting fighters; page counts from 0, while the pagers count from
// 1. A page past the end leaves the holder empty.
void GameTeamFight::placeRole(bool sideA, int page) {
    engine::Node* holder = getChildByTag(sideA ? kSideAWaitingTag : kSideBWaitingTag);
    if (!holder) return;
    // The fighters outlive this, since the waiting list holds references to them; it is the list,
    // not the holder, that says who is waiting.
    holder->removeAllChildren(true);
    engine::Size win = window();
    float sx = win.width / 960, sy = win.height / 640;
    const auto& fighters = waiting(sideA);
    for (int i = 0; i < kRolesPerPage; ++i) {
        // A negative page is taken as the first.
        std::size_t at = static_cast<std::size_t>(std::max(page, 0)) * kRolesPerPage + i;
        if (at >= fighters.size()) break;
        GameTeamFightRole* role = fighters[at].get();
        // Columns of four, filled downwards and then outwards: place 0 is at (200, 520), place 3
        // at (200, 280), place 4 at (100, 520). Side B mirrors x, so on a width of 960 its place 0
        // is at 760.
        float x = static_cast<float>(200 - (i / 4) * 100), y = static_cast<float>(520 - (i % 4) * 80);
        role->setScale(1);
        role->setPosition(sideA ? x * sx : win.width - x * sx, y * sy);
        role->setFlipX(!sideA);
        holder->addChild(role);
        // Starts the idle loop again on each redraw, as the fighter has just been taken out of the
        // holder and put back.
        role->changeAtionDaiji();
    }
}

void GameTeamFight::onNextPage(engine::Ref* sender, int page) {
    // Both pagers report here; a sender other than side A's pager counts as side B.
    placeRole(sender == m_sideAPager, page - 1);
}

void GameTeamFight::addMessage(const std::string& text) {
    engine::Node* bar = getChildByTag(kMessageBarTag);
    if (!bar) return;
    // One message shows at a time: a new one replaces the old even if that is still fading.
    bar->removeAllChildren(true);
    engine::Label* label = engine::Label::create(text, "Helvetica", 23.8f);
    label->setAnchorPoint({0, 0});
    label->setPosition(10, 4);
    label->runAction(
        engine::Sequence::create(engine::DelayTime::create(4.0f), engine::FadeTo::create(2.0f, 0)));
    bar->addChild(label);
}

// ---- The lanes ----

float GameTeamFight::fighterX(bool sideA) const {
    engine::Size win = window();
    float sx = win.width / 960;
    return win.width / 2 + (sideA ? -kFighterOffset : kFighterOffset) * sx;
}

// A side has one tag per lane, so this finds its current fighter there, or null if the place is
// empty.
GameTeamFightRole* GameTeamFight::laneFighter(engine::Node* lane, bool sideA) const {
    if (!lane) return nullptr;
    return dynamic_cast<GameTeamFightRole*>(lane->getChildByTag(sideA ? kSideAFighterTag : kSideBFighterTag));
}

int GameTeamFight::laneIndex(engine::Node* lane) const {
    for (int i = 0; i < teamfight::kLanes; ++i) {
        if (laneNode(i) == lane) return i;
    }
    return -1;
}

// Starts the lanes that have operations: lane 0 at once, lane 1 after one kLaneStartGap, lane 2
// after two.
void GameTeamFight::play() {
    engine::Size win = window();
    float sy = win.height / 640;
    for (int i = 0; i < teamfight::kLanes; ++i) {
        engine::Node* lane = laneNode(i);
        if (!lane || m_lanes[i].empty()) continue;
        // One such object follows the lane through all its steps, so a wait counted in one step is
        // still known in the next.
        auto data = std::make_shared<TempData>(TempData{i, lane, kLaneY[i] * sy, 0});
        if (i == 0) {
            doFightOperation(lane, data);
        } else {
            nextStep(lane, data, kLaneStartGap * static_cast<float>(i));
        }
    }
    // Nothing to play at all: the battle ends at once rather than waiting for a skip.
    checkOver();
}

// Runs a step later on behalf of a node. The action belongs to that node, so stopping the node's
// actions drops the step.
void GameTeamFight::after(engine::Node* node, float seconds, std::function<void(GameTeamFight*)> step) {
    if (!node) return;
    // Weak, so a pending step does not keep the battle alive; the lock inside then holds it while
    // the step runs.
    engine::WeakRef<GameTeamFight> weak(this);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds),
                                             engine::CallFunc::create([weak, step = std::move(step)] {
                                                 if (engine::RefPtr<GameTeamFight> self = weak.lock())
                                                     step(self.get());
                                             })));
}

void GameTeamFight::nextStep(engine::Node* lane, const std::shared_ptr<TempData>& data, float seconds) {
    engine::WeakRef<engine::Node> weakLane(lane);
    after(lane, seconds, [weakLane, data](GameTeamFight* self) {
        if (engine::Node* l = weakLane.get()) self->doFightOperation(l, data);
    });
}

// The motor of a lane. A handler that returns true has arranged for the lane to be resumed, so the
// loop leaves. One that returns false has started nothing, and the next operation is tried in the
// same call.
void GameTeamFight::doFightOperation(engine::Node* lane, std::shared_ptr<TempData> data) {
    int index = laneIndex(lane);
    if (index < 0 || !data) return;
    auto& list = m_lanes[index];
    // Operations passed over (an absent fighter, an unknown type) let the next follow at once.
    while (!list.empty()) {
        // A copy, because the pop below destroys the element in the queue.
        TeamFightOperation op = list.front();
        // A switch may have to wait and be tried again, so it stays at the front until playSwitch
        // removes it. The other types are used up here, even when they turn out not to play.
        if (op.m_type != teamfight::kSwitchIn) list.pop_front();
        bool plays = false;
        switch (op.m_type) {
            case teamfight::kExchange:
                plays = playExchange(op, lane, data);
                break;
            case teamfight::kEnter:
                plays = playEntry(op, lane, data);
                break;
            case teamfight::kDuelOver:
                plays = playDuelOver(op, lane, data);
                break;
            case teamfight::kSwitchIn:
                plays = playSwitch(op, lane, data);
                break;
            case teamfight::kLeave:
                plays = playLeave(op, lane, data);
                break;
            default:
                break;
        }
        if (plays) return;
    }
    endLane(lane);
}

// A finished lane releases its fighters, which lets huanLu take them to a lane that is waiting for
// them.
void GameTeamFight::endLane(engine::Node* lane) {
    for (bool sideA : {true, false}) {
        if (GameTeamFightRole* f = laneFighter(lane, sideA)) f->setFree(true);
    }
    checkOver();
}

// m_side names the fighter whose hit points change. The one who acts is his opponent, or he
// himself when m_heal is 1. If either is absent the operation is passed over.
bool GameTeamFight::playExchange(const TeamFightOperation& op, engine::Node* lane,
                                 const std::shared_ptr<TempData>& data) {
    bool sideA = fight::isSideA(op.m_side);
    GameTeamFightRole* subject = laneFighter(lane, sideA);
    GameTeamFightRole* actor = op.m_heal == 1 ? subject : laneFighter(lane, !sideA);
    if (!subject || !actor) return false;
    engine::Size win = window();
    float limit = kShiftLimit * win.width / 960;
    float x = lane->positionX();
    // A loss of 300 on side A gives -2, a move to the left; the same loss on side B gives +2.
    float dx = static_cast<float>(sideA ? -op.m_value : op.m_value) / kShiftPerHp;
    // The lane drifts towards the side that lost ground, never past its limits, and a cut never
    // turns the drift round.
    if (dx < 0) dx = std::min(0.f, std::max(dx, -limit - x));
    if (dx > 0) dx = std::max(0.f, std::min(dx, win.width / 2 - limit - x));
    // While not free, neither can be pulled into another lane by a switch before the bounded wait
    // runs out.
    actor->setFree(false);
    subject->setFree(false);
    engine::FiniteTimeAction* attack = actor->pose("_gongji");
    // The lane waits exactly this long, so the hit points change as the blow ends.
    float attackTime = attack->duration();
    // The fighter's own actions stop too: an entry still ending in this frame would otherwise put
    // him back to his idle loop over the attack. He strikes from where the entry takes him.
    actor->stopAllActions();
    // An entry cut short may have left him narrowed, since it begins at a width of 0.05.
    actor->setScale(1);
    actor->stopAndRunAction(attack);
    // Either fighter may be gone when the blow lands, so the callback looks at both again.
    engine::WeakRef<GameTeamFightRole> weakActor(actor), weakSubject(subject);
    int value = op.m_value;
    bool heal = op.m_heal == 1;
    auto* hit = engine::CallFunc::create([weakActor, weakSubject, value, heal] {
        if (GameTeamFightRole* a = weakActor.get()) a->changeAtionDaiji();
        if (GameTeamFightRole* s = weakSubject.get()) {
            if (heal) {
                s->addHp(s->parent(), value);
            } else {
                s->subHp(s->parent(), value);
            }
        }
    });
    engine::WeakRef<GameTeamFight> weak(this);
    engine::WeakRef<engine::Node> weakLane(lane);
    // The sequence runs on the lane and so moves both fighters together. The next operation comes
    // 0.7 seconds after the attack ends.
    lane->runAction(engine::Sequence::create(
        engine::DelayTime::create(attackTime), hit, engine::MoveBy::create(0.2f, {dx, 0}),
        engine::DelayTime::create(0.5f), engine::CallFunc::create([weak, weakLane, data] {
            engine::RefPtr<GameTeamFight> self = weak.lock();
            if (self && weakLane) self->doFightOperation(weakLane.get(), data);
        })));
    return true;
}

bool GameTeamFight::playEntry(const TeamFightOperation& op, engine::Node* lane,
                              const std::shared_ptr<TempData>& data) {
    std::vector<GameTeamFightRole*> entering;
    auto enter = [&](const TeamFightOperation& o) {
        // shangZhen reports nothing, so a changed occupant is the sign that somebody entered; an
        // unknown index leaves the place as it was.
        GameTeamFightRole* before = laneFighter(lane, fight::isSideA(o.m_side));
        shangZhen(o, lane, data->m_laneY);
        GameTeamFightRole* now = laneFighter(lane, fight::isSideA(o.m_side));
        if (now && now != before) entering.push_back(now);
    };
    enter(op);
    // Two entries in a row enter together; the lane goes on once, after the first.
    auto& list = m_lanes[data->m_lane];
    if (!list.empty() && list.front().m_type == teamfight::kEnter) {
        TeamFightOperation second = list.front();
        list.pop_front();
        enter(second);
    }
    if (entering.empty()) return false;
    for (std::size_t i = 0; i < entering.size(); ++i) {
        GameTeamFightRole* f = entering[i];
        engine::WeakRef<GameTeamFightRole> weakF(f);
        // Drop for 0.2 seconds, widen for 0.1, then idle; the lane thus resumes 0.3 seconds after
        // the entry starts.
        std::vector<engine::FiniteTimeAction*> steps = {engine::MoveBy::create(0.2f, {0, -kEntryDrop}),
                                                        engine::ScaleTo::create(0.1f, 1),
                                                        engine::CallFunc::create([weakF] {
                                                            if (GameTeamFightRole* g = weakF.get())
                                                                g->changeAtionDaiji();
                                                        })};
        // If both entrants resumed the lane, two chains of operations would run on one queue.
        if (i == 0) {
            engine::WeakRef<GameTeamFight> weak(this);
            engine::WeakRef<engine::Node> weakLane(lane);
            steps.push_back(engine::CallFunc::create([weak, weakLane, data] {
                engine::RefPtr<GameTeamFight> self = weak.lock();
                if (self && weakLane) self->doFightOperation(weakLane.get(), data);
            }));
        }
        f->runAction(engine::Sequence::create(steps));
    }
    return true;
}

// Moves a fighter from the waiting list into the lane, above his place and squeezed thin, for
// playEntry to drop and widen. m_value is his index; if he is not waiting, nothing changes.
void GameTeamFight::shangZhen(const TeamFightOperation& op, engine::Node* lane, float laneY) {
    bool sideA = fight::isSideA(op.m_side);
    auto& fighters = sideA ? m_sideAWaiting : m_sideBWaiting;
    auto it = std::find_if(fighters.begin(), fighters.end(),
                           [&](const auto& f) { return f->getIndex() == op.m_value; });
    if (it == fighters.end()) return;
    // Holds him while he has left his old parent and not yet joined the lane.
    engine::RefPtr<GameTeamFightRole> fighter = *it;
    fighter->removeFromParent(false);
    fighter->setPosition(fighterX(sideA), laneY + kEntryDrop);
    fighter->setScaleX(0.05f);
    fighter->setFlipX(!sideA);
    if (GameTeamFightRole* previous = laneFighter(lane, sideA)) previous->removeFromParent(true);
    lane->addChild(fighter.get(), 0, sideA ? kSideAFighterTag : kSideBFighterTag);
    // Must come before the redraw, or placeRole could put him back among the waiting.
    fighters.erase(it);
    UIPageBox* box = pager(sideA);
    // Redraws the page the player is looking at, so that those behind him move up.
    placeRole(sideA, box ? box->getCurrent() - 1 : 0);
}

// m_side tells who won and m_value becomes the winner's count of wins, which playLeave shows
// later. The loser may already be absent; his name is then left empty.
bool GameTeamFight::playDuelOver(const TeamFightOperation& op, engine::Node* lane,
                                 const std::shared_ptr<TempData>& data) {
    GameTeamFightRole* a = laneFighter(lane, true);
    GameTeamFightRole* b = laneFighter(lane, false);
    bool aWon = fight::isSideA(op.m_side);
    GameTeamFightRole* winner = aWon ? a : b;
    if (!winner) return false;
    winner->setWin(op.m_value);
    std::string aName = a ? a->getName() : std::string(), bName = b ? b->getName() : std::string();
    addMessage(aWon ? fmt::format("{}攻打{}胜利了！", aName, bName)
                    : fmt::format("{}攻打{}失败了！", aName, bName));
    nextStep(lane, data, 1.0f);
    return true;
}

// Brings a fighter of the same side over from another lane, by index. It may wait for him to
// appear there; the actual move is left to huanLu.
bool GameTeamFight::playSwitch(const TeamFightOperation& op, engine::Node* lane,
                               const std::shared_ptr<TempData>& data) {
    auto& list = m_lanes[data->m_lane];
    bool sideA = fight::isSideA(op.m_side);
    GameTeamFightRole* found = nullptr;
    bool othersRunning = false;
    for (int i = 0; i < teamfight::kLanes && !found; ++i) {
        engine::Node* other = laneNode(i);
        if (!other || other == lane) continue;
        // Read only when nobody was found, and by then the loop has looked at all the other lanes.
        othersRunning = othersRunning || !m_lanes[i].empty();
        GameTeamFightRole* f = laneFighter(other, sideA);
        if (f && f->getIndex() == op.m_value) found = f;
    }
    if (!found) {
        // Nobody can bring the fighter any more: the lane goes on without it.
        if (!othersRunning || ++data->m_waits > kMaxWaits) {
            list.pop_front();
            return false;
        }
        // The operation is still at the front, so the same search runs again in a second.
        nextStep(lane, data, 1.0f);
        return true;
    }
    // Removed now, because huanLu resumes the lane and must find the next operation in front.
    list.pop_front();
    // huanLu counts its own waits with the same number, so it starts afresh.
    data->m_waits = 0;
    if (GameTeamFightRole* mine = laneFighter(lane, sideA)) mine->removeFromParent(true);
    // He carries the new lane's data with him: huanLu reads it on each retry and resumes the lane
    // with it after the move.
    found->setLaneData(data);
    found->setLaneY(static_cast<int>(data->m_laneY));
    huanLu(lane, found);
    return true;
}

// Takes the fighter once his old lane has set him free. With data at hand it tries again every 2
// seconds at most 10 times, so after about 20 seconds he is moved even if not free.
void GameTeamFight::huanLu(engine::Node* lane, GameTeamFightRole* fighter) {
    if (!lane || !fighter) return;
    std::shared_ptr<TempData> data = fighter->laneData();
    if (!fighter->isFree()) {
        // Its lane still plays; beyond the bounded wait it is taken all the same.
        if (!data || ++data->m_waits <= kMaxWaits) {
            engine::WeakRef<engine::Node> weakLane(lane);
            engine::WeakRef<GameTeamFightRole> weakF(fighter);
            after(lane, kSwitchRetry, [weakLane, weakF](GameTeamFight* self) {
                if (weakLane && weakF) self->huanLu(weakLane.get(), weakF.get());
            });
            return;
        }
    }
    // Claims him, so that a further switch has to wait until his new lane is done with him.
    fighter->setFree(false);
    fighter->stopAllActions();
    engine::WeakRef<GameTeamFight> weak(this);
    engine::WeakRef<engine::Node> weakLane(lane);
    engine::WeakRef<GameTeamFightRole> weakF(fighter);
    bool sideA = fight::isSideA(fighter->getCamp());
    float x = fighterX(sideA);
    auto* move = engine::CallFunc::create([weak, weakLane, weakF, x] {
        // A strong reference, since taking him out of the old lane could otherwise drop the last
        // one.
        engine::RefPtr<GameTeamFightRole> f = weakF.lock();
        engine::Node* l = weakLane.get();
        if (!f || !l || !weak) return;
        // The tag stands for his side and is the same in all lanes, so laneFighter finds him in
        // the new one.
        int tag = f->tag();
        f->removeFromParent(false);
        l->addChild(f.get(), 0, tag);
        // The old lane may have drifted, so his place is set anew within the new lane, above it by
        // the height of the drop.
        f->setPosition(x, static_cast<float>(f->laneY()) + kEntryDrop);
        auto* next = engine::CallFunc::create([weak, weakLane, weakF] {
            engine::RefPtr<GameTeamFight> self = weak.lock();
            engine::RefPtr<GameTeamFightRole> g = weakF.lock();
            if (!self || !g || !weakLane) return;
            g->changeAtionDaiji();
            // The switch ends here: the new lane goes on only after he has landed and widened.
            if (auto d = g->laneData()) self->doFightOperation(weakLane.get(), d);
        });
        f->runAction(engine::Sequence::create(engine::MoveBy::create(0.2f, {0, -kEntryDrop}),
                                              engine::ScaleTo::create(0.1f, 1), next));
    });
    // He narrows, rises, changes lane, drops and widens; that takes 0.2, 0.1, 0.2 and 0.1 seconds,
    // 0.6 in all.
    fighter->runAction(engine::Sequence::create(engine::ScaleTo::create(0.2f, 0.05f, 1),
                                                engine::MoveBy::create(0.1f, {0, kEntryDrop}), move));
}

bool GameTeamFight::playLeave(const TeamFightOperation& op, engine::Node* lane,
                              const std::shared_ptr<TempData>& data) {
    bool sideA = fight::isSideA(op.m_side);
    GameTeamFightRole* f = laneFighter(lane, sideA);
    if (!f) return false;
    // The reverse of the direction shangZhen gave him, so he turns his back on the opponent.
    f->setFlipX(sideA);
    // The count is the one stored by the last playDuelOver he won.
    addMessage(fmt::format(" {}连胜{}场下场，大家为他欢呼吧！", f->getName(), f->getWin()));
    engine::WeakRef<GameTeamFightRole> weakF(f);
    f->stopAndRunAction(
        engine::Sequence::create(engine::DelayTime::create(1.0f), engine::FadeTo::create(2.0f, 0)));
    engine::WeakRef<engine::Node> weakLane(lane);
    // Matches the fade of 1 + 2 seconds. The wait is on the lane, so the lane goes on even if the
    // fighter is gone by then.
    after(lane, 3.0f, [weakLane, weakF, data](GameTeamFight* self) {
        if (GameTeamFightRole* g = weakF.get()) g->hide();
        if (engine::Node* l = weakLane.get()) self->doFightOperation(l, data);
    });
    return true;
}

// ---- The end ----

void GameTeamFight::checkOver() {
    if (m_over) return;
    for (const auto& lane : m_lanes) {
        if (!lane.empty()) return;
    }
    // Set before the end sequence starts, because each lane calls this as it finishes and the
    // sequence must run once.
    m_over = true;
    runEndSequence(m_record.m_resultData, kEndZOrder);
}

void GameTeamFight::showResult() {
    m_quickResult = true;
    revealResult();
}

void GameTeamFight::fastShowResult() {
    if (resultShown() || !skipAllowed(m_quickResult)) return;
    // Lanes still in motion keep their actions; when these end they find an empty queue, and
    // checkOver then returns because the end has begun.
    for (auto& lane : m_lanes) lane.clear();
    // Must come before checkOver, or it would also stop what the end sequence has just put on the
    // layer.
    stopAllActions();
    if (m_over) {
        // The end sequence had begun and its wait was on the layer: the panel comes now.
        showResult();
    } else {
        checkOver();
    }
    replaceSkipWithClose();
}

// Plays the kept message again on a fresh stage. Without a message it returns before anything is
// taken down.
void GameTeamFight::replayEvent(engine::Ref*, unsigned int) {
    // Leaving the scene may release the last other reference, and the object is still needed
    // below.
    engine::RefPtr<GameTeamFight> keep(this);
    engine::RefPtr<InputMessage> message = rewoundMessage();
    if (!message) return;
    exit();
    takeDown();
    // Cleared after takeDown, which frees the models only while it is set.
    m_ready = false;
    m_replayMode = true;
    // Builds the pagers, holders and lanes that onFightInitMsg fills, so it has to come first.
    enter();
    onFightInitMsg(message.get(), false);
}
