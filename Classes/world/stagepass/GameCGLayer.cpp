/*
 * Draws a run through four maps from the server's state reply and sends the player's taps back as
 * requests. Entering builds the fixed parts with their buttons disabled, then asks for the state;
 * onState fills in the count, chances, title and map and enables the buttons. The parts that
 * change are found again by tag or through raw pointers to children, so onExit clears those
 * pointers once the children are gone. Ranking and end-of-run replies are matched against this
 * screen's own requests before they open a list or close the screen. Stages and steps count from 0
 * on the wire, while drawMap and passPoints take stages from 1.
 */
#include "world/stagepass/GameCGLayer.h"

#include <fmt/format.h>

#include "base/AnimatePacker.h"
#include "base/CountedList.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/Singleton.h"
#include "base/util/QualityColor.h"
#include "common/GameDetailsInfoLayer.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/GameScrollViewDialog.h"
#include "common/Markup.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/CompositeActions.h"
#include "engine/actions/IntervalActions.h"
#include "engine/scene/Director.h"
#include "ui/UIButtonObject.h"

namespace {
constexpr const char* kMapPicture = "chuangguan/map.png";
constexpr const char* kStepPicture = "chuangguan/m.png";
constexpr const char* kChanceLost = "climbTower/chance_lose.png";
constexpr const char* kChance = "climbTower/chance.png";
constexpr float kChanceGap = 5;
// Added after the flip in onMap, where y grows upwards, so the figure stands 15 to the right of
// its step and 50 above it.
constexpr engine::Vec2 kFigureOffset{15, 50};
constexpr float kWalkSeconds = 0.5f;
constexpr float kBlinkSeconds = 0.5f;
constexpr const char* kRules =
    "1、每天拥有两次免费挑战次数，可花费100元宝额外购买一次。\n2、每一关每一步有3次挑战机会，3次失败则结束该"
    "次闯关。 "
    "\n3、成功通过第一关，则会继续进行第二关，以此类推，总共四关。\n4、关数越高，难度越大，奖励越好，每打过一"
    "关可获得音魂。\n5、"
    "闯关中每次战斗，均会触发一个随机BUFF，分别是己方家将攻击+10%(剑)、己方家将防御+10%(盾)、NPC所有属性+10%("
    "骷髅)。";

std::vector<engine::Vec2> passPoints_1, passPoints_2, passPoints_3, passPoints_4;
bool g_pointsFilled = false;

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}
}  // namespace

// A second call assigns to the same four vectors, so a pointer to one of them, such as m_steps,
// stays valid, but references to single points may not.
void initPassPoints() {
    passPoints_1 = {{170, 352}, {278, 354}, {386, 354}, {502, 353}, {612, 354}, {725, 352}, {840, 354}};
    passPoints_2 = {{156, 293}, {288, 240}, {433, 214}, {598, 223}, {760, 253},
                    {847, 362}, {721, 457}, {562, 483}, {397, 474}};
    passPoints_3 = {{85, 236},  {181, 183}, {289, 169}, {387, 183}, {484, 235},
                    {587, 263}, {696, 238}, {800, 199}, {888, 257}, {880, 380},
                    {794, 458}, {696, 495}, {573, 476}, {475, 420}, {361, 374}};
    passPoints_4 = {{77, 193},  {158, 238}, {252, 280}, {349, 265}, {442, 213}, {546, 172},
                    {654, 174}, {761, 193}, {862, 236}, {893, 363}, {829, 449}, {719, 422},
                    {617, 379}, {513, 399}, {432, 470}, {332, 514}, {228, 495}, {157, 427}};
    g_pointsFilled = true;
}

// Fills the tables on first use. The stages have 7, 9, 15 and 18 steps.
const std::vector<engine::Vec2>& GameCGLayer::passPoints(int stage) {
    // Static because the function returns a reference, which must outlive the call.
    static const std::vector<engine::Vec2> kNone;
    if (!g_pointsFilled) initPassPoints();
    switch (stage) {
        case 1:
            return passPoints_1;
        case 2:
            return passPoints_2;
        case 3:
            return passPoints_3;
        case 4:
            return passPoints_4;
        default:
            return kNone;
    }
}

// The result names both the animation file and the animation in drawMap: "xixueqi" gives
// fight/npc/13106.xml and 13106_daiji.
std::string GameCGLayer::getResourcePahtFromLittlerImage(std::string_view head) {
    if (head == "shangguanlan") return "12101";
    if (head == "xiaoxunyao") return "15201";
    if (head == "xixueqi") return "13106";
    if (head == "moxuanhan") return "11201";
    return "";
}

// Reads eight int32 values in wire order; the two unused ones cannot be skipped, because the entry
// price comes after them.
StagePassState readStagePassState(InputMessage* message) {
    StagePassState s;
    s.firstCount = message->getInt32();
    s.secondCount = message->getInt32();
    s.failures = message->getInt32();
    s.stage = message->getInt32();
    s.reached = message->getInt32();
    s.unused1 = message->getInt32();
    s.unused2 = message->getInt32();
    s.entryPrice = message->getInt32();
    return s;
}

void GameCGLayer::onEnter() {
    GameLayer::onEnter();
    m_handlers.on(msg::kStagePassState, &GameCGLayer::onState);
    m_handlers.on({msg::kStagePassFight, msg::kStagePassBuy, msg::kStagePassEnd}, &GameCGLayer::onAction);
    m_handlers.on(msg::kStagePassRank, &GameCGLayer::onRank);
    buildScreen();
    // Comes last, so that the handlers and the tagged nodes onState looks for exist when the reply
    // arrives.
    sendLocked(msg::kStagePassState);
}

void GameCGLayer::onExit() {
    // Handlers go first, so no reply is handled while the screen is being taken down.
    m_handlers.clear();
    removeAllChildren(true);
    m_map = nullptr;
    m_figure = nullptr;
    m_steps = nullptr;
    m_chanceRow = nullptr;
    // Back to "no state yet", which makes stepEvent ignore taps until a new state arrives.
    m_stage = -1;
    m_entryPrice = 0;
    m_rules = engine::WeakRef<engine::Node>();
    GameLayer::onExit();
}

void GameCGLayer::buildScreen() {
    engine::Size win = engine::Director::instance().winSize();
    m_map = engine::Sprite::create(kMapPicture);
    // Each axis is stretched by itself: a window of 1200 by 640 gives 1.25 and 1. Steps and figure
    // are children of the map and stretch with it, so their places can stay in picture pixels.
    m_map->setScaleX(win.width / 960);
    m_map->setScaleY(win.height / 640);
    m_map->setPosition(win.width / 2, win.height / 2);
    addChild(m_map, 0);

    UIButtonObject* close = UIButtonObject::createCloseButton(
        this, [this](engine::Ref*, uint32_t) { GameLayerManager::removeLayer(this, false); });
    close->setAnchorPoint({1, 1});
    close->setPosition(win.width - 20, win.height - 20);
    addChild(close, 5);

    float titleY = win.height - 60;
    // Stands in until the state reply; onState reads its position before putting the right stage's
    // title there.
    place::sprite(this, "chuangguan/pass_1.png",
                  {.position = {win.width / 2 - 60, titleY}, .anchor = {1, 0.5f}, .z = 2, .tag = kTitleTag});
    m_chanceRow = engine::Node::create();
    // This sprite is made only to be measured and is not added to the screen.
    float chanceWidth = engine::Sprite::create(kChanceLost)->contentSize().width;
    // The row reserves room for all three icons from the start, so the caption beside it can be
    // placed before the failures are known.
    m_chanceRow->setContentSize({(chanceWidth + kChanceGap) * kMaxFailures, 0});
    m_chanceRow->setPosition(win.width / 2, titleY);
    addChild(m_chanceRow, 2, kChanceTag);
    float x = win.width / 2 + m_chanceRow->contentSize().width + 10;
    engine::Label* caption =
        place::label(this, "进入次数:", 23.8f, {.position = {x, titleY}, .anchor = {0, 0.5f}, .z = 2});
    x += caption->contentSize().width + 6;
    auto* count = GameTTFLabelTextSprite::create("", false);
    count->setAnchorPoint({0, 0.5f});
    count->setPosition(x, titleY);
    addChild(count, 2, kCountTag);
    UIButtonObject* buy =
        UIButtonObject::createIconButton("UI_72.png", this, [this](engine::Ref*, uint32_t) { askToBuy(); });
    buy->setPosition(x + count->contentSize().width + buy->contentSize().width / 2 + 6, titleY);
    // Off until the first state reply, since the price in the question is still 0 before that. The
    // ranking and end buttons wait likewise.
    buy->setEnabled(false, {});
    addChild(buy, 2, kBuyTag);

    UIButtonObject* rank = UIButtonObject::createDefault(
        this, [this](engine::Ref*, uint32_t) { m_rankAsks.askLocked(true); }, "闯关排行");
    engine::Size button = rank->contentSize();
    rank->setPosition(20 + button.width / 2, 20 + button.height / 2);
    rank->setEnabled(false, {});
    addChild(rank, 2, kRankTag);
    UIButtonObject* rules = UIButtonObject::createDefault(
        this, [this](engine::Ref* s, uint32_t) { showRules(s); }, "玩法说明");
    rules->setPosition(40 + button.width * 1.5f, 20 + button.height / 2);
    addChild(rules, 2);
    UIButtonObject* end = UIButtonObject::createDefault(
        this, [this](engine::Ref*, uint32_t) { m_endAsks.askLocked(true); }, "结束闯关");
    end->setPosition(win.width - 20 - button.width / 2, 20 + button.height / 2);
    end->setEnabled(false, {});
    addChild(end, 2, kEndTag);
}

void GameCGLayer::onState(InputMessage* message) {
    StagePassState s = readStagePassState(message);
    m_entryPrice = s.entryPrice;
    if (auto* count = dynamic_cast<GameTTFLabelTextSprite*>(getChildByTag(kCountTag)))
        count->setString(fmt::format("{}/{}", s.firstCount, s.secondCount));
    drawChances(s.failures);
    engine::Node* title = getChildByTag(kTitleTag);
    // Has to be read before the old title is removed, as the new one takes over its place.
    engine::Vec2 titleAt = title ? title->position() : engine::Vec2(0, 0);
    removeAllChildrenByTag(kTitleTag);
    // For a stage outside 0 to 3 no title is put back, and m_stage and the map keep what they had.
    if (s.stage >= 0 && s.stage <= 3) {
        m_stage = s.stage;
        place::sprite(this, fmt::format("chuangguan/pass_{}.png", s.stage + 1),
                      {.position = titleAt, .anchor = {1, 0.5f}, .z = 2, .tag = kTitleTag});
        // The wire's stage 2 becomes pass_3.png above and the 15 steps of passPoints(3) here.
        drawMap(s.stage + 1, s.reached);
    }
    for (int tag : {kBuyTag, kRankTag, kEndTag}) {
        if (auto* button = dynamic_cast<UIButtonObject*>(getChildByTag(tag))) button->setEnabled(true, {});
    }
}

void GameCGLayer::drawChances(int failures) {
    if (!m_chanceRow) return;
    m_chanceRow->removeAllChildren(true);
    // Keeps the count within the icons there are: 5 failures draw as 3.
    failures = std::clamp(failures, 0, kMaxFailures);
    float x = 0;
    for (int i = 0; i < kMaxFailures; ++i) {
        // Lost chances come first from the left: 1 failure shows one lost icon and then two that
        // remain.
        engine::Sprite* icon = engine::Sprite::create(i < failures ? kChanceLost : kChance);
        icon->setAnchorPoint({0, 0.5f});
        icon->setPosition(x, 0);
        m_chanceRow->addChild(icon);
        x += icon->contentSize().width + kChanceGap;
    }
}

// The tables measure y from the top of the picture, the nodes from the bottom. On a picture 640
// high, (170, 352) becomes (170, 288). Needs m_map to be set.
engine::Vec2 GameCGLayer::onMap(engine::Vec2 point) const {
    return {point.x, m_map->contentSize().height - point.y};
}

// Rebuilds everything on the map. The stage counts from 1, while reached is the index of a step
// from 0, with -1 for none yet.
void GameCGLayer::drawMap(int stage, int reached) {
    if (!m_map) return;
    m_map->removeAllChildren(true);
    // The figure was a child of the map and went with the others, so the old pointer must not be
    // kept.
    m_figure = nullptr;
    m_steps = &passPoints(stage);
    const std::vector<engine::Vec2>& steps = *m_steps;
    int count = static_cast<int>(steps.size());
    for (int b = 0; b < count; ++b) {
        UIButtonObject* step =
            UIButtonObject::create(kStepPicture, kStepPicture, this, &GameCGLayer::stepEvent);
        // stepEvent sends this tag as the step's number, so it must stay the index from 0.
        step->setTag(b);
        step->setPosition(onMap(steps[static_cast<std::size_t>(b)]));
        m_map->addChild(step, b, b);
        // True for the step after the one reached: with reached at -1 step 0 blinks, and with the
        // last step reached none does.
        if (b - 1 == reached) {
            step->runAction(engine::RepeatForever::create(engine::Sequence::create(
                engine::FadeTo::create(kBlinkSeconds, 50), engine::FadeTo::create(kBlinkSeconds, 200))));
        }
    }

    GameLayerManager* manager = GameLayerManager::instance();
    std::string id = getResourcePahtFromLittlerImage(manager ? manager->m_userData.m_headImage : "");
    std::string file = "fight/npc/" + id + ".xml";
    packer().freeAnimations(file);
    packer().loadAnimations(file);
    m_figure = packer().getAnimateSpriteLoop(id + "_daiji", false);
    // Takes a still picture when there is no animation, for instance for a head without a figure
    // of its own.
    if (!m_figure) m_figure = engine::Sprite::create("chuangguan/figure.png");
    m_figure->setAnchorPoint({0.5f, 0.2f});
    // The steps use z 0 to count - 1, so the figure is drawn above them all.
    m_map->addChild(m_figure, count + 1);

    engine::Size win = engine::Director::instance().winSize();
    engine::Vec2 edge{40, win.height / 2};
    // With no step reached the figure waits at the left edge, and m_placeFigureDirectly stays set
    // for the next draw.
    if (reached < 0) {
        m_figure->setPosition(edge);
        return;
    }
    if (reached >= count) return;
    engine::Vec2 target = onMap(steps[static_cast<std::size_t>(reached)]) + kFigureOffset;
    engine::Vec2 from = edge;
    if (reached > 0) {
        engine::Vec2 before = onMap(steps[static_cast<std::size_t>(reached - 1)]);
        from = before + kFigureOffset;
        // Turns the figure when the path runs left: on stage 2, going from step 5 at x 847 to step
        // 6 at 721 flips it. onMap leaves x alone, and the comparison uses the step without the
        // figure's offset, so both sides are on the same scale.
        m_figure->setFlipX(steps[static_cast<std::size_t>(reached)].x < before.x);
    }
    // The flag is used up by one draw: that one sets the figure on its step at once, and later
    // ones walk it there from the step before, or from the edge for step 0.
    if (m_placeFigureDirectly) {
        m_placeFigureDirectly = false;
        m_figure->setPosition(target);
    } else {
        m_figure->setPosition(from);
        m_figure->runAction(engine::MoveTo::create(kWalkSeconds, target));
    }
}

std::vector<engine::Node*> GameCGLayer::stepButtons() const {
    std::vector<engine::Node*> found;
    if (!m_map) return found;
    for (const auto& child : m_map->children()) {
        // The cast leaves out the figure, which is a child of the map too.
        if (dynamic_cast<UIButtonObject*>(child.get())) found.push_back(child.get());
    }
    return found;
}

void GameCGLayer::stepEvent(engine::Ref* sender, uint32_t) {
    auto* step = dynamic_cast<engine::Node*>(sender);
    // Before the first state reply there is neither a step list nor a stage, and nothing is sent.
    if (!step || !m_steps || m_stage < 0) return;
    // Sends m_stage as the server gave it, from 0, not the stage number drawMap was called with.
    sendLocked(msg::kStagePassFight, m_stage, step->tag());
}

void GameCGLayer::askToBuy() {
    GameDialog::create(
        fmt::format("是否花费<font color='#FFFF00'>{}元宝</font>购买进入闯关次数?", m_entryPrice), this,
        [weak = engine::WeakRef<GameCGLayer>(this)](bool yes) {
            // The answer may come after the screen is gone, so the callback holds it weakly and
            // does nothing then.
            GameCGLayer* self = weak.get();
            if (!yes || !self) return;
            // Takes the price at the time of the answer, which a later state reply may have
            // changed since the question was put.
            if (GameLayerManager::checkGold(self, self->m_entryPrice)) sendLocked(msg::kStagePassBuy);
        },
        false, "提示");
}

void GameCGLayer::onAction(InputMessage* message) {
    if (message->getMsgId() == msg::kStagePassBuy) {
        GameScene::popMessage("购买成功", 19.8f);
        // Buying an entry moves no step, so the redraw that follows should not replay the walk.
        m_placeFigureDirectly = true;
        sendLocked(msg::kStagePassState);
    } else if (message->getMsgId() == msg::kStagePassEnd) {
        // The run has ended whichever screen asked; only the screen that asked leaves.
        GameScene::popMessage(message->getUTF8String(), 19.8f);
        if (m_endAsks.answer()) GameLayerManager::removeLayer(this, false);
    }
}

void GameCGLayer::onRank(InputMessage* message) {
    // Drops a ranking this screen did not ask for.
    if (!m_rankAsks.answer()) return;
    std::vector<std::string> names;
    readCountedList(names, message, [](std::string& name, InputMessage* m) { name = m->getUTF8String(); });
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) {
        // The colour grade falls with the place: 6 for the first name, 5 for the second, 4 for the
        // third.
        int grade = 6 - static_cast<int>(i);
        text += fmt::format("<font color='#{:X}'>{}</font> \n", getQualityColorToInt(grade), names[i]);
    }
    GameScrollViewDialog::create(text, 530, 518, "闯关排行");
}

void GameCGLayer::showRules(engine::Ref* sender) {
    // Keeps one sheet of rules open at a time. The weak reference is empty once the sheet is gone,
    // so a closed one is not removed twice.
    if (engine::Node* open = m_rules.get()) open->removeFromParent(true);
    auto* button = dynamic_cast<engine::Node*>(sender);
    engine::Vec2 at =
        button
            ? button->convertToWorldSpace({button->contentSize().width / 2, button->contentSize().height / 2})
            : engine::Vec2(0, 0);
    // The bounding box includes the map's scale, so it gives the size on the screen, where the
    // content size would give the picture's own.
    engine::Size area = m_map ? m_map->boundingBox().size : engine::Size{960, 640};
    auto* rules = GameDetailsInfoLayer::create(
        [weak = engine::WeakRef<GameCGLayer>(this)](engine::Ref*, uint32_t) {
            // Both links are weak: the screen may be gone when the sheet calls back, and the sheet
            // may already be closed.
            if (GameCGLayer* self = weak.get()) {
                if (engine::Node* open = self->m_rules.get()) open->removeFromParent(true);
            }
        },
        at, kRules, area, 23);
    addChild(rules, 99, kRulesTag);
    m_rules = engine::WeakRef<engine::Node>(rules);
}
