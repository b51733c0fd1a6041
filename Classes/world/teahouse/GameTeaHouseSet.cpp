/*
 * Shows a single tea seat and carries out what the player can do there. Entering asks for the
 * seat, and the answer fills four value boxes and sets the captions of two buttons. Those captions
 * are the dialog's state: buttonCallback reads the caption to choose the action. Toasting and
 * leaving end by asking for the seat again, so the display follows the answers rather than
 * guesses. The sit-down answer has a handler set of its own that outlives onExit.
 */
#include "world/teahouse/GameTeaHouseSet.h"

#include <fmt/printf.h>

#include "base/BindWeak.h"
#include "base/GameScene.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/TimeLeft.h"
#include "engine/widgets/Scale9Sprite.h"
#include "ui/UITimeLabel.h"
#include "world/common/FightGate.h"
#include "world/teahouse/GameTeaHouseEvent.h"

namespace {
constexpr const char* kBox = "ui/UI_16.png";
constexpr const char* kNone = "无";
constexpr float kCaptionSize = 23.8f;
constexpr float kCountdownSize = 23.8f;
constexpr float kHintSize = 19.8f;
constexpr float kFirstLineY = 140, kSecondLineY = 106;
constexpr float kLeftCaptionX = 26, kRightCaptionX = 236;
// On the left a box starts at 26 + 54 = 80 and, being 141 wide, ends at 221, short of the right
// caption at 236. The right one runs from 290 to 431 in a window 454 wide.
constexpr float kBoxOffset = 54;  // from a caption's left edge to its box
constexpr float kButtonY = 68;
// Smaller than elsewhere, so that the buttons stand clear of the lines above and the hint below.
constexpr float kButtonScale = 0.8f;
constexpr float kHintY = 36;
}  // namespace

bool GameTeaHouseSetLabel::init(std::string_view text) {
    if (!engine::Node::init()) return false;
    setContentSize(kSize);
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create(kBox);
    frame->setContentSize(kSize);
    frame->setPosition(kSize.width / 2, kSize.height / 2);
    addChild(frame);
    // The z of 1 puts the text over the frame, which would otherwise compete with it for the same
    // place.
    m_text = place::label(this, text, kTextSize,
                          {.position = {kTextX, kSize.height / 2}, .anchor = {0, 0.5f}, .z = 1});
    return true;
}

void GameTeaHouseSetLabel::setString(std::string_view text) {
    m_text->setString(text);
}

const std::string& GameTeaHouseSetLabel::string() const {
    return m_text->string();
}

bool GameTeaHouseSet::init(int page, int globalTable, int seat, teahouse::Reload reload) {
    if (!initWithConfig("茶座", kWidth, kHeight, true)) return false;
    m_page = page;
    m_globalTable = globalTable;
    m_seat = seat;
    m_reload = std::move(reload);
    addCaption("茶客", {kLeftCaptionX, kFirstLineY});
    m_guest = addBox({kLeftCaptionX + kBoxOffset, kFirstLineY});
    addCaption("修为", {kRightCaptionX, kFirstLineY});
    m_cultivation = addBox({kRightCaptionX + kBoxOffset, kFirstLineY});
    addCaption("等级", {kLeftCaptionX, kSecondLineY});
    m_level = addBox({kLeftCaptionX + kBoxOffset, kSecondLineY});
    addCaption("时间", {kRightCaptionX, kSecondLineY});
    m_time = addBox({kRightCaptionX + kBoxOffset, kSecondLineY});

    m_left = UIButtonObject::createDefault(this, &GameTeaHouseSet::buttonCallback, "坐下");
    m_left->setPosition(kWidth / 3, kButtonY);
    m_right = UIButtonObject::createDefault(this, &GameTeaHouseSet::buttonCallback, "敬酒");
    m_right->setPosition(kWidth * 2 / 3, kButtonY);
    // Which actions apply is not known until the seat's answer, so both buttons stay hidden and
    // disabled until drawButtons shows them.
    for (UIButtonObject* button : {m_left, m_right}) {
        button->setScale(kButtonScale);
        button->setEnabled(false, {});
        button->setVisible(false);
        addChild(button, 1);
    }
    m_hint = place::label(this, "", kHintSize, {.position = {kWidth / 2, kHintY}, .z = 1}, kHintColor);
    m_hint->setVisible(false);

    // Registered here and not in onEnter, in a set that onExit does not clear.
    m_lifeHandlers.on(msg::kTeaSitDown, &GameTeaHouseSet::onSatDown);
    return true;
}

void GameTeaHouseSet::addCaption(std::string_view caption, engine::Vec2 at) {
    place::label(this, caption, kCaptionSize, {.position = at, .anchor = {0, 0.5f}}, kCaptionColor);
}

GameTeaHouseSetLabel* GameTeaHouseSet::addBox(engine::Vec2 at) {
    // The box starts empty and belongs to the dialog as a child; the returned pointer is only for
    // filling it later.
    GameTeaHouseSetLabel* box = GameTeaHouseSetLabel::create("");
    box->setAnchorPoint({0, 0.5f});
    box->setPosition(at);
    addChild(box, 1);
    return box;
}

void GameTeaHouseSet::onEnter() {
    GameDialogBase::onEnter();
    m_handlers.on(msg::kTeaSeat, &GameTeaHouseSet::onSeat);
    m_handlers.on({msg::kTeaToast, msg::kTeaLeave}, &GameTeaHouseSet::onMsg);
    // Asked on every entry, after the handlers are set, so a dialog that comes back to the screen
    // does not keep showing an old guest.
    requestSeat();
}

void GameTeaHouseSet::onExit() {
    m_handlers.clear();
    GameDialogBase::onExit();
}

void GameTeaHouseSet::closeButtonEvent(engine::Ref*, uint32_t) {
    GameLayerManager::removeLayer(this, false);
}

void GameTeaHouseSet::requestSeat() {
    // The shared refresh: entry, a finished countdown, a toast, a departure and a rewarded
    // anecdote all come through here. The seat is the book's key, and the table and seat form the
    // request.
    m_seatAsks.askLocked(m_seat, m_globalTable, m_seat);
}

void GameTeaHouseSet::onSeat(InputMessage* message) {
    if (!m_seatAsks.answer()) return;
    drawSeat(readTeaSeatInfo(message));
}

void GameTeaHouseSet::drawSeat(const TeaSeatInfo& info) {
    // A free seat has an empty guest name and shows "无".
    m_guest->setString(info.guestName.empty() ? kNone : info.guestName);
    m_level->setString(fmt::sprintf("%d   %s", info.level, info.levelNote));
    // A cultivation of 5 reads "5/20分钟"; the 20 is fixed text and limits nothing.
    m_cultivation->setString(fmt::sprintf("%d/20分钟", info.cultivation));
    // The countdown of the previous answer must go first, or two would run in the same box and
    // both ask for the seat at their end.
    m_time->removeAllChildrenByTag(kCountdownTag);
    // A countdown given nothing to count ends inside its start, and its end asks the seat again:
    // only a time left gets one.
    long long seconds = TimeLeft::received(info.remainMs).secondsLeft();
    if (seconds > 0) {
        // The countdown is laid exactly where the box's own text stands, so that text is emptied
        // to keep the two from overlapping.
        m_time->setString("");
        UITimeLabel* countdown = UITimeLabel::create(seconds, kNone, this, &GameTeaHouseSet::requestSeat);
        countdown->setFontSize(kCountdownSize);
        countdown->setAnchorPoint({0, 0.5f});
        countdown->setPosition(GameTeaHouseSetLabel::kTextX, GameTeaHouseSetLabel::kSize.height / 2);
        m_time->addChild(countdown, 2, kCountdownTag);
    } else {
        m_time->setString(kNone);
    }
    // These three are stored before drawButtons, which reads them, as does the later tap on "打听".
    m_canToast = info.canToast;
    m_ownSeat = info.ownSeat;
    m_inquirePrice = info.inquirePrice;
    drawButtons();
}

void GameTeaHouseSet::drawButtons() {
    m_left->setVisible(true);
    m_right->setVisible(true);
    if (m_ownSeat) {
        // The captions here must match the strings compared in buttonCallback letter for letter; a
        // caption changed in one place alone leaves a button that does nothing.
        m_left->setButtonLabel("打听");
        m_left->setEnabled(true, {});
        m_right->setButtonLabel("离开");
        m_right->setEnabled(true, {});
        m_hint->setString(fmt::sprintf("打听需要%d元宝", m_inquirePrice));
        m_hint->setVisible(true);
    } else {
        m_left->setButtonLabel("坐下");
        m_left->setEnabled(true, {});
        m_right->setButtonLabel("敬酒");
        // Anyone may try to sit, but the toast button works only if the last answer allowed it.
        m_right->setEnabled(m_canToast, {});
        m_hint->setVisible(false);
    }
}

void GameTeaHouseSet::buttonCallback(engine::Ref* sender, uint32_t) {
    auto* button = dynamic_cast<UIButtonObject*>(sender);
    if (!button) return;
    std::string caption = button->getButtonLabelText();
    if (caption == "打听") {
        // The price is the one from the last seat answer, the same the hint shows. If the check
        // fails, the anecdote window is not opened.
        if (GameLayerManager::checkGold(this, m_inquirePrice)) {
            GameLayerManager::addLayer(
                GameTeaHouseEvent::create(m_globalTable, m_seat,
                                          bindWeak(this, &GameTeaHouseSet::requestSeat)),
                false);
        }
    } else if (caption == "离开") {
        // Nothing changes on screen yet; the seat is refreshed when the answer reaches onMsg.
        sendLocked(msg::kTeaLeave, m_globalTable, m_seat);
    } else if (caption == "坐下") {
        sitDown();
    } else if (caption == "敬酒") {
        sendLocked(msg::kTeaToast, m_globalTable, m_seat);
    }
}

void GameTeaHouseSet::sitDown() {
    // If the check fails no request goes out and the dialog stays as it is.
    if (!fightgate::checkHpAndEnergy()) return;
    sendLocked(msg::kTeaSitDown, m_globalTable, m_seat);
}

// The answer shows nothing: the fight for the seat covers the screen, and the tea house asks
// its page again once it shows.
void GameTeaHouseSet::onSatDown(InputMessage*) {
    if (m_reload) m_reload();
}

void GameTeaHouseSet::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kTeaToast: {
            // The answer's number is the health restored: 50 gives "敬酒成功,恢复50血量".
            int restored = message->getInt32();
            GameScene::popMessage(fmt::sprintf("敬酒成功,恢复%d血量", restored), 19.8f);
            // Asks again so that the toast button follows the seat's new state.
            requestSeat();
            break;
        }
        case msg::kTeaLeave:
            GameScene::popMessage("离开茶座", 19.8f);
            // Leaving touches three views. The page is marked stale, then the seat, the table
            // below this dialog and the page are each asked for. The page's answer clears the mark
            // again in GameTeaHouseLayer::onPage.
            if (m_reload) m_reload();
            requestSeat();
            sendLocked(msg::kTeaTable, m_globalTable);
            sendLocked(msg::kTeaPage, m_page);
            break;
        default:
            break;
    }
}

UITimeLabel* GameTeaHouseSet::countdown() const {
    // Null whenever the last answer left no time to count.
    return dynamic_cast<UITimeLabel*>(m_time->getChildByTag(kCountdownTag));
}
