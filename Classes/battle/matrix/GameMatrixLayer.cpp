/*
 * Shows the formation screen: a tab for each formation, the grid of the chosen one with its
 * generals, and a side column for generals not placed. Replies from the server fill m_formations
 * and the cooldown queue; picking a tab sets m_selected, and reshow() redraws content, column and
 * buttons from that data. Using, clearing and dragging change the local data first, then redraw
 * and send a message, while an upgrade waits for its reply. The parts are built in onEnter and
 * dropped in onExit, so code reached from replies checks that they exist.
 */
#include "battle/matrix/GameMatrixLayer.h"

#include <algorithm>

#include <fmt/format.h>
#include <fmt/printf.h>

#include "base/AnimatePacker.h"
#include "base/GameLabelTTF.h"
#include "battle/record/FightRecord.h"
#include "battle/record/MatrixPicture.h"
#include "battle/role/FightFigure.h"
#include "battle/tower/GameRoleSprite.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeController.h"

// Slots 0 to 2 form the right column from top to bottom, 3 to 5 the middle one and 6 to 8 the left
// one, each lower row shifted 30 to the left. The order is that of m_slots, so a change here moves
// generals on screen but not in the data.
const std::array<engine::Vec2, formation::kSlots> matrixGridOffsets = {engine::Vec2{130, 120},
                                                                       {100, 20},
                                                                       {70, -80},
                                                                       {30, 120},
                                                                       {0, 20},
                                                                       {-30, -80},
                                                                       {-70, 120},
                                                                       {-100, 20},
                                                                       {-130, -80}};

namespace {

constexpr engine::Color3B kYellow{255, 255, 0};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr float kTextSize = 23.8f;
constexpr const char* kInUse = "使用中";
constexpr const char* kClearQuestion = "您确定花费<font color='#%X'>%d元宝</font>清除该冷却时间?";

AnimatePacker& packer() {
    return *Singleton<AnimatePacker>::getInstance();
}

engine::Size window() {
    return engine::Director::instance().winSize();
}

// The model key of a general: the short record carries it as its third text, the full one as
// its animation key.
std::string modelKeyOf(const GeneralDto& general) {
    return general.m_kind == GeneralDto::kSimple ? general.m_simpleText : general.animationKey();
}

GameRoleSprite* figureOf(const GeneralDto& general, bool head) {
    // A copy is altered, because the general belongs to the caller's list. The sprite thus finds
    // the model key in m_simpleText for both kinds of record.
    GeneralDto shown = general;
    shown.m_simpleText = modelKeyOf(general);
    return GameRoleSprite::create(shown, head);
}

}  // namespace

// A head larger than its frame is shrunk to fit it; one that fits keeps its size.
float GameMatrixLayer::headScale(engine::Node* head, engine::Node* frame) {
    engine::Size h = head->contentSize(), f = frame->contentSize();
    // A head without a size would cause a division by zero below.
    if (h.width <= 0 || h.height <= 0) return 1;
    // A 120 x 100 head in a 90 x 90 frame gives 0.75 and 0.9, so 0.75 is used; a 60 x 60 head
    // would give 1.5 and stays at 1.
    return std::min({1.f, f.width / h.width, f.height / h.height});
}

namespace {

// The level the heading names next, and how many generals it lets stand.
std::pair<int, int> nextStep(int level) {
    if (level <= 1) return {2, 3};
    // Level 3 gives {5, 4}: four generals from level 5. From level 5 upward the last step is
    // returned, however high the level.
    if (level <= 4) return {5, 4};
    return {10, 5};
}

}  // namespace

// ---- Creation ----

GameMatrixLayer* GameMatrixLayer::create(std::vector<GeneralDto>* generals) {
    auto* layer = engine::create<GameMatrixLayer>();
    if (layer && !layer->init(generals)) return nullptr;
    return layer;
}

bool GameMatrixLayer::init(std::vector<GeneralDto>* generals) {
    if (!initDialogBaseLayer("布阵", kListTypeNarrow)) return false;
    // Only the pointer is kept: the list stays the caller's, must outlive its use here, and is
    // written to by changGeneraCurForMation.
    m_generals = generals;
    // The handlers are in place before the list is asked for at the end of init, so the answer
    // finds them.
    m_handlers.on(msg::kMatrixList, &GameMatrixLayer::onMatrixInfo);
    m_handlers.on(msg::kMatrixUpgrade, &GameMatrixLayer::onUpate);
    m_clearQueue.setQuestion(CoolDown::costQuestion(kClearQuestion));
    // Once the wait is bought off, the open flag is kept and the time goes to 0, which hides the
    // countdown.
    m_clearQueue.setBoughtHere([this](InputMessage*) { setQueue({m_queue.open, 0}); });
    setTouchEnabled(true);
    m_lists.askUnlocked(true);
    return true;
}

GameMatrixLayer::~GameMatrixLayer() {
    // Covers a layer destroyed with models still loaded. After onExit the list of files is empty
    // and this does nothing.
    freeModels();
}

void GameMatrixLayer::registerWithTouchDispatcher() {
    // Priority 0, swallowing: a drag belongs to this screen alone.
    engine::Director::instance().touchDispatcher().addTargetedDelegate(this, this, 0, true);
}

// ---- Entering and leaving ----

void GameMatrixLayer::onEnter() {
    GameDialogBaseLayer::onEnter();
    // These two replies are handled only while the layer is entered; onExit takes the handlers off
    // again.
    m_handlers.on(CoolDown::kQueueClear.quote, &GameMatrixLayer::onGetCDMsg);
    m_handlers.on(CoolDown::kQueueClear.buy, &GameMatrixLayer::onCleadCDMsg);
    buildParts();
    // The parts have to exist before reshow() fills them. A formation chosen before the layer was
    // left is drawn again.
    if (selected()) reshow();
}

// Undoes buildParts and the last reshow(). The pointers are set to null as well, since setQueue,
// updateButtons and fillColumn test them and may be reached without the parts. m_formations and
// m_selected are kept for the next onEnter.
void GameMatrixLayer::onExit() {
    m_handlers.off(CoolDown::kQueueClear.quote);
    m_handlers.off(CoolDown::kQueueClear.buy);
    // The loop takes the addresses of the members so that it nulls the members themselves, not
    // copies.
    for (UIButtonObject** b : {&m_useButton, &m_clearButton, &m_upgradeButton}) {
        if (*b) (*b)->removeFromParent(true);
        *b = nullptr;
    }
    if (m_countdown) m_countdown->removeFromParent(true);
    m_countdown = nullptr;
    if (m_column) m_column->removeFromParent(true);
    m_column = nullptr;
    removeChildByTag(kContentTag, true);
    m_dragged = nullptr;
    m_headFrame = nullptr;
    freeModels();
    GameDialogBaseLayer::onExit();
}

void GameMatrixLayer::buildParts() {
    engine::Size win = window();
    float w = win.width;
    m_useButton = UIButtonObject::createDefault(this, &GameMatrixLayer::onUseBtnClick, "使用此阵");
    // With a button 150 wide the step is 170, and in a window 960 wide the three buttons stand at
    // 230, 400 and 570.
    float step = m_useButton->contentSize().width + 20;
    m_useButton->setAnchorPoint({0.5f, 0});
    m_useButton->setPosition(w / 2 - 80, 30);
    addChild(m_useButton, 2);
    m_clearButton = UIButtonObject::createDefault(this, &GameMatrixLayer::onClearBtnClick, "全部下阵");
    m_clearButton->setAnchorPoint({0.5f, 0});
    m_clearButton->setPosition(w / 2 - step - 80, 30);
    addChild(m_clearButton, 2);
    m_upgradeButton = UIButtonObject::createDefault(this, &GameMatrixLayer::onLevelUpBtnClick, "升级");
    m_upgradeButton->setAnchorPoint({0.5f, 0});
    m_upgradeButton->setPosition(w / 2 + step - 80, 30);
    addChild(m_upgradeButton, 2, kUpgradeTag);
    // Nothing is chosen before the list comes: the buttons wait for it.
    for (UIButtonObject* b : {m_useButton, m_clearButton, m_upgradeButton}) b->setEnabled(false, {});

    m_countdown = UITimeController::create("0:0", this, nullptr, &GameMatrixLayer::onClearTimeBtnClick);
    m_countdown->setTimeOverCallback(this, &GameMatrixLayer::onTimeOver);
    m_countdown->setAnchorPoint({1, 0});
    m_countdown->setPosition(w - 140, 30);
    m_countdown->setVisible(false);
    addChild(m_countdown, 2, kCountdownTag);
    // A queue that came while there was no countdown was only stored; passing it again brings it
    // to the new one.
    setQueue(m_queue);

    m_column = engine::Node::create();
    addChild(m_column, kColumnZ);
    float frameWidth = 0;
    for (int i = 0; i < kFrames; ++i) {
        engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("1_52.png");
        frameWidth = frame->contentSize().width;
        frame->setAnchorPoint({0, 1});
        // The anchor is the top left corner, so the frames hang down from contentTop() - 2, one
        // frame width apart.
        frame->setPosition(w - 100, contentTop() - 2 - static_cast<float>(i) * frameWidth);
        m_column->addChild(frame, 0, kFirstFrameTag + i);
    }
    // Frames too large for the window's height would run off its bottom: the column shrinks
    // towards its top right corner to fit.
    float needed = static_cast<float>(kFrames) * frameWidth;
    // With 600 needed and 480 available the scale becomes 0.8.
    if (needed > contentTop() - 2 && needed > 0) {
        float scale = (contentTop() - 2) / needed;
        engine::Vec2 pivot{w, contentTop() - 2};
        m_column->setScale(scale);
        // Scaling runs from the node's origin, so the shift puts the pivot back: at 0.8 a pivot x
        // of 960 falls to 768, and the added 192 returns it to 960.
        m_column->setPosition(pivot - pivot * scale);
    }
    // Comes after the scaling, because it stores the frame's centre in world coordinates.
    noteGuideFrame();
}

void GameMatrixLayer::noteGuideFrame() {
    if (!GameNewbieGuideManager::hasTopLayer() || !m_column) return;
    if (engine::Node* frame = m_column->getChildByTag(kFirstFrameTag)) {
        engine::Size size = frame->contentSize();
        GameGuideCache::setRectPoint(kGuideFrameKey,
                                     frame->convertToWorldSpace({size.width / 2, size.height / 2}), true);
    }
}

// ---- Replies ----

void GameMatrixLayer::onMatrixInfo(InputMessage* message) {
    // A reply that m_lists does not accept is dropped before anything is read from it.
    if (!m_lists.answer()) return;
    MatrixList list = readMatrixList(*message);
    m_formations = std::move(list.formations);
    // The old index belongs to the replaced list and must not point into the new one.
    m_selected = -1;
    buildTabs();
    setQueue(list.queue);
    if (GameNewbieGuideManager::hasTopLayer() && content()) {
        GameGuideCache::setRectPoint(kGuideCentreKey, content()->convertToWorldSpace(slotPoint(4)), true);
        GameGuideLayer::setNextGuideInStep(17, 0);
    }
}

void GameMatrixLayer::buildTabs() {
    clear();
    setTarget(this, &GameMatrixLayer::onSelectItem);
    setTouchEnabled(true);
    // Tabs are added in the order of m_formations, so a tab's index is also the formation's;
    // onSelectItem and onUseBtnClick rely on this.
    for (const matrix& m : m_formations) addListItemPanel(m.m_name, nullptr);
    const matrix* inUse = nullptr;
    for (std::size_t i = 0; i < m_formations.size(); ++i) {
        const matrix& m = m_formations[i];
        auto index = static_cast<unsigned>(i);
        if (m.m_inUse) {
            setMenuString(index, kInUse);
            setMenuColor(index, kYellow);
            // Should several be marked as in use, the first one is opened.
            if (!inUse) inUse = &m;
        } else {
            setMenuColor(index, m.m_learned ? engine::colors::kWhite : kRed);
        }
    }
    // The formation's own name is passed, although its tab now reads kInUse. With none in use, no
    // tab is opened here.
    if (inUse) initShowPanel(inUse->m_name);
}

void GameMatrixLayer::onUpate(InputMessage* message) {
    MatrixUpgrade upgrade = readMatrixUpgrade(*message);
    // The queue is taken over even if the formation is not in the list; only the rest is skipped
    // then.
    setQueue(upgrade.queue);
    auto it = std::find_if(m_formations.begin(), m_formations.end(),
                           [&](const matrix& m) { return m.m_id == upgrade.formation.m_id; });
    if (it == m_formations.end()) return;
    *it = upgrade.formation;
    // Redrawn only if it is the one on screen; another shows its new values when its tab is
    // picked.
    if (it - m_formations.begin() == m_selected) reshow();
}

void GameMatrixLayer::setQueue(const MatrixQueue& queue) {
    // Stored before the check, so that buildParts can show it later.
    m_queue = queue;
    if (!m_countdown) return;
    // The time is divided down from milliseconds: 90500 becomes 90, and a negative value becomes
    // 0.
    long long seconds = std::max(0LL, queue.timeLeft / 1000);
    m_countdown->instanceTimeController(seconds);
    m_countdown->setTimeLabelColor(queue.open ? kYellow : kRed);
    m_countdown->setTimeLabelColorByState(true, queue.open ? kYellow : kRed);
    bool shown = queue.timeLeft > 0;
    m_countdown->setVisible(shown);
    // A hidden box takes no taps.
    m_countdown->setEnabled(shown);
}

void GameMatrixLayer::onTimeOver() {
    m_queue = {false, 0};
    if (!m_countdown) return;
    m_countdown->setVisible(false);
    m_countdown->setEnabled(false);
}

// ---- Showing a formation ----

const matrix* GameMatrixLayer::selected() const {
    // An index of -1 stands for no choice. The pointer returned leads into m_formations and must
    // not be kept across a new list.
    if (m_selected < 0 || static_cast<std::size_t>(m_selected) >= m_formations.size()) return nullptr;
    return &m_formations[static_cast<std::size_t>(m_selected)];
}

matrix* GameMatrixLayer::selectedFormation() {
    // Removing const is allowed because this method is not const and m_formations is the layer's
    // own, changeable member.
    return const_cast<matrix*>(selected());
}

engine::Vec2 GameMatrixLayer::slotPoint(int slot) {
    engine::Size win = window();
    engine::Vec2 centre{win.width / 2, win.height / 2 - 100};
    if (slot < 0 || slot >= formation::kSlots) return centre;
    // In a 960 x 640 window the centre is (480, 220), so slot 0 lies at (610, 340) and slot 8 at
    // (350, 140).
    return centre + matrixGridOffsets[static_cast<std::size_t>(slot)];
}

const GeneralDto* GameMatrixLayer::generalById(long long id) const {
    // Slot values of 0 or less name no general, so callers may pass a slot's content unchecked.
    if (!m_generals || id <= 0) return nullptr;
    for (const GeneralDto& g : *m_generals) {
        if (g.m_generalId == id) return &g;
    }
    return nullptr;
}

void GameMatrixLayer::onSelectItem(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= m_formations.size()) return;
    if (m_formations[static_cast<std::size_t>(index)].m_name.empty()) return;
    m_selected = index;
    reshow();
}

void GameMatrixLayer::freeModels() {
    // A file is listed once for each figure that loaded it, so loads and frees stay in step when
    // two figures share a model.
    for (const std::string& file : m_modelFiles) packer().freeAnimations(file);
    m_modelFiles.clear();
}

// Redraws what depends on the chosen formation and has to follow a change to its slots, level or
// use. The content node is replaced, so pointers to its old figures do not survive; the drag is
// dropped for that reason. drawGrid must run before fillColumn, because it strikes the placed
// generals from the list the column shows.
void GameMatrixLayer::reshow() {
    const matrix* m = selected();
    if (!m) return;
    m_dragged = nullptr;
    m_headFrame = nullptr;
    freeModels();
    engine::Node* content = place::replaceChild(this, kContentTag, engine::Node::create(), 1);
    engine::Sprite* picture = createPulsingMatrix(m->m_id - 9);
    if (picture) {
        // Takes the offset of slot 4 off again, which leaves the grid's centre: (480, 240) minus
        // (0, 20) is (480, 220).
        picture->setPosition(slotPoint(4) - matrixGridOffsets[4]);
        content->addChild(picture);
    }
    drawHeading(content, *m, kContentX + 20, window().height - 92);
    std::vector<const GeneralDto*> unplaced;
    if (m_generals) {
        // These are pointers into the caller's list, used only within this call.
        for (const GeneralDto& g : *m_generals) unplaced.push_back(&g);
    }
    drawGrid(content, *m, unplaced);
    fillColumn(unplaced);
    updateButtons(*m);
    changGeneraCurForMation(*m);
}

void GameMatrixLayer::drawHeading(engine::Node* content, const matrix& m, float x, float y) {
    auto [level, count] = nextStep(m.m_level);
    std::string heading = fmt::sprintf(
        "<font color=\"#ffff00\">%s</font> (%d) <font color=\"#666666\">提示：升级到%d级可布阵%d人</font>",
        m.m_name, m.m_level, level, count);
    GameLabelTTF* head = GameLabelTTF::create(heading, "Helvetica", kTextSize);
    head->setAnchorPoint({0, 0});
    head->setPosition(x, y);
    content->addChild(head);

    std::string conditions;
    if (m.m_level >= kTopLevel) {
        conditions = fmt::sprintf("%s\n<font color='#FF0000'>等级已达上限</font>", m.m_description);
    } else if (m.m_learned) {
        // Without a layer manager the cultivation counts as 0, so a cost above 0 shows as not met.
        int cultivation =
            GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_cultivation : 0;
        // Having exactly the cost is enough.
        bool paid = cultivation >= m.m_cost;
        conditions = fmt::sprintf(
            "%s\n升级条件:<font color='#%s'>奇经八脉%d级(%s)</font>,<font "
            "color='#%s'>消耗修为%d(%s)</font>。",
            m.m_description, m.m_meridianMet ? "FF00" : "FF0000", m.m_meridianLevel,
            m.m_meridianMet ? "已达成" : "未达成", paid ? "FF00" : "FF0000", m.m_cost,
            paid ? "已达成" : "未达成");
    } else {
        conditions = fmt::sprintf("%s\n开启条件:<font color='#FF0000'>奇经八脉%d级</font>。", m.m_description,
                                  m.m_meridianLevel);
    }
    // The text stops 10 short of the column, which begins 100 from the right edge.
    float wrap = window().width - 100 - x - 10;
    GameLabelTTF* text = GameLabelTTF::create(conditions, "Helvetica", kTextSize, wrap);
    // The heading's bottom edge and this text's top edge both lie at y, so the text hangs below
    // the heading however many lines it wraps to.
    text->setAnchorPoint({0, 1});
    text->setPosition(x, y);
    content->addChild(text);
}

void GameMatrixLayer::drawGrid(engine::Node* content, const matrix& m,
                               std::vector<const GeneralDto*>& unplaced) {
    // A formation not learned shows no slots, and its generals all stay in the unplaced list.
    if (!m.m_learned) return;
    for (int k = 0; k < formation::kSlots; ++k) {
        long long id = m.m_slots[static_cast<std::size_t>(k)];
        if (id == formation::kClosed) continue;
        engine::Sprite* marker = engine::Sprite::create("matrix/choose.png");
        marker->setPosition(slotPoint(k));
        marker->setScale(0.5f);
        marker->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(2.0f, 0.8f), engine::ScaleTo::create(2.0f, 0.5f))));
        content->addChild(marker, 0, kMarkerTagBase + k);
        const GeneralDto* general = generalById(id);
        // The marker stays without a figure, so an empty slot is still seen as open.
        if (!general) continue;
        std::string file = FightFigure::modelFile(modelKeyOf(*general));
        packer().loadAnimations(file);
        m_modelFiles.push_back(file);
        GameRoleSprite* figure = figureOf(*general, false);
        figure->setIgnoreAnchorPointForPosition(false);
        figure->setAnchorPoint({0.5f, 0.5f});
        // dropFigure tests against this same raised point, so the two must be changed together.
        figure->setPosition(slotPoint(k) + engine::Vec2(0, kFigureRise));
        figure->setScale(0.8f);
        content->addChild(figure, 1, kFigureTagBase + k);
        // Compares addresses, which works because both pointers lead to the same record in
        // m_generals.
        std::erase(unplaced, general);
    }
}

void GameMatrixLayer::fillColumn(const std::vector<const GeneralDto*>& unplaced) {
    if (!m_column) return;
    std::size_t next = 0;
    for (int i = 0; i < kFrames; ++i) {
        engine::Node* frame = m_column->getChildByTag(kFirstFrameTag + i);
        // A hidden frame is skipped without using up a general.
        if (!frame || !frame->isVisible()) continue;
        frame->removeAllChildren(true);
        // Goes on instead of breaking off, because the frames after the last general must still
        // lose their old heads.
        if (next >= unplaced.size()) continue;
        GameRoleSprite* head = figureOf(*unplaced[next++], true);
        engine::Size size = frame->contentSize();
        head->setIgnoreAnchorPointForPosition(false);
        head->setAnchorPoint({0.5f, 0.5f});
        head->setPosition(size.width / 2, size.height / 2);
        head->setScale(headScale(head, frame));
        frame->addChild(head, 2, kHeadTag);
    }
}

void GameMatrixLayer::updateButtons(const matrix& m) {
    // The three buttons are built and dropped together, so testing one stands for all.
    if (!m_useButton) return;
    m_upgradeButton->setVisible(true);
    m_useButton->setEnabled(m.m_learned && !m.m_inUse, {});
    m_upgradeButton->setEnabled(m.m_learned && m.m_meridianMet, {});
    m_clearButton->setEnabled(m.m_learned, {});
    // Has to follow the lines above, since it overrides both the visibility and the enabled state
    // they set.
    if (m.m_level > kTopLevel - 1) {
        m_upgradeButton->setEnabled(false, {});
        m_upgradeButton->setVisible(false);
    }
}

void GameMatrixLayer::changGeneraCurForMation(const matrix& m) {
    // Only the formation in use decides who is deployed; looking at another must leave the flags
    // alone.
    if (!m.m_inUse || !m_generals) return;
    for (GeneralDto& g : *m_generals) {
        if (g.m_kind != GeneralDto::kFull) continue;
        // Writes into the caller's list. The second test keeps a record without a positive id from
        // counting as deployed by matching a slot value that is no general.
        g.m_deployed = std::find(m.m_slots.begin(), m.m_slots.end(), g.m_generalId) != m.m_slots.end() &&
                       g.m_generalId > 0;
    }
}

// ---- Buttons ----

void GameMatrixLayer::onUseBtnClick(engine::Ref*, uint32_t) {
    matrix* chosen = selectedFormation();
    if (!chosen) return;
    // The former formation gets its name and colour back before the new one is marked. In the
    // other order the loop could meet the chosen one first and clear the flag just set.
    for (std::size_t i = 0; i < m_formations.size(); ++i) {
        matrix& m = m_formations[i];
        if (!m.m_inUse) continue;
        m.m_inUse = false;
        setMenuString(static_cast<unsigned>(i), m.m_name);
        setMenuColor(static_cast<unsigned>(i), engine::colors::kWhite);
        break;
    }
    chosen->m_inUse = true;
    setMenuString(static_cast<unsigned>(m_selected), kInUse);
    setMenuColor(static_cast<unsigned>(m_selected), kYellow);
    sendUnlocked(msg::kMatrixUse, chosen->m_id);
    reshow();
}

void GameMatrixLayer::onClearBtnClick(engine::Ref*, uint32_t) {
    matrix* chosen = selectedFormation();
    if (!chosen) return;
    for (long long& id : chosen->m_slots) {
        // Only values above 0 are replaced, so marks such as kClosed remain.
        if (id > 0) id = formation::kEmpty;
    }
    int formationId = chosen->m_id;
    reshow();
    sendUnlocked(msg::kMatrixClear, formationId);
}

void GameMatrixLayer::onLevelUpBtnClick(engine::Ref*, uint32_t) {
    // Nothing changes locally: the new level and queue come with the reply that onUpate handles.
    if (const matrix* chosen = selected()) sendUnlocked(msg::kMatrixUpgrade, chosen->m_id);
}

void GameMatrixLayer::onClearTimeBtnClick(engine::Ref*, uint32_t) {
    if (!m_countdown || !m_countdown->isVisible()) return;
    m_clearQueue.quote({cooldown::kMeridians, 0});
}

void GameMatrixLayer::onGetCDMsg(InputMessage* message) {
    // The shared question reads the price itself; it is kept here for the screen as well.
    m_clearCost = message->getInt32();
    message->resetPoInt32();
    m_clearQueue.onQuote(message);
}

void GameMatrixLayer::onCleadCDMsg(InputMessage* message) {
    m_clearQueue.onBuyReply(message);
}

void GameMatrixLayer::closeButtonEvent(engine::Ref*, uint32_t) {
    // Removing the layer may drop the last other reference to it; this one keeps it alive until
    // the method returns.
    engine::RefPtr<GameMatrixLayer> keep(this);
    GameLayerManager::removeLayer(this, false);
    GameGuideLayer::toShowNextGuide(0);
}
