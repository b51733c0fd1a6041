/*
 * Shows the facts of the player's legion and lets the player act on them, with more buttons for
 * the leader. Server replies are copied into fields, and the whole picture is rebuilt from those
 * fields, so a later visit can draw without asking again. The button bar is a separate node that
 * can be rebuilt alone when only the dissolve state changes. Paid actions first ask a question,
 * then check the purse, then send; the texts and fields change when the reply arrives, not when
 * the request is sent.
 */
#include "legion/info/LegionInfoPanel.h"

#include <fmt/printf.h>

#include "base/GameScene.h"
#include "base/GameTextView.h"
#include "base/util/TextFunctions.h"
#include "base/util/TimeFunctions.h"
#include "common/GameDialog.h"
#include "common/GameDialogConfirm.h"
#include "common/GameLayerManager.h"
#include "common/Place.h"
#include "common/Request.h"
#include "common/TimeLeft.h"
#include "engine/widgets/Scale9Sprite.h"
#include "legion/window/LegionFlags.h"
#include "legion/window/LegionMessages.h"
#include "social/table/Look.h"
#include "ui/UIButtonObject.h"
#include "ui/UITimeLabel.h"

namespace {
constexpr float kBarHeight = 60;
constexpr float kSignFontSize = 17;
constexpr int kOrange = 16744192;  // FF7F00
constexpr int kYellow = 16776960;  // FFFF00
// In the order in which readInfo fills m_officers; drawOfficers pairs the two by index.
constexpr const char* kOfficerCaptions[5] = {"帮主", "长老", "护法", "堂主", "香主"};

// Each id here is registered in onEnter and has its own case in onMsg; a new reply needs both.
int messageIds[] = {msg::kLegionInfo,           msg::kLegionRename,      msg::kLegionBadgeRename,
                    msg::kLegionSign,           msg::kLegionLeave,       msg::kLegionDissolve,
                    msg::kLegionCancelDissolve, msg::kLegionBadgeUpgrade};
}  // namespace

LegionInfoPanel* LegionInfoPanel::create(bool isLeader, engine::Size size) {
    return engine::create<LegionInfoPanel>(isLeader, size);
}

bool LegionInfoPanel::initLayer(bool isLeader, engine::Size size) {
    if (!engine::Layer::init()) return false;
    // The size must be set before the first draw, since every box and button is placed from
    // contentSize().
    setContentSize(size);
    m_isLeader = isLeader;
    return true;
}

void LegionInfoPanel::onEnter() {
    engine::Layer::onEnter();
    for (int id : messageIds) m_handlers.on(id, &LegionInfoPanel::onMsg);
    // Asks on the first visit or while the news flag is up; otherwise the stored fields are drawn
    // at once. The handlers are registered beforehand, so the reply finds them.
    if (!m_loaded || LegionMember_hasLoadNew) {
        sendLocked(msg::kLegionInfo);
    } else {
        draw();
    }
}

// Takes down both drawn nodes, but keeps the fields and m_loaded for the next visit. m_signView
// lies inside m_drawing, so its pointer is cleared with it; controlSign tests it for null.
void LegionInfoPanel::onExit() {
    m_handlers.clear();
    if (m_drawing) m_drawing->removeFromParent();
    if (m_buttons) m_buttons->removeFromParent();
    m_drawing = m_buttons = nullptr;
    m_signView = nullptr;
    engine::Layer::onExit();
}

// The server's figure is paired with the time it arrived, so a bar redrawn later shows what is
// left now, not what was left at receipt.
long long LegionInfoPanel::dissolveSecondsLeft() const {
    return TimeLeft{m_dissolveLeft, m_receivedAt}.secondsLeft();
}

void LegionInfoPanel::onMsg(InputMessage* message) {
    switch (message->getMsgId()) {
        case msg::kLegionInfo:
            readInfo(message);
            draw();
            break;
        case msg::kLegionRename: {
            // The new name is not read from the reply but taken from the request kept in
            // m_renameAsks. A reply without such a request changes nothing.
            std::optional<std::string> name = m_renameAsks.answer();
            if (!name) return;
            GameScene::popMessage("成功修改帮派名称!");
            m_legionName = std::move(*name);
            draw();
            break;
        }
        case msg::kLegionBadgeRename:
            GameScene::popMessage("成功修改帮徽名称!");
            draw();
            break;
        case msg::kLegionSign:
            GameScene::popMessage("成功更新签名!");
            // The new signature is not stored here; the info asked for now brings it and redraws
            // the panel.
            sendLocked(msg::kLegionInfo);
            break;
        case msg::kLegionLeave:
            GameScene::popMessage("已退出帮派!");
            // Legion chat and the legion-war entry go by this id: the player is out now.
            if (GameLayerManager* manager = GameLayerManager::instance()) manager->m_userData.m_legionId = 0;
            closeWindow();
            break;
        case msg::kLegionDissolve:
            // The time left and its moment of receipt change together, or the countdown would be
            // measured from an older reply. Only the bar is rebuilt, so text being typed in the
            // signature field stays.
            m_dissolveLeft = message->getInt64();
            m_receivedAt = millisecondNow();
            drawButtons();
            break;
        case msg::kLegionCancelDissolve:
            // Zero is the state of no dissolution: drawButtons then offers the dissolve button
            // again.
            m_dissolveLeft = 0;
            drawButtons();
            break;
        case msg::kLegionBadgeUpgrade:
            // The order here is level, gain, cost, while readInfo reads the cost before the gain.
            // There is no draw at this point; the reply to the info request below does it.
            m_badgeLevel = message->getInt32();
            m_limitGain = message->getInt32();
            m_badgeCost = message->getInt32();
            GameScene::popMessage("升级帮徽成功！");
            // Marks the legion data as changed, which also makes onEnter ask again on later visits
            // while the flag is up.
            LegionMember_hasLoadNew = true;
            sendLocked(msg::kLegionInfo);
            break;
        default:
            break;
    }
}

void LegionInfoPanel::closeWindow() {
    // The window this tab is in, with whatever the player has opened over it since: the answer
    // may come once a question or another screen is on top.
    GameLayer* window = nullptr;
    // Climbs from the parent to the nearest ancestor that is a GameLayer; the loop stops as soon
    // as the cast succeeds.
    for (engine::Node* node = parent(); node && !window; node = node->parent())
        window = dynamic_cast<GameLayer*>(node);
    if (!window) return;
    // Removing the window can release this panel as its descendant; the reference keeps it alive
    // until the function has ended.
    engine::RefPtr<LegionInfoPanel> self(this);
    // What lies above the window goes first, then the window itself.
    GameLayerManager::removeTo(window);
    GameLayerManager::removeLayer(window);
}

void LegionInfoPanel::readInfo(InputMessage* message) {
    // The officers come first, one string for each slot, and may be empty. All reads below follow
    // the message's order and must keep it.
    for (std::string& officer : m_officers) officer = message->getUTF8String();
    m_founder = message->getUTF8String();
    m_forceName = message->getUTF8String();
    m_legionName = message->getUTF8String();
    m_level = message->getInt32();
    m_badgeName = message->getUTF8String();
    m_badgeLevel = message->getInt32();
    m_badgeCost = message->getInt32();
    m_limitGain = message->getInt32();
    m_signText = message->getUTF8String();
    m_renameCost = message->getInt32();
    m_dissolveLeft = message->getInt64();
    // Taken right after the read, because dissolveSecondsLeft counts from this moment.
    m_receivedAt = millisecondNow();
    m_loaded = true;
    // The news flag stays: the member tab takes it, and until then each visit here asks again.
}

// Rebuilds everything from the fields, so it can be called after any change to them. The old node
// is removed first, or the new picture would lie over it. The bar is not inside m_drawing: it is a
// child of the panel, and drawButtons replaces it itself.
void LegionInfoPanel::draw() {
    if (m_drawing) m_drawing->removeFromParent();
    m_drawing = engine::Node::create();
    m_drawing->setContentSize(contentSize());
    addChild(m_drawing);
    drawFacts();
    drawOfficers();
    drawButtons();
}

void LegionInfoPanel::drawFacts() {
    engine::Size size = contentSize();
    engine::Node* box = look::framedBox(m_drawing, {size.width - 40, 220}, {20, size.height - 230});
    place::sprite(box, "item/lingpai.png", {.position = {70, 150}})->setScale(0.85f);
    UIButtonObject* upgrade =
        UIButtonObject::createDefault(this, &LegionInfoPanel::controlUpgradeBadge, "升级帮徽");
    upgrade->setPosition(70, 32);
    // A cost of 0 or less switches the upgrade button off, so the question about the price is not
    // reached.
    upgrade->setEnabled(m_badgeCost > 0, "");
    box->addChild(upgrade);
    // The box starts at x 20, so 20 is taken off to turn panel positions into box positions: 230
    // in the panel is 210 in the box.
    float left = 230 - 20;
    float right = size.width / 2 + 140 - 20;
    look::captionValue(box, "帮派名称", m_legionName, left, 190);
    look::captionValue(box, "帮派创始", m_founder, right, 190);
    look::captionValue(box, "帮徽名称", m_badgeName, left, 150);
    look::captionValue(box, "帮徽等级", fmt::sprintf("%d", m_badgeLevel), right, 150);
    look::captionValue(box, "帮派等级", fmt::sprintf("%d", m_level), left, 110);
    look::captionValue(box, "所属势力", m_forceName, right, 110);
    place::label(box, "帮派签名", place::kTextSize, {.position = {left, 70}, .anchor = {1, 0.5f}},
                 look::kCaption);
    m_signView =
        GameTextView::create({size.width - 300, 66}, engine::Scale9Sprite::create(look::kBoxPicture));
    m_signView->setFontSize(kSignFontSize);
    m_signView->setMaxLength(kSignMax);
    m_signView->setText(m_signText);
    // Only the leader can edit the signature; other members see the same field switched off.
    m_signView->setEnabled(m_isLeader);
    m_signView->setAnchorPoint({0, 1});
    m_signView->setPosition(left + 2, 86 + 14);
    box->addChild(m_signView);
}

void LegionInfoPanel::drawOfficers() {
    engine::Size size = contentSize();
    float top = size.height - 230;
    // The box starts at 60, just above the button bar, and ends 10 below the facts box. For a
    // panel 600 high it is 300 high and reaches up to 360, while the facts start at 370.
    engine::Size boxSize{size.width - 40, top - 70};
    engine::Node* box = look::framedBox(m_drawing, boxSize, {20, 60});
    for (int i = 0; i < 5; ++i) {
        // Rows start 40 apart and are 30 high, which leaves gaps of 10; the last is 60 high for a
        // longer list of names. In a box 300 high, row 0 spans 290 to 260 and row 4 spans 130 to
        // 70.
        float rowHeight = i == 4 ? 60 : 30;
        float rowTop = boxSize.height - 10 - 40 * i;
        float y = rowTop - rowHeight / 2;
        place::label(box, kOfficerCaptions[i], place::kTextSize, {.position = {80, y}, .anchor = {1, 0.5f}},
                     look::kCaption);
        engine::Node* value =
            look::framedBox(box, {boxSize.width - 170, rowHeight}, {82, rowTop - rowHeight});
        const std::string& names = m_officers[i];
        engine::Label* label = place::label(value, names.empty() ? "暂无" : names, place::kToastSize,
                                            {.position = {6, rowHeight / 2}, .anchor = {0, 0.5f}});
        // The width is that of the frame less 6 on each side, so long lists stay inside it.
        label->setDimensions({boxSize.width - 182, 0});
    }
}

// Picks one main button from two facts: a member gets leave, a leader gets dissolve, or cancel
// with a countdown while time is left in m_dissolveLeft. It replaces the old bar, so it can run
// alone or as the last step of draw().
void LegionInfoPanel::drawButtons() {
    if (m_buttons) m_buttons->removeFromParent();
    engine::Size size = contentSize();
    m_buttons = engine::Node::create();
    m_buttons->setContentSize({size.width, kBarHeight});
    addChild(m_buttons, 1);
    UIButtonObject* main = nullptr;
    if (!m_isLeader) {
        main = UIButtonObject::createDefault(this, &LegionInfoPanel::controlLeave, "退出帮派");
    } else if (m_dissolveLeft > 0) {
        main = UIButtonObject::createDefault(this, &LegionInfoPanel::controlCancelDissolve, "取消解散");
        place::label(m_buttons, "解散时间:", place::kToastSize, {.position = {140, 30}, .anchor = {1, 0.5f}},
                     look::kCaption);
        // Worked out anew at each draw: a bar rebuilt 10 seconds after the reply starts 10 seconds
        // lower. The branch above tests the stored figure, so the result here may already be 0.
        long long seconds = dissolveSecondsLeft();
        // Less than a second left is over: a countdown of 0 would end inside its own creation.
        UITimeLabel* countdown =
            seconds > 0 ? UITimeLabel::create(seconds, "00:00:00", this, &LegionInfoPanel::onDissolveOver)
                        : UITimeLabel::create(0, "00:00:00");
        countdown->setFontSize(place::kToastSize);
        countdown->setColor({255, 0, 0});
        countdown->setAnchorPoint({0, 0.5f});
        countdown->setPosition(144, 30);
        m_buttons->addChild(countdown);
    } else {
        main = UIButtonObject::createDefault(this, &LegionInfoPanel::controlDissolve, "解散帮派");
    }
    // The buttons stand 140 apart from the right edge, at 80, 220 and 360 from it, with the main
    // one outermost.
    main->setPosition(size.width - 80, 30);
    m_buttons->addChild(main);
    if (!m_isLeader) return;
    UIButtonObject* sign = UIButtonObject::createDefault(this, &LegionInfoPanel::controlSign, "更新签名");
    sign->setPosition(size.width - 220, 30);
    m_buttons->addChild(sign);
    UIButtonObject* rename = UIButtonObject::createDefault(this, &LegionInfoPanel::controlRename, "修改名称");
    rename->setPosition(size.width - 360, 30);
    m_buttons->addChild(rename);
}

// The end of the countdown decides nothing by itself; the server is asked what state the legion is
// in now.
void LegionInfoPanel::onDissolveOver() {
    sendLocked(msg::kLegionInfo);
}

void LegionInfoPanel::controlLeave(engine::Ref*, uint32_t) {
    GameDialog::create("你确定要退出帮派？", this, &LegionInfoPanel::onLeaveAnswer, false, "提示");
}

void LegionInfoPanel::onLeaveAnswer(bool ok) {
    // Nothing changes yet: the legion id is cleared and the window closed only when the reply
    // comes.
    if (ok) sendLocked(msg::kLegionLeave);
}

void LegionInfoPanel::controlDissolve(engine::Ref*, uint32_t) {
    sendLocked(msg::kLegionDissolve);
}

void LegionInfoPanel::controlCancelDissolve(engine::Ref*, uint32_t) {
    sendLocked(msg::kLegionCancelDissolve);
}

void LegionInfoPanel::controlSign(engine::Ref*, uint32_t) {
    // Sends what is in the field at the moment of the press, or an empty string when no field is
    // drawn.
    sendLocked(msg::kLegionSign, m_signView ? m_signView->getText() : std::string());
}

void LegionInfoPanel::controlRename(engine::Ref*, uint32_t) {
    GameDialogConfirm::create("请输入新名称", this, &LegionInfoPanel::onNewName,
                              engine::EditBoxInputMode::Any, kNameMax);
}

void LegionInfoPanel::onNewName(engine::Node*, std::optional<std::string> text) {
    // No value means that no name was given, and the rename ends quietly; an empty name is a
    // different case and gets a message.
    if (!text) return;
    if (text->empty()) {
        GameScene::popMessage("帮派名称不能为空!");
        return;
    }
    // A length of 4 passes and 5 is refused, which matches the limit named in the message.
    if (getUTF8StringLeng(text->c_str()) >= 5) {
        GameScene::popMessage("帮派名称请输入4个字以内!");
        return;
    }
    // Kept in a field because the question's answer brings only yes or no; onRenameAnswer takes
    // the name from here.
    m_newName = *text;
    GameDialog::create(
        fmt::sprintf("您确定花费<font color='#%#X'>%d元宝</font>更新帮派名称?", kOrange, m_renameCost), this,
        &LegionInfoPanel::onRenameAnswer, false, "提示");
}

void LegionInfoPanel::onRenameAnswer(bool ok) {
    // The panel is a tab, not a stacked screen: nothing is popped if the player goes to recharge.
    if (ok && GameLayerManager::checkGold(nullptr, m_renameCost))
        m_renameAsks.askLocked(m_newName, m_newName);
}

// Quotes the cost and the gain in members from the last reply that carried them, so the player
// sees both before agreeing.
void LegionInfoPanel::controlUpgradeBadge(engine::Ref*, uint32_t) {
    GameDialog::create(
        fmt::sprintf("您确定花费<font color='#%#X'>%d元宝</font>,升级帮徽增加帮派上限人数<font "
                     "color='#%#X'>%d</font>人?",
                     kOrange, m_badgeCost, kYellow, m_limitGain),
        this, &LegionInfoPanel::onUpgradeAnswer, false, "提示");
}

void LegionInfoPanel::onUpgradeAnswer(bool ok) {
    // The purse is checked only after a yes, and a refusal there sends nothing. As with the
    // rename, no layer is passed to the check.
    if (ok && GameLayerManager::checkGold(nullptr, m_badgeCost)) sendLocked(msg::kLegionBadgeUpgrade);
}
