/*
 * Runs the training page from its own cache: copies of the generals, split into idle and training,
 * plus the prices and modes of the last full answer. Seats are drawn on the left and the picked
 * general on the right; smaller answers change the cache and redraw the parts they touch while the
 * page is running. Times left are stored as counted from m_receiptTime, so later answers go
 * through rebase and readings through millisLeft. Entering registers the handlers and draws or
 * asks anew; leaving clears the drawing and writes the results back to the window's list.
 */
#include "general/mastery/GameGeneralMasteryLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <limits>

#include "base/GameLabelTTF.h"
#include "base/GameScene.h"
#include "base/GameTTFLabelTextSprite.h"
#include "base/GameVipCache.h"
#include "base/InputMessage.h"
#include "base/util/QualityColor.h"
#include "base/util/TimeFunctions.h"
#include "common/GameDialog.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/menus/GameGeneralHeadMenuItem.h"
#include "engine/widgets/Menu.h"
#include "engine/widgets/Scale9Sprite.h"
#include "entry/guide/GameGuideCache.h"
#include "entry/guide/GameGuideLayer.h"
#include "entry/guide/GameNewbieGuideManager.h"
#include "general/mastery/GameMasteryGeneralListPanel.h"
#include "general/person/GameGeneralPersonLayer.h"
#include "ui/UIButtonObject.h"
#include "ui/UIOption.h"
#include "ui/UIPanelBox.h"
#include "ui/UIRadio.h"
#include "ui/UITimeController.h"
#include "ui/UITimeLabel.h"

namespace {
constexpr float kSmall = 19.8f, kText = 23.8f, kTiny = 17.8f;
constexpr engine::Color3B kCyan{0, 255, 255}, kGreen{0, 255, 0}, kRed{255, 0, 0}, kYellow{255, 255, 0};
constexpr int kModeGroup = 1;
constexpr int kStimulateKind = 1, kGoldStimulateKind = 2;
constexpr int kStimulateAnchor = 53, kBeginAnchor = 52;
constexpr const char* kSeatHint =
    "提示:"
    "点击未开启修炼位即可花费元宝增加修炼位，家将处于修炼状态时离线也可获得经验哦，当拥有很多修炼家将时，"
    "可左右滑动头像选择家将修炼.";
constexpr const char* kClearQuestion = "您确定花费<font color='#%X'>%d元宝</font>清除该冷却时间?";
// Colour first, then price, the order in which controlAddSeatCallback passes them.
constexpr const char* kSeatQuestion = "您确定花费<font color='#{:X}'>{}元宝</font>增加新的修炼位?";

void toast(std::string_view text) {
    GameScene::popMessage(text, kSmall);
}

engine::Vec2 worldCentre(engine::Node* node) {
    engine::Size size = node->contentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// Gives 0 when the text does not begin with a number, and ignores what follows the digits: "3a"
// gives 3.
int parseInt(std::string_view text) {
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

// A caption right-aligned at x 136 and a value box left-aligned at x 140.
void addRow(engine::Node* parent, std::string_view caption, std::string_view value, float y) {
    place::label(parent, caption, kText, {.position = {136, y}, .anchor = {1, 0.5f}}, kCyan);
    auto* box = GameTTFLabelTextSprite::create(value, false);
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(140, y);
    parent->addChild(box);
}
}  // namespace

GameGeneralMasteryLayer* GameGeneralMasteryLayer::create(engine::Size size,
                                                         std::vector<GeneralDto>& generals) {
    return engine::create<GameGeneralMasteryLayer>(size, &generals);
}

bool GameGeneralMasteryLayer::init(engine::Size size, std::vector<GeneralDto>* generals) {
    if (!engine::Layer::init()) return false;
    m_size = size;
    // Only the address is kept, so the vector must outlive the page: copyBack writes through it
    // when the page is left.
    m_generalList = generals;
    setContentSize(size);
    setIgnoreAnchorPointForPosition(false);
    // Takes the address of m_clearCdCost instead of its value at this moment; the lambda leads to
    // m_clear.buy with the same field.
    m_clear.setQuestion(
        CoolDown::costQuestion(kClearQuestion, &m_clearCdCost, [this] { dialogClearCDOkCallback(true); }));
    // Once the cool-down is bought off, the page asks for the full data again instead of changing
    // m_stimulateCd itself.
    m_clear.setBought([this](InputMessage*) {
        toast("清除冷却时间");
        postAllData();
    });
    return true;
}

// ---- Entering and leaving ----

void GameGeneralMasteryLayer::onEnter() {
    engine::Layer::onEnter();
    // Handlers last from entering to leaving, as onExit clears them, so each entry registers them
    // again before any request goes out.
    m_handlers.on(msg::kMasteryData, &GameGeneralMasteryLayer::onMasteryData);
    m_handlers.on(msg::kMasteryBegin, &GameGeneralMasteryLayer::onBeginMasteryData);
    m_handlers.on(msg::kMasteryEnd, &GameGeneralMasteryLayer::onEndMasteryData);
    m_handlers.on(msg::kMasteryStimulate, &GameGeneralMasteryLayer::onStimulateData);
    m_handlers.on({msg::kMasteryStarRoll, msg::kMasteryAddSeat}, &GameGeneralMasteryLayer::onMsg);
    m_clear.listen();
    schedule(&GameGeneralMasteryLayer::checkMasteryOverCallback, 1.0f);
    // Called on a line of its own so that it runs on each entry; inside the condition it would be
    // skipped whenever an earlier term was false.
    bool missed = m_missed.take();
    if (m_dataLoaded && !GameGeneralPersonLayer::m_isDismissGeneral && !missed) {
        drawMasteryByCacheData();
    } else {
        // The dismissal flag goes down only here, where the reload it called for is sent. On the
        // other path it is already false.
        GameGeneralPersonLayer::m_isDismissGeneral = false;
        postAllData();
    }
}

void GameGeneralMasteryLayer::onExit() {
    // Comes first, so that the request objects are looked at before stopListening touches m_clear.
    m_missed.leaving(m_begins, m_ends, m_stimulates, m_rerolls, m_seatsBought, m_clear);
    // The drawing goes but the lists and prices stay; the next entry draws from them or from a new
    // answer.
    removeAllChildren(true);
    m_handlers.clear();
    m_clear.stopListening();
    unschedule(&GameGeneralMasteryLayer::checkMasteryOverCallback);
    copyBack();
    engine::Layer::onExit();
}

void GameGeneralMasteryLayer::copyBack() {
    if (!m_generalList) return;
    // Carries what training changed into the window's list, matched by general id. Entries are
    // written in place, so pointers to them stay good. A general found in neither list keeps his
    // old values, and fields not named below, such as m_trainTime, are not carried over.
    for (GeneralDto& entry : *m_generalList) {
        const GeneralDto* found = findIn(m_idleGenerals, entry.m_generalId);
        if (!found) found = findIn(m_trainingGenerals, entry.m_generalId);
        if (!found) continue;
        entry.m_level = found->m_level;
        entry.m_power = found->m_power;
        entry.m_hp = found->m_hp;
        entry.m_hpMax = found->m_hpMax;
        entry.m_heartGrade = found->m_heartGrade;
        entry.m_heartLayer = found->m_heartLayer;
        entry.m_generalFlag29 = found->m_generalFlag29;
        entry.m_exp = found->m_exp;
        entry.m_expNext = found->m_expNext;
    }
}

const GeneralDto* GameGeneralMasteryLayer::findIn(const std::vector<GeneralDto>& list, long long id) const {
    // The result points into the list itself and is good only until that list changes; null means
    // that no entry has the id.
    auto found =
        std::find_if(list.begin(), list.end(), [id](const GeneralDto& g) { return g.m_generalId == id; });
    return found == list.end() ? nullptr : &*found;
}

// ---- Time ----

long long GameGeneralMasteryLayer::rebase(long long leftNow) const {
    // Turns a time left from now into one counted from m_receiptTime, so that it can stand beside
    // the times of the full answer. With the full answer 30000 ms ago, 60000 left now is stored as
    // 90000; 10000 ms later millisLeft takes 40000 off and gives 50000, as it should be.
    long long passed = millisecondNow() - m_receiptTime;
    // A time near the limit stays at the limit rather than wrapping round.
    if (passed > 0 && leftNow > std::numeric_limits<long long>::max() - passed)
        return std::numeric_limits<long long>::max();
    return leftNow + passed;
}

long long GameGeneralMasteryLayer::millisLeft(long long stored) const {
    // The inverse of rebase, stopping at 0: a time that ran out long ago never shows as negative.
    long long passed = millisecondNow() - m_receiptTime;
    return stored > passed ? stored - passed : 0;
}

void GameGeneralMasteryLayer::postAllData() {
    sendLocked(msg::kMasteryData);
}

void GameGeneralMasteryLayer::checkMasteryOverCallback(float) {
    // Runs once a second while the page is shown. One finished training is reason enough to ask
    // for the full data, so the loop stops at the first. The general stays in the list until an
    // answer changes it, so a later check can ask again.
    for (const GeneralDto& general : m_trainingGenerals) {
        if (millisLeft(general.m_trainTime) <= 0) {
            postAllData();
            return;
        }
    }
}

// ---- Replies ----

void GameGeneralMasteryLayer::onMasteryData(InputMessage* message) {
    // Replaces the cache as a whole; nothing of the earlier lists is merged in.
    MasteryData data;
    readMasteryData(data, message);
    m_lotusCount = data.lotusCount;
    m_seatCount = data.seatCount;
    m_seatCost = data.seatCost;
    m_stimulateCd = data.stimulateCd;
    m_stimulateWhileCd = data.stimulateWhileCd;
    m_goldStimulateCost = data.goldStimulateCost;
    m_starLevel = data.starLevel;
    m_starRefreshCost = data.starRefreshCost;
    m_unused = data.unused;
    m_expBonus = data.expBonus;
    m_timeModels = std::move(data.timeModels);
    m_trainModels = std::move(data.trainModels);
    m_idleGenerals.clear();
    m_trainingGenerals.clear();
    // A training time above zero is what marks a general as training, here and in
    // drawMasteryInfoByCacheData. The records are moved out, so data.generals must not be read
    // after the loop.
    for (GeneralDto& general : data.generals)
        (general.m_trainTime > 0 ? m_trainingGenerals : m_idleGenerals).push_back(std::move(general));
    m_dataLoaded = true;
    // Belongs with the lists: the times in them count from this moment. They came with this very
    // answer and so need no rebase.
    m_receiptTime = millisecondNow();
    // Off the scene only the cache changes; the next entry does the drawing.
    if (isRunning()) drawMasteryByCacheData();
}

void GameGeneralMasteryLayer::onBeginMasteryData(InputMessage* message) {
    GeneralDto general;
    readGeneralDto(general, message);
    // The answer counts from now, while the entries beside it count from m_receiptTime.
    general.m_trainTime = rebase(general.m_trainTime);
    long long id = general.m_generalId;
    // Erasing before adding keeps one entry per general even when he was already listed as
    // training.
    std::erase_if(m_trainingGenerals, [id](const GeneralDto& g) { return g.m_generalId == id; });
    m_trainingGenerals.push_back(general);
    std::erase_if(m_idleGenerals, [id](const GeneralDto& g) { return g.m_generalId == id; });
    // The rolled stars belonged to the training that has just begun, so the next idle general
    // starts again from level 0.
    m_starLevel = 0;
    if (!isRunning()) return;
    drawMasterySeatByCacheData();
    showPicked(m_trainingGenerals.back());
}

void GameGeneralMasteryLayer::onEndMasteryData(InputMessage* message) {
    GeneralDto general;
    readGeneralDto(general, message);
    long long id = general.m_generalId;
    // The mirror of the begin answer: the new record takes the place of an idle entry with the
    // same id, and the training entry goes, which frees a seat in the redraw below.
    std::erase_if(m_idleGenerals, [id](const GeneralDto& g) { return g.m_generalId == id; });
    m_idleGenerals.push_back(general);
    std::erase_if(m_trainingGenerals, [id](const GeneralDto& g) { return g.m_generalId == id; });
    if (!isRunning()) return;
    drawMasterySeatByCacheData();
    showPicked(m_idleGenerals.back());
}

void GameGeneralMasteryLayer::showPicked(const GeneralDto& answered) {
    // The general an answer names is the one picked unless the player picked another while it was
    // on its way: the panel then stays on his pick, redrawn from the lists just changed.
    const GeneralDto* picked = findIn(m_trainingGenerals, m_selectedGeneralId);
    if (!picked) picked = findIn(m_idleGenerals, m_selectedGeneralId);
    // The answered general steps in only when the pick is in neither list.
    showGeneral(picked ? *picked : answered, true);
}

void GameGeneralMasteryLayer::onStimulateData(InputMessage* message) {
    MasteryStimulate reply;
    readMasteryStimulate(reply, message);
    m_lotusCount = reply.lotusCount;
    m_stimulateCd = reply.stimulateCd > 0 ? rebase(reply.stimulateCd) : reply.stimulateCd;
    m_stimulateWhileCd = reply.stimulateWhileCd;
    // Zero has to stay zero, because a positive value means training: rebased a minute after the
    // full answer, 0 would be stored as 60000.
    if (reply.general.m_trainTime > 0) reply.general.m_trainTime = rebase(reply.general.m_trainTime);
    long long id = reply.general.m_generalId;
    // Only an entry that is already there is overwritten; a general who has left training in the
    // meantime is not put back.
    for (GeneralDto& general : m_trainingGenerals) {
        if (general.m_generalId == id) general = reply.general;
    }
    toast("激发成功!");
    if (!isRunning()) return;
    // Redraws the general on show, who need not be the one in the answer. If the pick is not in
    // training, the panel stays as it is.
    if (const GeneralDto* shown = findIn(m_trainingGenerals, m_selectedGeneralId)) {
        GeneralDto copy = *shown;
        drawMasteryInfoByCacheData(copy);
    }
}

void GameGeneralMasteryLayer::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kMasteryStarRoll:
            // Stored even when nothing is drawn below; drawIdleBranch uses it when an idle general
            // is shown next.
            m_starLevel = message->getInt32();
            toast("星级已刷新");
            // The offer is for the next training: it is drawn only over an idle general's panel,
            // never over the star line of a general the player turned to while it was on its way.
            if (isRunning() && findIn(m_idleGenerals, m_selectedGeneralId)) {
                removeChildByTag(kStarRowTag);
                removeChildByTag(kStarInfoTag);
                drawMasteryStarLevelByValue(m_starLevel);
            }
            return;
        case msg::kMasteryAddSeat:
            // The seats owned come first, then the price of the next one; the order of the two
            // reads is fixed by the message.
            m_seatCount = message->getInt32();
            m_seatCost = message->getInt32();
            if (isRunning()) drawMasterySeatByCacheData();
            toast("增加修炼位");
            return;
        default:
            return;
    }
}

// ---- Drawing ----

void GameGeneralMasteryLayer::drawMasteryByCacheData() {
    drawMasterySeatByCacheData();
    // The name goes up empty, and before showGeneral, which looks it up by kNameTag and fills it
    // in.
    place::replaceChild(
        this, kNameTag,
        place::label(nullptr, "", kText,
                     {.position = {m_size.width / 2 + 150, m_size.height - 30}, .anchor = {0, 0.5f}}),
        1);
    // The pick is kept here only while that general is training. Otherwise the first idle general
    // is shown, and with none idle the first one in training.
    const GeneralDto* shown = findIn(m_trainingGenerals, m_selectedGeneralId);
    if (!shown && !m_idleGenerals.empty()) shown = &m_idleGenerals.front();
    if (!shown && !m_trainingGenerals.empty()) shown = &m_trainingGenerals.front();
    if (!shown) {
        // With no general at all, the panel and star parts left from an earlier one are taken down
        // and the name stays empty.
        removeChildByTag(kInfoTag);
        removeChildByTag(kStarRowTag);
        removeChildByTag(kStarInfoTag);
        return;
    }
    GeneralDto copy = *shown;
    showGeneral(copy, true);
}

void GameGeneralMasteryLayer::showGeneral(const GeneralDto& general, bool setName) {
    // False comes from menuSelectBoxCallback alone, which leaves the name line as it stands.
    if (setName) {
        if (auto* name = dynamic_cast<engine::Label*>(getChildByTag(kNameTag))) {
            name->setString(general.m_name);
            name->setColor(getQualityColor(general.m_quality));
        }
    }
    // Callers pass references into the two lists. Drawing from a copy means that a list changed
    // during the redraw cannot pull the record away.
    GeneralDto copy = general;
    drawMasteryInfoByCacheData(copy);
}

void GameGeneralMasteryLayer::drawMasterySeatByCacheData() {
    // Boxes, heads and buttons hang under this one tagged node, so a single removal clears the
    // whole grid.
    removeChildByTag(kSeatsTag);
    auto* seats = engine::Node::create();
    seats->setContentSize({m_size.width / 2, m_size.height - 20});
    addChild(seats, 0, kSeatsTag);
    std::vector<engine::MenuItem*> heads;
    for (int i = 1; i <= kMaxSeats; ++i) {
        // Seats count from 1 in rows of three: seat 5 gets column 2 and row (5 - 1) / 3 = 1, which
        // puts it at x 220 and 230 below the top.
        int column = i % 3 == 0 ? 3 : i % 3;
        float x = 120.0f * static_cast<float>(column) - 20;
        float y = m_size.height - 100 - 130.0f * static_cast<float>((i - 1) / 3);
        UIPanelBox* box = UIPanelBox::create(104, 112, "ui/UI_06.png");
        box->setIgnoreAnchorPointForPosition(false);
        box->setAnchorPoint({0.5f, 0.5f});
        box->setPosition(x, y);
        seats->addChild(box);
        // The seat number is just the position in m_trainingGenerals, so the heads behind move up
        // when an earlier general leaves the list. Owned seats beyond the list are offered as
        // free, the rest as closed.
        if (i <= m_seatCount && i <= static_cast<int>(m_trainingGenerals.size())) {
            const GeneralDto& general = m_trainingGenerals[static_cast<std::size_t>(i - 1)];
            auto* head =
                GameGeneralHeadMenuItem::create(general.m_generalId, general.m_headImage, this,
                                                &GameGeneralMasteryLayer::menuMasteryGeneralHeadCallback);
            head->setPosition(x, y + 10);
            heads.push_back(head);
            place::label(seats, general.m_name, kSmall, {.position = {x, y - 44}, .z = 1},
                         getQualityColor(general.m_quality));
        } else if (i <= m_seatCount) {
            UIButtonObject* free =
                UIButtonObject::create("1_52.png", "head/nonePeople.png", this,
                                       &GameGeneralMasteryLayer::controlToShowGenerListCallback);
            free->setButtonLabel("可修炼", "Helvetica", kSmall);
            free->setButtonLabelColor(kGreen);
            free->setPosition(x, y + 10);
            seats->addChild(free, 1);
        } else {
            UIButtonObject* closed = UIButtonObject::create("1_53.png", "1_52.png", this,
                                                            &GameGeneralMasteryLayer::controlAddSeatCallback);
            closed->setButtonLabel("未开启", "Helvetica", kSmall);
            closed->setButtonLabelColor(kRed);
            closed->setPosition(x, y + 10);
            seats->addChild(closed, 1);
        }
    }
    // The heads were given seat coordinates, which hold only because the menu itself sits at the
    // origin of the seats node.
    engine::Menu* menu = engine::Menu::create(heads);
    menu->setPosition(0, 0);
    seats->addChild(menu, 1);
    auto* hint = GameLabelTTF::create(kSeatHint, "Helvetica", kSmall, m_size.width / 2 - 20);
    hint->setAnchorPoint({0, 0});
    hint->setPosition(20, 30);
    seats->addChild(hint, 1);
}

void GameGeneralMasteryLayer::drawMasteryInfoByCacheData(const GeneralDto& general) {
    removeChildByTag(kInfoTag);
    // The open choice of idle generals closes with each redraw of the panel.
    removeChildByTag(kListPanelTag);
    float infoWidth = m_size.width / 2 - 20;
    auto* info = engine::Node::create();
    info->setContentSize({infoWidth, m_size.height - 20});
    info->setPosition(m_size.width / 2 + 10, 10);
    addChild(info, 1, kInfoTag);
    float top = m_size.height;
    addRow(info, "经验", fmt::format("{}/{}", general.m_exp, general.m_expNext), top - 80);
    addRow(info, "等级", fmt::format("{}级", general.m_level), top - 120);
    addRow(info, "心法", fmt::format("{}重 {}层", general.m_heartGrade, general.m_heartLayer), top - 160);
    addRow(info, "转生等级", fmt::format("{}级", general.m_reincarnation), top - 200);
    // The pick is recorded here, so whoever is drawn becomes the target of the next begin,
    // stimulate or end request.
    m_selectedGeneralId = general.m_generalId;
    // The star parts are children of the page and not of info, so removing info did not take them;
    // both branches below put up their own.
    removeChildByTag(kStarRowTag);
    removeChildByTag(kStarInfoTag);
    if (general.m_trainTime > 0) {
        drawTrainingBranch(info, general, infoWidth);
    } else {
        drawIdleBranch(info, infoWidth);
    }
}

void GameGeneralMasteryLayer::drawTrainingBranch(engine::Node* info, const GeneralDto& general,
                                                 float infoWidth) {
    float top = m_size.height;
    place::label(info, "修炼剩余时间", kText, {.position = {136, top - 240}, .anchor = {1, 0.5f}}, kCyan);
    auto* timeBox = engine::Scale9Sprite::create("ui/UI_16.png");
    timeBox->setPreferredSize({141, 27});
    timeBox->setAnchorPoint({0, 0.5f});
    timeBox->setPosition(140, top - 240);
    info->addChild(timeBox);
    // Whole seconds, rounded down: 1999 ms counts down from 1, and 999 ms already gives 0 and the
    // plain label.
    long long seconds = millisLeft(general.m_trainTime) / 1000;
    // A countdown made at zero would call back while it is made; the 1 s check reloads then.
    UITimeLabel* countdown = seconds > 0 ? UITimeLabel::create(seconds, "00:00:00", this,
                                                               &GameGeneralMasteryLayer::masteryTimeOver)
                                         : UITimeLabel::create(0, "00:00:00");
    countdown->setFontSize(kText);
    countdown->setAnchorPoint({0, 0.5f});
    countdown->setPosition(6, 13.5f);
    if (seconds > 0) countdown->setColor(kRed);
    timeBox->addChild(countdown);

    UIPanelBox* starBox = UIPanelBox::create(m_size.width / 2 - 40, 50, "ui/UI_06.png");
    starBox->setPosition(m_size.width / 2 + 20, 270);
    addChild(starBox, 1, kStarInfoTag);
    drawMasteryStarMasteryInfoBy(general.m_trainStar, starBox);

    UIPanelBox* box = UIPanelBox::create(infoWidth - 20, 250);
    box->setPosition(10, 10);
    info->addChild(box);
    float boxWidth = infoWidth - 20;
    long long cd = millisLeft(m_stimulateCd) / 1000;
    // During the cool-down the buttons work only if the server allowed it with m_stimulateWhileCd.
    // Less than a second left counts as none.
    bool enabled = m_stimulateWhileCd || cd == 0;
    UIButtonObject* stimulate =
        UIButtonObject::createDefault(this, &GameGeneralMasteryLayer::controlStimulateByCallback, "激发潜能");
    // Both buttons share one handler; the tag tells it which kind was pressed and is sent on to
    // the server.
    stimulate->setTag(kStimulateKind);
    stimulate->setPosition(80, 200);
    UIButtonObject* gold =
        UIButtonObject::createDefault(this, &GameGeneralMasteryLayer::controlStimulateByCallback, "元宝激发");
    gold->setTag(kGoldStimulateKind);
    gold->setPosition(boxWidth - 80, 200);
    for (UIButtonObject* b : {stimulate, gold}) {
        b->setEnabled(enabled);
        box->addChild(b, 1);
    }
    int cultivation =
        GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_cultivation : 0;
    std::string text =
        m_lotusCount > 0
            ? fmt::format("剩余{}个天山雪莲(优先使用)或使用{}修为增加{}经验(剩余{}修为)", m_lotusCount,
                          general.m_stimulateCultivation, general.m_stimulateExp, cultivation)
            : fmt::format("使用{}修为增加{}经验(剩余{}修为)", general.m_stimulateCultivation,
                          general.m_stimulateExp, cultivation);
    float bw = stimulate->contentSize().width;
    auto* left =
        engine::Label::create(text, "Helvetica", kTiny, engine::Size{180, 120}, engine::TextAlign::Left);
    left->setAnchorPoint({0, 1});
    left->setPosition(80 - bw / 2, 175);
    box->addChild(left);
    auto* right = engine::Label::create(
        fmt::format("使用{}元宝增加{}经验", m_goldStimulateCost, general.m_stimulateExp), "Helvetica", kTiny,
        engine::Size{bw, 120}, engine::TextAlign::Left);
    right->setAnchorPoint({0, 1});
    right->setPosition(boxWidth - 80 - bw / 2, 175);
    box->addChild(right);
    UIButtonObject* end =
        UIButtonObject::createDefault(this, &GameGeneralMasteryLayer::controlEndMasteryCallback, "结束修炼");
    box->addChild(end, 1);
    // While the timer runs it stands right of the stimulate button's column and the end button
    // keeps to the left; without it the end button takes the middle.
    if (cd > 0) {
        UITimeController* cool =
            UITimeController::create("激发潜能", this, nullptr,
                                     &GameGeneralMasteryLayer::controlAccelerateMasteryCallback, "UI_71.png");
        cool->setPosition(80 + bw / 2 + 4, 16);
        // Holds the page weakly, so a timer that fires after the page is gone calls nothing.
        cool->setTimeOverCallback([self = engine::WeakRef<GameGeneralMasteryLayer>(this)] {
            if (auto page = self.lock()) page->callfuncTimeOverCallback();
        });
        // The colour first: the start takes it.
        cool->setTimeLabelColorByState(true, m_stimulateWhileCd ? kYellow : kRed);
        cool->instanceTimeController(cd);
        box->addChild(cool, 1);
        end->setPosition(80, 40);
    } else {
        end->setPosition(boxWidth / 2, 40);
    }
    // The guide is led to the stimulate button only while it can be pressed.
    if (GameNewbieGuideManager::hasTopLayer() && enabled) {
        if (GameGuideLayer* guide = GameGuideLayer::sharedGuide(); guide && guide->currentIndex() == 4) {
            GameGuideLayer::setNextGuideInStep(5, 0);
            GameGuideLayer::toShowNextGuide(0);
        }
        // Measured last, when the button, its box and info all have their parents and places;
        // taken earlier, the world position would lack their offsets.
        GameGuideCache::setRectPoint(kStimulateAnchor, worldCentre(stimulate), false);
        GameGuideLayer::toShowNextGuide(0);
    }
}

void GameGeneralMasteryLayer::drawIdleBranch(engine::Node* info, float infoWidth) {
    drawMasteryStarLevelByValue(m_starLevel);
    UIPanelBox* box = UIPanelBox::create(infoWidth - 20, 250);
    box->setPosition(10, 10);
    info->addChild(box, 0, kModeBoxTag);
    std::vector<int> allowed;
    // Without the VIP cache the allowed list stays empty and no mode gets a radio.
    if (GameVipCache* vip = GameVipCache::sharedVipCache()) {
        int level = GameLayerManager::instance() ? GameLayerManager::instance()->m_userData.m_vipLevel : 0;
        allowed = vip->getVipCacheDataModeByVipLevel(level).m_timeModels;
    }
    int shown = 0;
    for (const TimeModelDto& model : m_timeModels) {
        if (std::find(allowed.begin(), allowed.end(), model.id) == allowed.end()) continue;
        UIRadio* radio =
            UIRadio::create(fmt::format("{}", model.id), this,
                            &GameGeneralMasteryLayer::radioChangeMasteryCallback, kModeGroup, "修炼");
        radio->setLabelFontSize(kText);
        radio->setLabelColor(kCyan);
        radio->setLabelAlgin(kSwitchLabelRight);
        radio->setAnchorPoint({0, 0.5f});
        // Counts the modes shown and not those passed over, so that a skipped one leaves no gap:
        // the rows stand at 212, 164, 116 and so on.
        float y = 212 - 48.0f * static_cast<float>(shown);
        radio->setPosition(20, y);
        box->addChild(radio, 1);
        // Each redraw lights the first allowed mode and stores it as the choice, so radio and
        // m_selectedMode agree; a mode picked before the redraw is not kept.
        if (shown == 0) {
            radio->setOn(true);
            m_selectedMode = model.id;
        }
        auto* label = GameLabelTTF::create(
            fmt::format("{}{}<font color='#FFFF00'>{}</font>", model.amount, model.name, model.costText),
            "Helvetica", kText);
        label->setAnchorPoint({0, 0.5f});
        label->setPosition(20 + radio->contentSize().width, y);
        box->addChild(label, 1);
        ++shown;
    }
    UIButtonObject* begin = UIButtonObject::createDefault(
        this, &GameGeneralMasteryLayer::controlBeginMasteryCallback, "开始修炼");
    begin->setPosition(200, 30);
    box->addChild(begin, 1);
    if (GameNewbieGuideManager::hasTopLayer()) {
        GameGuideCache::setRectPoint(kBeginAnchor, worldCentre(begin), false);
        GameGuideLayer::setNextGuideInStep(5, 0);
    }
}

void GameGeneralMasteryLayer::drawMasteryStarLevelByValue(int value) {
    int levels = static_cast<int>(m_trainModels.size());
    // Anything outside 0 to levels becomes levels: with 5 models, both -1 and 9 give 5, while 3
    // stays 3.
    m_shownStarLevel = value < 0 || value > levels ? levels : value;
    removeChildByTag(kStarRowTag);
    removeChildByTag(kStarInfoTag);
    auto* row = engine::Node::create();
    row->setContentSize({m_size.width / 2 - 20, 40});
    row->setPosition(m_size.width / 2 + 10, 310);
    addChild(row, 1, kStarRowTag);
    place::label(row, fmt::format("每次刷新修炼星级花费{}元宝", m_starRefreshCost), kSmall,
                 {.position = {40, 36}, .anchor = {0, 0.5f}});
    // Star k is lit up to and including the level, so level 0 lights one star and level 2 lights
    // three. The row ends at 20 stars.
    for (int k = 0; k < levels && k < 20; ++k) {
        place::sprite(row, k <= m_shownStarLevel ? "1_20.png" : "1_21.png",
                      {.position = {40 + 36.0f * static_cast<float>(k), 20}});
    }
    UIButtonObject* refresh = UIButtonObject::createIconButton(
        "UI_68.png", this, &GameGeneralMasteryLayer::controlRefreshStarCallback);
    refresh->setPosition(340, 20);
    row->addChild(refresh, 1);
    auto* infoNode = engine::Node::create();
    infoNode->setContentSize({m_size.width / 2 - 20, 36});
    infoNode->setPosition(m_size.width / 2 + 10, 270);
    addChild(infoNode, 1, kStarInfoTag);
    drawMasteryStarMasteryInfoBy(m_shownStarLevel, infoNode);
}

void GameGeneralMasteryLayer::drawMasteryStarMasteryInfoBy(int level, engine::Node* node) {
    auto found = std::find_if(m_trainModels.begin(), m_trainModels.end(),
                              [level](const TrainModelDto& m) { return m.id == level; });
    // A level with no model of that id falls back to a default record, so the line is still drawn,
    // with that record's name and rate.
    TrainModelDto model = found == m_trainModels.end() ? TrainModelDto{} : *found;
    float y = node->contentSize().height / 2;
    // The rate is a fraction: 0.25 is shown as 25%.
    engine::Label* name = place::label(node, fmt::format("{} {:.0f}%", model.name, model.rate * 100), kText,
                                       {.position = {20, y}, .anchor = {0, 0.5f}});
    // The line is made of three labels because the middle one is red; each starts where the one
    // before it ends, which takes the measured width.
    float x = 20 + name->contentSize().width;
    engine::Label* bonus = place::label(node, fmt::format("+{}%", m_expBonus), kText,
                                        {.position = {x, y}, .anchor = {0, 0.5f}}, kRed);
    x += bonus->contentSize().width;
    place::label(node, "经验加成", kText, {.position = {x, y}, .anchor = {0, 0.5f}});
}

// ---- Actions ----

void GameGeneralMasteryLayer::controlBeginMasteryCallback(engine::Ref*, uint32_t) {
    auto mode = std::find_if(m_timeModels.begin(), m_timeModels.end(),
                             [this](const TimeModelDto& m) { return m.id == m_selectedMode; });
    // The stored choice may name a mode that the latest data no longer has; then nothing is sent.
    if (mode == m_timeModels.end()) return;
    // Gold decides first: a mode with both prices is checked for gold only, and one with neither
    // passes straight on.
    if (mode->gold > 0) {
        if (!GameLayerManager::checkGold(nullptr, mode->gold)) return;
    } else if (mode->copper > 0) {
        if (!GameLayerManager::checkCoin(nullptr, mode->copper)) return;
    }
    if (m_trainingGenerals.size() >= kMaxSeats) {
        toast("修炼位已满");
        return;
    }
    m_begins.askLocked(m_selectedGeneralId, m_selectedGeneralId, m_selectedMode);
    GameGuideLayer::postEventFristly(5);
}

void GameGeneralMasteryLayer::controlEndMasteryCallback(engine::Ref*, uint32_t) {
    GameDialog::create("你是否确定终止该家将本次修炼?", this,
                       &GameGeneralMasteryLayer::dialogEndMasteryOkCallback);
}

void GameGeneralMasteryLayer::dialogEndMasteryOkCallback(bool ok) {
    // The general is read when the question is answered, not when it was asked.
    if (ok) m_ends.askLocked(m_selectedGeneralId, m_selectedGeneralId);
}

void GameGeneralMasteryLayer::controlStimulateByCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    int kind = button->tag();
    // Only the gold kind is checked here; the other goes to the server as it is.
    if (kind == kGoldStimulateKind && !GameLayerManager::checkGold(nullptr, m_goldStimulateCost)) return;
    m_stimulates.askLocked(m_selectedGeneralId, m_selectedGeneralId, kind);
    GameGuideLayer::toShowNextGuide(0);
}

void GameGeneralMasteryLayer::controlAccelerateMasteryCallback(engine::Ref*, uint32_t) {
    // Asks for the price first; buying comes afterwards, through the question set up in init.
    m_clear.quote({cooldown::kTraining, 0});
}

void GameGeneralMasteryLayer::dialogClearCDOkCallback(bool ok) {
    if (ok) m_clear.buy(m_clearCdCost);
}

void GameGeneralMasteryLayer::controlRefreshStarCallback(engine::Ref*, uint32_t) {
    if (GameLayerManager::checkGold(nullptr, m_starRefreshCost)) m_rerolls.askLocked(0);
}

void GameGeneralMasteryLayer::controlAddSeatCallback(engine::Ref*, uint32_t) {
    // A price of zero or less stands for no further seat on sale.
    if (m_seatCost <= 0) {
        toast("已经开启最多位置了");
        return;
    }
    GameDialog::create(fmt::format(kSeatQuestion, cooldown::kPriceColor, m_seatCost), this,
                       &GameGeneralMasteryLayer::dialogAddSeatOkCallback);
}

void GameGeneralMasteryLayer::dialogAddSeatOkCallback(bool ok) {
    // Gold is checked after the yes, against the price and balance of that moment; a refused check
    // sends nothing.
    if (ok && GameLayerManager::checkGold(nullptr, m_seatCost)) m_seatsBought.askLocked(0);
}

void GameGeneralMasteryLayer::radioChangeMasteryCallback(engine::Ref* sender, uint32_t) {
    auto* radio = dynamic_cast<UIRadio*>(sender);
    if (!radio) return;
    // Stored before the box is looked up, so the choice counts even if the early return below is
    // taken.
    m_selectedMode = parseInt(radio->getValue());
    engine::Node* info = getChildByTag(kInfoTag);
    engine::Node* box = info ? info->getChildByTag(kModeBoxTag) : nullptr;
    if (!box) return;
    // The other radios are put out by hand. The tapped one is skipped, and only those that are on
    // are touched.
    for (const auto& child : box->children()) {
        auto* other = dynamic_cast<UIRadio*>(child.get());
        if (other && other != radio && other->isOn()) other->setOn(false);
    }
}

void GameGeneralMasteryLayer::controlToShowGenerListCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || m_idleGenerals.empty()) return;
    auto* panel = dynamic_cast<GameMasteryGeneralListPanel*>(getChildByTag(kListPanelTag));
    // A list that is already open is kept and just moved to the seat tapped now; a new one is made
    // from the idle generals of this moment.
    if (!panel) {
        panel = GameMasteryGeneralListPanel::create(
            m_idleGenerals, this,
            [self = engine::WeakRef<GameGeneralMasteryLayer>(this)](engine::MenuItem* item) {
                if (auto page = self.lock()) page->menuMasteryGeneralListHeadCallback(item);
            });
        addChild(panel, 5, kListPanelTag);
    }
    engine::Size size = button->contentSize();
    // The button's position is in the space of the seats node, while the panel is a child of the
    // page, so it goes through world space into the page's own.
    engine::Vec2 at = convertToNodeSpace(button->parent()->convertToWorldSpace(button->position()));
    panel->setPosition(at.x - size.width / 2 - 22, at.y - size.height / 2 - 50);
}

void GameGeneralMasteryLayer::menuMasteryGeneralHeadCallback(engine::MenuItem* item) {
    auto* head = dynamic_cast<GameGeneralHeadMenuItem*>(item);
    if (!head) return;
    // Looked up by id and not by seat, so a head whose general has since left training does
    // nothing.
    if (const GeneralDto* general = findIn(m_trainingGenerals, head->getId())) showGeneral(*general, true);
}

void GameGeneralMasteryLayer::menuMasteryGeneralListHeadCallback(engine::MenuItem* item) {
    auto* head = dynamic_cast<GameGeneralHeadMenuItem*>(item);
    if (!head) return;
    // Showing the general also removes the list panel that this tap came from, as the redraw of
    // the info panel takes it down.
    if (const GeneralDto* general = findIn(m_idleGenerals, head->getId())) showGeneral(*general, true);
}

void GameGeneralMasteryLayer::menuSelectBoxCallback(engine::Ref* option) {
    auto* chosen = dynamic_cast<UIOption*>(option);
    if (!chosen) return;
    long long id = 0;
    const std::string& value = chosen->getValue();
    auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), id);
    // The whole value has to be a number: "12x" or an empty value is dropped, where parseInt would
    // give 12 or 0.
    if (error != std::errc() || end != value.data() + value.size()) return;
    if (const GeneralDto* general = findIn(m_idleGenerals, id)) showGeneral(*general, false);
}

void GameGeneralMasteryLayer::callfuncTimeOverCallback() {
    // The end of the cool-down is shown by drawing the panel again. The timer was started with
    // whole seconds, so up to 999 ms may be left; drawTrainingBranch rounds them down to 0 and
    // enables the buttons.
    const GeneralDto* general = findIn(m_trainingGenerals, m_selectedGeneralId);
    GeneralDto copy = general ? *general : GeneralDto{};
    drawMasteryInfoByCacheData(copy);
}
